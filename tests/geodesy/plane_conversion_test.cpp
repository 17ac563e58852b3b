/*
 * Tests State Plane and UTM conversion. A PlaneConversion is built from a zone set up on GRS 80;
 * ConvertGeodeticEntry and ConvertGridEntry turn typed entries into a point, and PlaneResultText
 * lays that point out as text. ConvertPlaneFile converts a whole data file into a report beside
 * it, and RunPlaneCommand drives the same steps through a scripted dialog and host. Input that
 * cannot be used gives an empty or false result plus a host message naming the field, and the
 * tests check that message text exactly.
 */
#include <gtest/gtest.h>

#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/projection/plane_command.h"
#include "geodesy/projection/zone_catalog.h"
#include "geodesy/projection/zone_setup.h"
#include "tests/geodesy/scripted_dialogs.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::ScriptedHost;
using test::TempDir;

// Entry and zone indices start at zero, so kUtm17N = 16 selects UTM zone 17 North within the UTM
// entry.
constexpr int kAlabama = 0, kTexas = 42, kUtm17N = 16;

// SetupZone runs against a host of its own, which is dropped, so the tests never see any message
// from zone setup. Units default to metres.
PlaneConversion Conversion(int entry, int zone, PlaneUnits units = PlaneUnits::Meters) {
  ScriptedHost host;
  PlaneConversion c;
  c.datum = BuiltInEllipsoid(kDatumGrs80);
  c.zone = *SetupZone(host, entry, zone, {});
  c.zoneTitle = ZoneTitle(entry, zone, c.zone);
  c.units = units;
  return c;
}

// The hemisphere flags keep their defaults, which are read as north and west: a longitude of 85
// prints as 85°50'W.
GeodeticEntry At(DmsText lat, DmsText lon) {
  GeodeticEntry e;
  e.latitude = lat;
  e.longitude = lon;
  return e;
}

// Alabama East on its central meridian: X = E0, Y from PROJ (cs2cs, GRS 80):
// 221747.42950, scale k0 = 1 - 1/25000, mapping angle 0.
TEST(PlaneResultText, TransverseMercatorPointOnTheCentralMeridian) {
  ScriptedHost host;
  const auto c = Conversion(kAlabama, 0);
  const auto p = ConvertGeodeticEntry(host, c, At({"32", "30", "0"}, {"85", "50", "0"}));
  ASSERT_TRUE(p.has_value());
  // Scale 0.9999600000 is 1 - 1/25000 = 1 - 0.00004. On the central meridian the mapping angle is
  // 0, and X equals the zone's false easting.
  EXPECT_EQ(PlaneResultText(c, *p),
            "Datum: GRS80\r\nState Plane Coordinate System: Alabama East\r\n\r\n"
            " X = 200,000.0000 m     Y = 221,747.4295 m \r\n\r\n"
            " Latitude = 32\xB0" "30'00.0000\"N\r\n"
            " Longitude = 85\xB0" "50'00.0000\"W\r\n\r\n"
            " Scale = 0.9999600000\r\n"
            " Mapping Angle = 0\xB0" "00'00.0000\"\r\n\r\n");
}

// Texas North Central at 33 N, 97 W. Expected values from the Lambert formulas
// evaluated separately in python3 (E and N agree with PROJ's cs2cs):
// E 740157.2605, N 2148853.5270, k 0.9998730264, radius 9816372.8539,
// convergence n * 1.5 degrees = 0 49 05.1298.
TEST(PlaneResultText, LambertPointCarriesItsMappingRadius) {
  ScriptedHost host;
  const auto c = Conversion(kTexas, 1);
  // Empty minute and second texts are taken as zero.
  const auto p = ConvertGeodeticEntry(host, c, At({"33", "", ""}, {"97", "", ""}));
  ASSERT_TRUE(p.has_value());
  // A Lambert zone adds its mapping radius after the scale on the same line. A transverse Mercator
  // zone prints no radius.
  EXPECT_EQ(PlaneResultText(c, *p),
            "Datum: GRS80\r\nState Plane Coordinate System: Texas North Central\r\n\r\n"
            " X = 740,157.2605 m     Y = 2,148,853.5270 m \r\n\r\n"
            " Latitude = 33\xB0" "00'00.0000\"N\r\n"
            " Longitude = 97\xB0" "00'00.0000\"W\r\n\r\n"
            " Scale = 0.9998730264      Radius : 9,816,372.8539\r\n"
            " Mapping Angle = 0\xB0" "49'05.1298\"\r\n\r\n");
}

TEST(PlaneConversion, FeetDivideThePlaneCoordinates) {
  struct Case {
    PlaneUnits units;
    const char* x;  // 500000 m / (1200/3937) and / 0.3048, by hand
  };
  // Only X is compared. 81 W is the central meridian of zone 17, so X is 500,000 m in both unit
  // systems, and only the divisor differs.
  for (const Case& c : {Case{PlaneUnits::SurveyFeet, " X = 1,640,416.6667 ft    Y = "},
                        Case{PlaneUnits::SiFeet, " X = 1,640,419.9475 ft    Y = "}}) {
    ScriptedHost host;
    const auto conversion = Conversion(kUtmEntry, kUtm17N, c.units);
    const auto p = ConvertGeodeticEntry(host, conversion, At({"40", "0", "0"}, {"81", "0", "0"}));
    ASSERT_TRUE(p.has_value());
    EXPECT_NE(PlaneResultText(conversion, *p).find(c.x), std::string::npos) << c.x;
  }
}

TEST(PlaneConversion, InverseOfTheFalseOriginIsTheGridOrigin) {
  ScriptedHost host;
  const auto c = Conversion(kAlabama, 0, PlaneUnits::SurveyFeet);
  // 200000 m in survey feet: 200000 * 3937 / 1200.
  const auto p = ConvertGridEntry(host, c, {"656166.6666666667", "0"});
  ASSERT_TRUE(p.has_value());
  const std::string text = PlaneResultText(c, *p);
  EXPECT_NE(text.find(" Latitude = 30\xB0" "30'00.0000\"N"), std::string::npos) << text;
  EXPECT_NE(text.find(" Longitude = 85\xB0" "50'00.0000\"W"), std::string::npos) << text;
}

TEST(PlaneConversion, BadEntriesNameTheirField) {
  struct Case {
    const char* what;
    GeodeticEntry entry;
    const char* message;
  };
  // A bad minute or second text is reported against the degrees of its coordinate.
  const Case cases[] = {
      {"letters", At({"4x", "0", "0"}, {"81", "0", "0"}), "Please re-enter latitude's degrees"},
      {"past the pole", At({"91", "0", "0"}, {"81", "0", "0"}), "Please re-enter latitude's degrees"},
      {"longitude", At({"40", "0", "0"}, {"81", "a", "0"}), "Please re-enter longitude's degrees"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost host;
    EXPECT_FALSE(ConvertGeodeticEntry(host, Conversion(kUtmEntry, kUtm17N), c.entry));
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), c.message);
  }
  ScriptedHost host;
  // The host is shared by the checks that follow, so each one reads only its newest message
  // through back().
  EXPECT_FALSE(ConvertGridEntry(host, Conversion(kAlabama, 0), {"1", ""}));
  EXPECT_EQ(host.messages.back(), "Please re-enter northing");
  // Alaska zone 1 has no image of the pole: asked again, never printed as nan.
  EXPECT_FALSE(ConvertGeodeticEntry(host, Conversion(kAlaskaEntry, 0), At({"90", "", ""}, {"133", "", ""})));
  EXPECT_EQ(host.messages.back(), "Please re-enter latitude's degrees");
  // Nor has a Lambert zone, whose scale is infinite at either pole (the
  // formulas would print 0 at the apex of the cone).
  for (const bool south : {false, true}) {
    GeodeticEntry pole = At({"90", "", ""}, {"101", "", ""});
    pole.south = south;
    // Clearing the messages lets each pole check require exactly one message.
    host.messages.clear();
    EXPECT_FALSE(ConvertGeodeticEntry(host, Conversion(kTexas, 0), pole)) << south;
    EXPECT_EQ(host.messages, std::vector<std::string>{"Please re-enter latitude's degrees"});
  }
}

TEST(PlaneConversion, WestButtonNegatesATypedMinus) {
  ScriptedHost host;
  const auto c = Conversion(kUtmEntry, kUtm17N);
  // The typed minus and the default west flag cancel out, so -81 prints as 81°E.
  const auto p = ConvertGeodeticEntry(host, c, At({"40", "0", "0"}, {"-81", "0", "0"}));
  ASSERT_TRUE(p.has_value());
  EXPECT_NE(PlaneResultText(c, *p).find(" Longitude = 81\xB0" "00'00.0000\"E"), std::string::npos);
}

// UTM 17N at 40 N, 81 W: E = 500000, N = 4427757.219 (cs2cs: 4427757.21862),
// k = k0, no convergence.
TEST(PlaneReport, WritesOnePointPerLineUnderTheHeading) {
  TempDir dir;
  // The blank second line produces no row, so the report holds one point.
  const auto data = dir.write("pts.dat", "P1 40 0 0 -81 0 0\r\n\r\n");
  ScriptedHost host;
  std::string report;
  ASSERT_TRUE(ConvertPlaneFile(host, Conversion(kUtmEntry, kUtm17N), PlaneDirection::Forward,
                               data, report));
  // The report path is the data path with its extension replaced by .OUT, in the same directory.
  EXPECT_EQ(report, dir.file("pts.OUT"));
  // A rule of 119 '=' characters sits under the heading. The report prints the mapping angle to
  // three decimals where the screen prints four, and Scale 0.9996 is UTM's k0.
  EXPECT_EQ(ReadBytes(report),
            "Datum: GRS80\r\nUniversal Transverse Mercator\r\n"
            "   Station            X                  Y              Latitude          "
            "Longitude          Scale        Mapping Angle \r\n" +
                std::string(119, '=') + "\r\n"
                "        P1     500,000.000 m    4,427,757.219 m     40\xB0" "00'00.0000\"N"
                "    81\xB0" "00'00.0000\"W   0.9996000000      0\xB0" "00'00.000\"\r\n");
  EXPECT_TRUE(host.messages.empty());
}

// The whole file is read before the report is written: a bad third line
// shows the line and its number, and an earlier report stays as it was.
TEST(PlaneReport, BadThirdLineFailsAndLeavesTheEarlierReport) {
  TempDir dir;
  const auto data = dir.write("pts.dat",
                              "A 350000 200000\nB 350000 210000\nC 350000 2x0000\nD 1 1\n");
  const std::string earlier = dir.write("pts.OUT", "an earlier report\r\n");
  ScriptedHost host;
  std::string report;
  EXPECT_FALSE(ConvertPlaneFile(host, Conversion(kAlabama, 0), PlaneDirection::Inverse, data,
                                report));
  // Two messages come back: the read error carrying the offending line's text, then the number of
  // the line where reading stopped.
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_NE(host.messages[0].find("Double expected in read"), std::string::npos);
  EXPECT_NE(host.messages[0].find("C 350000 2x0000"), std::string::npos);
  EXPECT_EQ(host.messages[1], "Reading stopped at line 3 of the data file.");
  // Because reading fails before any writing starts, the old pts.OUT keeps its bytes.
  EXPECT_EQ(ReadBytes(earlier), "an earlier report\r\n");
}

TEST(PlaneReport, RefusesDataThatTheReportWouldOverwriteAndMissingFiles) {
  TempDir dir;
  const std::string bytes = "P1 40 0 0 -81 0 0\r\n";
  // The data file is named pts.OUT, which is the name its own report would take, so conversion is
  // refused rather than overwriting it.
  const auto data = dir.write("pts.OUT", bytes);
  ScriptedHost host;
  std::string report;
  const auto c = Conversion(kUtmEntry, kUtm17N);
  EXPECT_FALSE(ConvertPlaneFile(host, c, PlaneDirection::Forward, data, report));
  EXPECT_FALSE(ConvertPlaneFile(host, c, PlaneDirection::Forward, dir.file("none.dat"), report));
  // A missing file gets the same message as the refused one.
  EXPECT_EQ(host.messages, std::vector<std::string>(2, " Error in opening data file - try again "));
  EXPECT_EQ(ReadBytes(data), bytes);
}

// The dialog course: entry mode with a retry, then a print with its own heading.
TEST(PlaneCommand, RetryShowsTheDialogAgainAndPrintUsesItsHeading) {
  ScriptedHost host;
  // Each result screen takes the next code: Retry shows the dialog again, and Print ends the
  // command with a print.
  host.resultCodes = {ResultRetry, ResultPrint};
  AppState state;
  state.stateIndex = kUtmEntry;
  state.zoneIndex = kUtm17N;
  state.datumIndex = kDatumWgs84;
  test::ScriptedDialog<PlaneDialogFields> dialog;
  PlaneDialogFields fields;
  fields.readFromFile = false;
  fields.geodetic = At({"40", "0", "0"}, {"81", "0", "0"});
  // Two answers, one for each time the dialog is shown.
  dialog.answers = {fields, fields};
  PlaneCommandUi ui;
  ui.dialog = dialog.function();
  RunPlaneCommand(host, state, PlaneDirection::Forward, ui);
  EXPECT_EQ(dialog.shown, 2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"results: Forward Plane Computations",
                                                "results: Forward Plane Computations", "print"}));
  // The first 95 characters are the heading lines and the datum line: 20 + 19 + 2, then 20 + 18 +
  // 2, then 14 for "Datum: WGS84\r\n".
  EXPECT_EQ(host.printed.substr(0, 95),
            std::string(20, ' ') + "Quillon for Windows\r\n" + std::string(20, ' ') +
                std::string(18, '~') + "\r\nDatum: WGS84\r\n");
  // The stored result text starts straight with the datum, without the print heading.
  EXPECT_EQ(state.resultText.substr(0, 14), "Datum: WGS84\r\n");
}

TEST(PlaneCommand, NoDatumChosenAsksForOneBeforeComputing) {
  ScriptedHost host;
  AppState state;
  state.stateIndex = kUtmEntry;
  state.zoneIndex = kUtm17N;
  test::ScriptedDialog<PlaneDialogFields> dialog;
  // With no datum index set, the command asks for an ellipse and shows the dialog again instead of
  // computing.
  dialog.answers = {PlaneDialogFields{}};  // then closed
  PlaneCommandUi ui;
  ui.dialog = dialog.function();
  RunPlaneCommand(host, state, PlaneDirection::Inverse, ui);
  EXPECT_EQ(host.log, std::vector<std::string>{"message: Please select an ellipse."});
  EXPECT_EQ(dialog.shown, 2);
}

TEST(PlaneCommand, FileModeShowsTheReportOnlyAfterSuccess) {
  TempDir dir;
  const auto good = dir.write("good.dat", "P1 40 0 0 -81 0 0\n");
  const auto bad = dir.write("bad.dat", "P1 40 0 0\n");
  // good.dat has all seven values on its line; bad.dat stops after the latitude.
  for (const auto& [path, shown] : {std::pair{good, true}, std::pair{bad, false}}) {
    ScriptedHost host;
    // host.fileNames answers the file request that a default PlaneDialogFields leads to here.
    host.fileNames = {path};
    AppState state;
    state.stateIndex = kUtmEntry;
    state.zoneIndex = kUtm17N;
    state.datumIndex = kDatumGrs80;
    state.currentFileName = "last.dat";
    test::ScriptedDialog<PlaneDialogFields> dialog;
    dialog.answers = {PlaneDialogFields{}};
    std::vector<std::string> reports;
    PlaneCommandUi ui;
    ui.dialog = dialog.function();
    ui.showReport = [&](const std::string& r) { reports.push_back(r); };
    RunPlaneCommand(host, state, PlaneDirection::Forward, ui);
    ASSERT_EQ(host.fileRequests.size(), 1u);
    EXPECT_EQ(host.fileRequests[0].title, " Enter data file name ");
    // The file request offers the last data file used as its default name.
    EXPECT_EQ(host.fileRequests[0].defaultName, "last.dat");
    // showReport is called only when conversion of the file succeeded.
    EXPECT_EQ(reports.size(), shown ? 1u : 0u) << path;
  }
}

}  // namespace
}  // namespace trv
