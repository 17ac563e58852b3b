/*
 * Tests the user-defined projection. With no "UserProjection/Map" setting, SetupZone for
 * kUserProjectionEntry opens the dialog at once. With a stored text, it shows the parameters and
 * asks whether to keep them. An unreadable stored text is reported, and the projection is then
 * entered and confirmed. EnterProjection rejects each unsound field with its own message and shows
 * the dialog again. ParseMapSetting and FormatMapSetting must round-trip the stored text exactly,
 * and ZoneTitle names catalog zones or lists the user projection's parameters. Host answers and
 * dialog answers come from scripts, so each run's order of questions is fixed by its queued
 * answers.
 */
#include <gtest/gtest.h>

#include "core/numeric/geometry.h"
#include "geodesy/projection/user_projection.h"
#include "geodesy/projection/zone_catalog.h"
#include "geodesy/projection/zone_setup.h"
#include "tests/geodesy/scripted_dialogs.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

using test::ScriptedHost;
using Dialog = test::ScriptedDialog<ProjectionFields>;

// Fields are text as typed. The origin latitude has empty minutes and seconds, so blank parts must
// be accepted as zero for this entry to pass.
ProjectionFields Utm17Like() {
  ProjectionFields f;
  f.kind = ProjectionFields::TransverseMercator;
  f.centralMeridian = {"-81", "0", "0"};
  f.scaleFactor = "0.9996";
  f.tmOriginLatitude = {"0", "", ""};
  f.tmFalseEasting = "500000";
  f.tmFalseNorthing = "0";
  return f;
}

// A Lambert entry: parallels 32°08' and 33°58', origin 31°40' at -98°30', false easting 600000 and
// false northing 2000000.
ProjectionFields TexasLike() {
  ProjectionFields f;
  f.kind = ProjectionFields::Lambert;
  f.southernParallel = {"32", "8", "0"};
  f.northernParallel = {"33", "58", "0"};
  f.lcOriginLongitude = {"-98", "30", "0"};
  f.lcOriginLatitude = {"31", "40", "0"};
  f.lcFalseEasting = "600000";
  f.lcFalseNorthing = "2000000";
  return f;
}

// Returns a reference into the settings map, so tests can seed the stored text or read it back.
// The map's operator[] inserts an empty value, which is why the cancel test counts the key instead
// of calling this.
std::string& StoredMap(ScriptedHost& host) { return host.settings["UserProjection/Map"]; }

// %20.16e of each field, as C's printf writes it (checked with python3).
constexpr const char* kUtm17Map =
    "TM -1.4137166941154069e+00 9.9960000000000004e-01 -1.4137166941154069e+00 "
    "0.0000000000000000e+00 5.0000000000000000e+05 0.0000000000000000e+00";

// On first use there is nothing to confirm: one dialog, no host log, and the entered projection is
// stored.
TEST(UserProjection, FirstUseOpensTheDialogAtOnceAndKeepsK0ThroughTheTableForm) {
  ScriptedHost host;
  Dialog dialog;
  dialog.answers = {Utm17Like()};
  const auto zone = SetupZone(host, kUserProjectionEntry, 0, dialog.function());
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(dialog.shown, 1);
  EXPECT_TRUE(host.log.empty());  // no confirmation on first use
  // Exact equality even after going through the stored-text form, because 17 significant digits
  // restore a double bit for bit.
  EXPECT_EQ(zone->tm()->scale, 0.9996);
  EXPECT_EQ(zone->tm()->centralMeridian, -81 * kDegToRad);
  EXPECT_EQ(StoredMap(host), kUtm17Map);
}

TEST(UserProjection, StoredProjectionIsConfirmedOrReplaced) {
  // Yes keeps the stored projection without showing the dialog.
  ScriptedHost yes;
  StoredMap(yes) = kUtm17Map;
  // One scripted Yes. The dialog has no answers, so reaching it would cancel and fail the zone
  // check.
  yes.answers = {Answer::Yes};
  Dialog unused;
  auto zone = SetupZone(yes, kUserProjectionEntry, 0, unused.function());
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(unused.shown, 0);
  EXPECT_EQ(zone->tm()->scale, 0.9996);
  ASSERT_EQ(yes.log.size(), 1u);
  // The question lists the grid origin latitude then longitude, the scale to six decimals, and the
  // false easting and northing with grouped thousands and three decimals, all joined by "\r\n".
  const std::string question =
      "ask: Projection parameters: \r\n Grid origin:         0\xB0" "00'00\",       -81\xB0"
      "00'00\" \r\n Scale factor: 0.999600 \r\n false easting:  500,000.000,   false northing:"
      "        0.000 \r\n \r\n Are these ok?";
  EXPECT_EQ(yes.log[0], question);

  // No opens the dialog; the new projection is stored.
  ScriptedHost no;
  StoredMap(no) = kUtm17Map;
  // No discards the stored projection. The dialog's Lambert entry replaces the stored text, which
  // now starts with the Lambert tag.
  no.answers = {Answer::No};
  Dialog dialog;
  dialog.answers = {TexasLike()};
  zone = SetupZone(no, kUserProjectionEntry, 0, dialog.function());
  ASSERT_TRUE(zone.has_value());
  EXPECT_TRUE(zone->isLambert());
  EXPECT_EQ(StoredMap(no).substr(0, 3), "LC ");
}

TEST(UserProjection, UnreadableStoredValueIsReportedThenEnteredThenConfirmed) {
  ScriptedHost host;
  // The fourth number does not read. The log must show the error message first, then the
  // confirmation of the newly entered projection, which the scripted Yes accepts.
  StoredMap(host) = "TM 1.0 0.9996 x 0 0 0";
  host.answers = {Answer::Yes};
  Dialog dialog;
  dialog.answers = {Utm17Like()};
  const auto zone = SetupZone(host, kUserProjectionEntry, 0, dialog.function());
  ASSERT_TRUE(zone.has_value());
  ASSERT_EQ(host.log.size(), 2u);
  EXPECT_EQ(host.log[0], "message: Error in reading user-defined map projection parameters.");
  EXPECT_EQ(host.log[1].substr(0, 28), "ask: Projection parameters: ");
  // The unreadable text is replaced by the entered projection's text.
  EXPECT_EQ(StoredMap(host), kUtm17Map);
}

// Stored "Map" texts (written by python's "%20.16e") load into the named
// constants and are written back byte for byte.
TEST(UserProjection, StoredMapTextsLoadAndAreWrittenBackUnchanged) {
  struct Case {
    const char* label;
    const char* text;
    ProjectionKind kind;
  };
  // Each text must parse to its kind, and formatting the parsed zone must give back the same
  // bytes.
  const Case cases[] = {
      {"UTM 17N", kUtm17Map, ProjectionKind::TransverseMercator},
      {"transverse Mercator, southern origin",
       "TM -6.1086523819801536e-02 9.9990000000000001e-01 -6.1086523819801536e-02 "
       "-2.1380283336930536e-01 -1.5005000000000000e+03 1.0000000000000000e+07",
       ProjectionKind::TransverseMercator},
      {"Texas North Central Lambert",
       "LC 5.6083246630751127e-01 5.9283016926074061e-01 -1.7191493132144147e+00 "
       "5.5268759646487109e-01 6.0000000000000000e+05 2.0000000000000000e+06",
       ProjectionKind::Lambert},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto zone = ParseMapSetting(c.text);
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->kind(), c.kind);
    EXPECT_EQ(FormatMapSetting(*zone), c.text);
  }
  const auto texas = ParseMapSetting(cases[2].text);
  // Parsed values are compared exactly with the decimal written in the text.
  EXPECT_EQ(texas->lambert()->originLongitude, -1.7191493132144147);
  EXPECT_EQ(texas->lambert()->falseNorthing, 2000000.0);
}

TEST(UserProjection, CancelStoresNothingAndGivesNoZone) {
  ScriptedHost host;
  Dialog dialog;
  // The dialog has no answers, so its first showing cancels: no zone is returned and no setting
  // key is created.
  EXPECT_FALSE(SetupZone(host, kUserProjectionEntry, 0, dialog.function()).has_value());
  EXPECT_EQ(host.settings.count("UserProjection/Map"), 0u);
}

TEST(UserProjection, UnsoundEntriesAreAskedForAgain) {
  struct Case {
    const char* what;
    ProjectionFields fields;
    const char* message;
  };
  std::vector<Case> cases;
  // Default-constructed fields have no projection kind selected.
  cases.push_back({"no kind", ProjectionFields{}, "Please select a map projection type."});
  auto f = Utm17Like();
  f.scaleFactor = "0";
  cases.push_back({"zero scale", f, "Please enter valid scale factor for central meridian."});
  f = Utm17Like();
  f.tmOriginLatitude = {"91", "0", "0"};
  cases.push_back({"latitude past the pole", f, "Please enter valid latitude for grid origin."});
  f = Utm17Like();
  // A false northing that overflows a double is refused rather than taken as infinity.
  f.tmFalseNorthing = "1e999";
  cases.push_back({"overflowing northing", f, "Please enter valid false northing for grid origin."});
  f = TexasLike();
  // A standard parallel at the pole is refused for the Lambert kind.
  f.southernParallel = {"90", "0", "0"};
  cases.push_back({"parallel at the pole", f,
                   "Please enter valid latitude for southern standard parallel."});
  f = TexasLike();
  // Parallels symmetric about the equator leave no cone, since the cone constant comes out zero.
  // The message names the northern parallel.
  f.southernParallel = {"-30", "0", "0"};
  f.northernParallel = {"30", "0", "0"};
  cases.push_back({"no cone", f, "Please enter valid latitude for northern standard parallel."});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost host;
    Dialog dialog;
    // The second showing finds the script empty and cancels. A count of two therefore proves that
    // the unsound entry was asked for again.
    dialog.answers = {c.fields};  // then Cancel
    EXPECT_FALSE(EnterProjection(host, dialog.function()).has_value());
    EXPECT_EQ(dialog.shown, 2);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), c.message);
  }
}

TEST(UserProjection, TangentConeFromEqualParallels) {
  ScriptedHost host;
  auto f = TexasLike();
  // Equal parallels are accepted as a tangent cone, with no message.
  f.northernParallel = f.southernParallel;
  Dialog dialog;
  dialog.answers = {f};
  EXPECT_TRUE(EnterProjection(host, dialog.function()).has_value());
  EXPECT_TRUE(host.messages.empty());
}

TEST(ZoneTitle, NamesTheZoneOrListsTheUserProjection) {
  ScriptedHost host;
  // Catalog entries need no dialog, so an empty function is passed and the result is dereferenced
  // directly.
  EXPECT_EQ(ZoneTitle(42, 1, *SetupZone(host, 42, 1, {})),
            "State Plane Coordinate System: Texas North Central");
  EXPECT_EQ(ZoneTitle(kUtmEntry, 16, *SetupZone(host, kUtmEntry, 16, {})),
            "Universal Transverse Mercator");
  Dialog dialog;
  dialog.answers = {TexasLike()};
  const auto lambert = SetupZone(host, kUserProjectionEntry, 0, dialog.function());
  ASSERT_TRUE(lambert.has_value());
  // The user projection's title lists the grid origin, both parallels and the false easting and
  // northing, with grouped digits.
  EXPECT_EQ(ZoneTitle(kUserProjectionEntry, 0, *lambert),
            "User-Supplied projection \r\n Projection parameters: \r\n Grid origin:       31\xB0"
            "40'00\",      -98\xB0" "30'00\" \r\n Southern parallel:       32\xB0" "08'00\"\r\n"
            " Northern parallel:       33\xB0" "58'00\"\r\n False easting:  600,000.000, False "
            "northing:2,000,000.000");
}

}  // namespace
}  // namespace trv
