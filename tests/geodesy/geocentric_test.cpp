// Geocentric coordinates both ways, one point and data files. Expected values
// from GeographicLib's CartConvert on GRS 80 (E="-e 6378137 1/298.257222101"):
//   CartConvert $E -p 6     40 -105 1600       -> -1266643.136051 -4727176.538802 4079014.032269
//                           0.00555.. -75 123.456 -> 1650815.272929 -6160926.472481 614.313502
//                           -33.8666.. 151.2083.. 42.3
//                                              -> -4646154.542399 2553365.155264 -3534199.480457
//   CartConvert -r $E -p 9  0 0 6356852.3141  -> 90 0 99.999959644
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/text/format.h"
#include "geodesy/geodetic/geocentric.h"
#include "tests/geodesy/geodetic_run.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

using Kind = Outcome::Kind;
using test::RunOn;
// Spliced in after the whole degrees of every expected angle; reports are compared as raw bytes,
// so this must be exactly the byte the reports print there.
const std::string kDeg = "\xB0";

// Checks the full single-point report: the datum name, the input echoed as degrees, minutes and
// seconds to 1e-5" with a hemisphere letter, the height to millimetres, and X, Y, Z to 1e-5 m with
// thousands separators. No east-west field is given, yet 105 prints as West, matching the -105 the
// expected values were computed for.
TEST(GeocentricForward, OnePointResultText) {
  const auto run = RunOn(GeocentricForward(), {{"H", "1600"}, {"LatD", "40"}, {"LonD", "105"}});
  ASSERT_EQ(run.outcome.kind, Kind::Done);
  EXPECT_EQ(run.outcome.text, "     DATUM: " + test::Grs80().name + "\r\n\r\n"
                              "      Latitude = 40" + kDeg + "00'00.00000\" N\r\n"
                              "     Longitude = 105" + kDeg + "00'00.00000\" W\r\n"
                              "     Elevation = 1,600.000 m\r\n\r\n"
                              "     X =  -1,266,643.13605\r\n"
                              "     Y =  -4,727,176.53880\r\n"
                              "     Z =   4,079,014.03227\r\n");
}

// Latitude 0, longitude 0 and height 0 put the point on the equator at the prime meridian, so X is
// the GRS 80 semi-major axis a = 6,378,137 m; only that line is checked.
TEST(GeocentricForward, OriginOfLatitudeAndLongitudeIsTheSemiMajorAxis) {
  const auto run = RunOn(GeocentricForward(), {{"H", "0"}, {"LatD", "0"}, {"LonD", "0"}});
  ASSERT_EQ(run.outcome.kind, Kind::Done);
  EXPECT_NE(run.outcome.text.find("     X =   6,378,137.00000\r\n"), std::string::npos);
}

// 91 degrees lies outside the latitude range, so the run ends as BadField naming LatD, with the
// re-entry prompt as the last message.
TEST(GeocentricForward, ALatitudeBeyondThePoleIsAskedForAgain) {
  const auto run = RunOn(GeocentricForward(), {{"H", "0"}, {"LatD", "91"}, {"LonD", "0"}});
  ASSERT_EQ(run.outcome.kind, Kind::BadField);
  EXPECT_EQ(run.outcome.field, "LatD");
  EXPECT_EQ(run.messages.back(), "Please re-enter station's latitude.");
}

// Tests the inverse where simple closed forms break down: Z / sin(lat) near the equator and p /
// cos(lat) on the polar axis. At the pole, Z minus the semi-minor axis 6,356,752.3141 m leaves the
// expected 100 m.
TEST(GeocentricInverse, WellConditionedNearTheEquatorAndAtThePole) {
  struct Case {
    const char* label;
    const char *x, *y, *z;
    std::vector<std::string> lines;
  };
  // The southern case is the third header point: -33.8666... is 33 52' S and 151.2083... is 151
  // 12' 30" E, so a negative Z and a positive Y must print as South and East.
  const Case cases[] = {
      // The literal Z/sin(lat) height comes out 123.4505 here.
      {"20 seconds north of the equator", "1650815.272929", "-6160926.472481", "614.313502",
       {"      Latitude = 0" + kDeg + "00'20.00000\" N", "     Elevation = 123.456 m"}},
      // The literal p/cos(lat) height is -6,399,593.626 m on the axis.
      {"north pole", "0", "0", "6356852.3141",
       {"      Latitude = 90" + kDeg + "00'00.00000\" N", "     Elevation = 100.000 m"}},
      {"southern hemisphere, east", "-4646154.542399", "2553365.155264", "-3534199.480457",
       {"      Latitude = 33" + kDeg + "52'00.00000\" S",
        "     Longitude = 151" + kDeg + "12'30.00000\" E", "     Elevation = 42.300 m"}},
  };
  // Each case looks only for its listed lines, each with its CRLF ending, anywhere in the report;
  // SCOPED_TRACE tags any failure with the case label.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto run = RunOn(GeocentricInverse(), {{"X", c.x}, {"Y", c.y}, {"Z", c.z}});
    ASSERT_EQ(run.outcome.kind, Kind::Done);
    for (const std::string& line : c.lines)
      EXPECT_NE(run.outcome.text.find(line + "\r\n"), std::string::npos) << line;
  }
}

// The origin has no single normal to the ellipsoid through it to fix a latitude; all three fields
// parse, so the outcome is NoSolution, not BadField.
TEST(GeocentricInverse, TheCentreOfTheEarthHasNoPosition) {
  const auto run = RunOn(GeocentricInverse(), {{"X", "0"}, {"Y", "0"}, {"Z", "0"}});
  ASSERT_EQ(run.outcome.kind, Kind::NoSolution);
  EXPECT_EQ(run.messages.back(), "These geocentric coordinates give no geodetic position.");
}

// File mode: each data line holds an ID, a signed D M S latitude and longitude, and a height. The
// report goes in the same directory under the .out extension, and its path is returned in report.
TEST(GeocentricFiles, ForwardConvertsEveryPoint) {
  test::TempDir dir;
  // The third line gives whole seconds and a zero height, and the trailing empty line adds no row:
  // the report below has exactly three.
  const std::string data = dir.write("points.dat",
                                     "BM01  40 00 00.0000  -105 00 00.0000  1600.000\r\n"
                                     "SYD  -33 52 00.0000   151 12 30.0000    42.300\r\n"
                                     "EQ   0 00 00  0 00 00  0\r\n\r\n");
  test::ScriptedHost host;
  std::string report;
  ASSERT_TRUE(RunGeocentricFile(host, test::Grs80(), GeocentricDirection::Forward, data, report));
  EXPECT_EQ(report, dir.file("points.out"));
  EXPECT_TRUE(host.messages.empty());
  // 116 tildes underline the header. EQ's zero latitude and longitude print with blanks where a
  // hemisphere letter would be, and file rows print heights without thousands separators, unlike
  // the single-point Elevation line.
  EXPECT_EQ(test::ReadBytes(report),
            "     DATUM: GRS80\r\n\r\n"
            "        ID         Latitude          Longitude     Ell. Ht.           X                 Y"
            "                 Z\r\n" +
                std::string(116, '~') + "\r\n" +
                "      BM01  40" + kDeg + "00'00.00000\" N 105" + kDeg + "00'00.00000\" W  1600.000"
                "  -1,266,643.13605  -4,727,176.53880   4,079,014.03227\r\n" +
                "       SYD  33" + kDeg + "52'00.00000\" S 151" + kDeg + "12'30.00000\" E    42.300"
                "  -4,646,154.54240   2,553,365.15526  -3,534,199.48046\r\n" +
                "        EQ   0" + kDeg + "00'00.00000\"     0" + kDeg + "00'00.00000\"       0.000"
                "   6,378,137.00000           0.00000           0.00000\r\n");
}

// A line that cannot be read stops the run at its line, forward and inverse
// alike: no point is skipped or dropped unsaid, and no report is written.
TEST(GeocentricFiles, ABadLineStopsTheRunAtItsLine) {
  // The expected message is the last one sent to the host, and line is the 1-based number of the
  // refused line.
  struct Case {
    const char* label;
    GeocentricDirection direction;
    std::string data;
    std::string message;
    int line;
  };
  const Case cases[] = {
      {"forward, a malformed latitude", GeocentricDirection::Forward,
       "BM01  40 00 00.0000  -105 00 00.0000  1600.000\r\nBAD   4x 00 00  -105 00 00  10\r\n",
       "Error in reading latitude in line \r\nBAD   4x 00 00  -105 00 00  10", 2},
      {"forward, a latitude beyond the pole", GeocentricDirection::Forward,
       "BM01  40 00 00.0000  -105 00 00.0000  1600.000\r\nNORTH 95 00 00  -105 00 00  10\r\n",
       "Error in reading latitude in line \r\nNORTH 95 00 00  -105 00 00  10", 2},
      {"inverse, a malformed Z", GeocentricDirection::Inverse,
       "BM01  -1266643.136051  -4727176.538802  4079014.032269\n"
       "BM02  -1266643.1  -4727176.5  4O79014.0\nPOLE  0 0 6356852.3141\n",
       "Error in reading coordinates in line \r\nBM02  -1266643.1  -4727176.5  4O79014.0", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const std::string data = dir.write("points.dat", c.data);
    test::ScriptedHost host;
    std::string report;
    EXPECT_FALSE(RunGeocentricFile(host, test::Grs80(), c.direction, data, report));
    const test::ReadStop stop = test::LastReadStop(host.messages);
    EXPECT_EQ(stop.message, c.message);
    EXPECT_EQ(stop.line, c.line);
    // A false return alone is not enough: the absence of points.out shows that no partial report
    // is left behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("points.out")));
  }
}

TEST(GeocentricFiles, InverseReadsPlainCoordinates) {
  test::TempDir dir;
  // The inverse reads ID, X, Y and Z as plain decimals, here with LF endings only; BM01 is the
  // first header point and must come back to 1600.000 m.
  const std::string data = dir.write("net.XYZ",
                                     "BM01  -1266643.136051  -4727176.538802  4079014.032269\n"
                                     "POLE  0 0 6356852.3141\n");
  // X = Y = 100 at Z = 0 puts DEEP at longitude 45 degrees east, far inside the ellipsoid.
  const std::string deep = dir.write("deep.XYZ", "DEEP 100 100 0\n");
  test::ScriptedHost host;
  std::string report;
  ASSERT_TRUE(RunGeocentricFile(host, test::Grs80(), GeocentricDirection::Inverse, data, report));
  const std::string text = test::ReadBytes(report);
  EXPECT_NE(text.find("      BM01  40" + kDeg + "00'00.00000\" N 105" + kDeg + "00'00.00000\" W  1600.000"),
            std::string::npos) << text;
  EXPECT_NE(text.find("POLE"), std::string::npos);
  // 141.421 m from the axis on the equator: h = p - a = -6,377,995.579 m, wider
  // than its column of 10, and still a blank after the longitude's letter.
  ASSERT_TRUE(RunGeocentricFile(host, test::Grs80(), GeocentricDirection::Inverse, deep, report));
  EXPECT_NE(test::ReadBytes(report).find("45" + kDeg + "00'00.00000\" E -6377995.579"),
            std::string::npos) << test::ReadBytes(report);
}

// The data file is itself named points.out, the name the report would take, so the run refuses,
// leaves the data bytes as they were and tells the host exactly once.
TEST(GeocentricFiles, TheReportNeverReplacesTheDataFile) {
  test::TempDir dir;
  const std::string data = dir.write("points.out", "BM01 40 00 00 -105 00 00 1600\r\n");
  test::ScriptedHost host;
  std::string report;
  EXPECT_FALSE(RunGeocentricFile(host, test::Grs80(), GeocentricDirection::Forward, data, report));
  EXPECT_EQ(test::ReadBytes(data), "BM01 40 00 00 -105 00 00 1600\r\n");
  EXPECT_EQ(host.messages.size(), 1u);
}

}  // namespace
}  // namespace trv
