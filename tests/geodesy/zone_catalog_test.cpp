/*
 * Compares the built-in zone catalog with reference definitions and pins its lists. The main test
 * walks every state-plane entry and zone in catalog order, beside a parallel table of registry
 * codes. It asks the PROJ tools for each code's parameters and compares them according to the
 * zone's projection kind. Other tests check scales given as one part in some number, the numbering
 * of UTM zones, the entry and zone name lists, and FindZoneByName. The code table's order must
 * follow ZoneNames entry by entry, because the running index is the only link between the two.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/geometry.h"
#include "geodesy/projection/zone_catalog.h"
#include "tests/geodesy/proj_reference.h"

namespace trv {
namespace {

// The EPSG codes of the NAD83 definitions of the zones, in list order
// (Kentucky North is 2205, which replaced the deprecated 26979).
constexpr int kEpsgCodes[] = {
    26929, 26930, 26931, 26932, 26933, 26934, 26935, 26936, 26937, 26938, 26939, 26940, 26948,
    26949, 26950, 26951, 26952, 26941, 26942, 26943, 26944, 26945, 26946, 26953, 26954, 26955,
    26956, 26957, 26958, 26959, 26960, 26966, 26967, 26961, 26962, 26963, 26964, 26965, 26968,
    26969, 26970, 26971, 26972, 26973, 26974, 26975, 26976, 26977, 26978, 2205,  26980, 26981,
    26982, 32199, 26983, 26984, 26985, 26986, 26987, 26988, 26989, 26990, 26991, 26992, 26993,
    26994, 26995, 26996, 26997, 26998, 32100, 32104, 32107, 32108, 32109, 32110, 32111, 32112,
    32113, 32114, 32115, 32116, 32117, 32118, 32119, 32120, 32121, 32122, 32123, 32124, 32125,
    32126, 32127, 32128, 32129, 32130, 32133, 32134, 32135, 32136, 32137, 32138, 32139, 32140,
    32141, 32142, 32143, 32144, 32145, 32146, 32147, 32148, 32149, 32150, 32151, 32152, 32153,
    32154, 32155, 32156, 32157, 32158, 32161};

// PROJ gives angles in degrees, while the catalog holds radians.
double Degrees(double radians) { return radians * kRadToDeg; }

TEST(StatePlaneZones, EveryZoneMatchesItsDefinitionInPROJ) {
  if (!test::ProjToolsAvailable()) GTEST_SKIP() << "PROJ tools not installed";
  // Counts zones across all entries, one step per zone, to index the code table.
  size_t index = 0;
  for (int entry = 0; entry < kStatePlaneEntries; ++entry) {
    for (int zone = 0; zone < static_cast<int>(ZoneNames(entry).size()); ++zone, ++index) {
      // Stops before the table is indexed past its end if the catalog has more zones.
      ASSERT_LT(index, std::size(kEpsgCodes));
      const int code = kEpsgCodes[index];
      SCOPED_TRACE(StatePlaneZoneName(entry, zone) + " / EPSG:" + std::to_string(code));
      const auto p = test::ProjParameters(test::ProjDefinition(code));
      const auto z = BuiltInZone(entry, zone);
      ASSERT_TRUE(z.has_value());
      // p.at throws when PROJ's definition lacks the key, and the exception fails the test.
      auto value = [&](const char* key) { return std::stod(p.at(key)); };
      const std::string proj = p.at("proj");
      // The kind is decided by which accessor returns non-null: transverse Mercator first, then
      // Lambert, otherwise oblique Mercator.
      if (const auto* f = z->tm()) {
        ASSERT_EQ(proj, "tmerc");
        EXPECT_NEAR(f->falseEasting, value("x_0"), 1e-4);
        EXPECT_NEAR(f->falseNorthing, value("y_0"), 1e-4);
        EXPECT_NEAR(Degrees(f->centralMeridian), value("lon_0"), 1e-9);
        EXPECT_NEAR(Degrees(f->originLatitude), value("lat_0"), 1e-9);
        EXPECT_NEAR(f->scale, value("k"), 6e-10);  // EPSG rounds k to 9 decimals
      } else if (const auto* f = z->lambert()) {
        ASSERT_EQ(proj, "lcc");
        EXPECT_NEAR(f->falseEasting, value("x_0"), 1e-4);
        EXPECT_NEAR(f->falseNorthing, value("y_0"), 1e-4);
        const double a = value("lat_1"), b = value("lat_2");
        // lat_1 and lat_2 may come in either order, so their minimum and maximum are matched to
        // the southern and northern parallels.
        EXPECT_NEAR(Degrees(f->southernParallel), std::min(a, b), 1e-9);
        EXPECT_NEAR(Degrees(f->northernParallel), std::max(a, b), 1e-9);
        EXPECT_NEAR(Degrees(f->originLongitude), value("lon_0"), 1e-9);
        EXPECT_NEAR(Degrees(f->originLatitude), value("lat_0"), 1e-9);
      } else {
        ASSERT_EQ(proj, "omerc");
        const auto* o = z->oblique();
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(o->falseEasting, value("x_0"), 1e-4);
        EXPECT_NEAR(o->falseNorthing, value("y_0"), 1e-4);
        // The published azimuth 323 07 48.3685 is arctan(-3/4) to 0.03".
        EXPECT_NEAR(Degrees(std::atan(o->skewTangent)) + 360, value("alpha"), 1e-8);
        EXPECT_NEAR(o->scale, value("k"), 1e-12);
        EXPECT_NEAR(Degrees(o->centreLongitude), value("lonc"), 1e-9);
        EXPECT_NEAR(Degrees(o->centreLatitude), value("lat_0"), 1e-9);
      }
    }
  }
  // Equal counts prove that the catalog and the code table have the same length.
  EXPECT_EQ(index, std::size(kEpsgCodes));
}

TEST(StatePlaneZones, PublishedScalesAsOnePartInD) {
  // Alabama East 1:25,000, Alabama West 1:15,000, Hawaii zone 5 exactly one.
  EXPECT_DOUBLE_EQ(BuiltInZone(0, 0)->tm()->scale, 0.99996);
  EXPECT_DOUBLE_EQ(BuiltInZone(0, 1)->tm()->scale, 0.9999333333333333);
  EXPECT_EQ(BuiltInZone(10, 4)->tm()->scale, 1.0);
  // Zone 0 of entry 1 is oblique Mercator, while its zone 9 is Lambert.
  EXPECT_EQ(BuiltInZone(1, 0)->kind(), ProjectionKind::ObliqueMercator);
  EXPECT_EQ(BuiltInZone(1, 9)->kind(), ProjectionKind::Lambert);
  EXPECT_EQ(BuiltInZone(8, 2)->kind(), ProjectionKind::Lambert);  // Florida North
}

TEST(UtmZones, CentralMeridianAndFalseNorthingFollowTheZoneNumber) {
  struct Case {
    int zone;
    const char* name;
    double meridianDegrees;
    double falseNorthing;
  };
  // Indices 0 to 59 are the northern zones and 60 to 119 the southern ones. The zone number is
  // index % 60 + 1, and the meridian is 6·number − 183. For example, index 16 gives 17N and 6·17 −
  // 183 = -81. Southern zones take a false northing of 1e7.
  const Case cases[] = {{0, "1N", -177, 0},   {16, "17N", -81, 0}, {17, "18N", -75, 0},
                        {30, "31N", 3, 0},    {60, "1S", -177, 1e7}, {119, "60S", 177, 1e7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZoneNames(kUtmEntry)[static_cast<size_t>(c.zone)], c.name);
    const auto z = BuiltInZone(kUtmEntry, c.zone);
    ASSERT_TRUE(z.has_value());
    const auto* tm = z->tm();
    ASSERT_NE(tm, nullptr);
    // Exactly, so L = 0 on the meridian.
    EXPECT_EQ(tm->centralMeridian, c.meridianDegrees * kDegToRad);
    EXPECT_DOUBLE_EQ(tm->scale, 0.9996);
    EXPECT_EQ(tm->falseEasting, 500000);
    EXPECT_EQ(tm->falseNorthing, c.falseNorthing);
  }
  // Indices outside 0 to 119 give no zone.
  EXPECT_FALSE(BuiltInZone(kUtmEntry, 120).has_value());
  EXPECT_FALSE(BuiltInZone(kUtmEntry, -1).has_value());
}

TEST(ZoneLists, NamesTitlesAndLookUp) {
  ASSERT_EQ(ProjectionEntryNames().size(), 53u);
  EXPECT_EQ(ProjectionEntryNames()[50], "Puerto Rico & the Virgin Islands");
  EXPECT_EQ(ZoneNames(42), (std::vector<std::string>{"North", "North Central", "Central",
                                                     "South Central", "South"}));
  // Entries with a single zone list one placeholder name, and an index past the list gives an
  // empty list.
  EXPECT_EQ(ZoneNames(6), std::vector<std::string>{"Only one Zone"});
  EXPECT_EQ(ZoneNames(52), std::vector<std::string>{"Only one Zone"});
  EXPECT_TRUE(ZoneNames(53).empty());
  EXPECT_EQ(ZoneNames(kUtmEntry).size(), 120u);

  // Zone names are compared byte for byte as the catalog stores them. Entry 50's zone name differs
  // from its name in the entry list.
  EXPECT_EQ(StatePlaneZoneName(24, 1), "Missouri Centra;");
  EXPECT_EQ(StatePlaneZoneName(36, 0), "Orgeon North");
  EXPECT_EQ(StatePlaneZoneName(37, 0), "Pennylvania North");
  EXPECT_EQ(StatePlaneZoneName(45, 0), "Virgina North");
  EXPECT_EQ(StatePlaneZoneName(29, 0), "New Jersey/New York East");
  EXPECT_EQ(StatePlaneZoneName(50, 0), "Puerto Rico and the Virgin Islands");

  using Found = std::optional<std::pair<int, int>>;
  EXPECT_EQ(FindZoneByName("Texas North Central"), Found({42, 1}));
  // Lookup ignores case, and finds Missouri zone 1 from its spelled-out name.
  EXPECT_EQ(FindZoneByName("missouri central"), Found({24, 1}));
  // This name also leads to entry 1, zone 0.
  EXPECT_EQ(FindZoneByName("Alaska - Zone 1"), Found({1, 0}));
  // A single-zone entry's name finds its zone 0.
  EXPECT_EQ(FindZoneByName("Connecticut"), Found({6, 0}));
  // UTM names match with or without the "UTM " prefix.
  EXPECT_EQ(FindZoneByName("17N"), Found({kUtmEntry, 16}));
  EXPECT_EQ(FindZoneByName("UTM 60S"), Found({kUtmEntry, 119}));
  // An entry name with several zones is not a match, and an empty name finds nothing.
  EXPECT_EQ(FindZoneByName("Texas"), std::nullopt);
  EXPECT_EQ(FindZoneByName(""), std::nullopt);
}

}  // namespace
}  // namespace trv
