/*
 * Holds the built-in projection zones: a fixed State Plane table of 123 rows, a list of entry
 * names (the states and Puerto Rico, then UTM and Manual Entry), and one zone-name list per entry.
 * The table is flat, and an entry's first row is found by summing the lengths of all earlier zone
 * lists. So the table's row order and each state's list length must agree entry by entry. UTM
 * zones are computed, not stored. Index lookups (ZoneNames, StatePlaneZoneName, BuiltInZone) and
 * the free-text FindZoneByName all go through the same lists, each built once on first use as a
 * function-local static.
 */
#include "geodesy/projection/zone_catalog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/numeric/geometry.h"

namespace trv {

namespace {

// Degrees and minutes as published; the sign of the degrees is the angle's.
struct DegMin {
  // Signed; a west longitude such as 85 50 W is written with -85.
  int degrees;
  // Added to the magnitude of the degrees, so it takes its sign from degrees rather than carrying
  // one.
  int minutes;
  // Example: {-85, 50} gives magnitude 85 + 50/60 = 85.8333, negated to -85.8333 degrees before
  // conversion to radians.
  double radians() const {
    const double magnitude = std::abs(degrees) + minutes / 60.0;
    return (degrees < 0 ? -magnitude : magnitude) * kDegToRad;
  }
};

// A zone whose central-meridian scale is exactly one (1 - 1/D with D infinite).
constexpr double kExactScale = std::numeric_limits<double>::infinity();

// A transverse Mercator zone whose scale is published as one part in D: k0 = 1 - 1/D.
ZoneParams Tm(DegMin centralMeridian, double scaleD, DegMin originLatitude, double e0, double n0) {
  // Example: D = 25000 gives k0 = 1 - 0.00004 = 0.99996, and kExactScale gives 1 - 0 = 1.
  return TransverseMercatorParams{centralMeridian.radians(), 1.0 - 1.0 / scaleD,
                                  originLatitude.radians(), e0, n0};
}

ZoneParams Lcc(DegMin south, DegMin north, DegMin centralMeridian, DegMin originLatitude,
               double e0, double n0) {
  // Arguments go in LambertParams' order: southern and northern standard parallel, origin
  // longitude, origin latitude, false easting, false northing.
  return LambertParams{south.radians(), north.radians(), centralMeridian.radians(),
                       originLatitude.radians(), e0, n0};
}

// Alaska zone 1: the skew axis runs at arctan(-3/4) through 57 N, 133 40 W.
ZoneParams Oblique() {
  // -0.75 is the -3/4 named in the comment above; 133 40 W is written with negative degrees as
  // everywhere in this table.
  return ObliqueMercatorParams{-0.75, 0.9999, DegMin{-133, 40}.radians(), DegMin{57, 0}.radians(),
                               5000000.0, -5000000.0};
}

// One table row; name is what StatePlaneZoneName returns and one of the texts FindZoneByName
// compares against after squeezing.
struct StatePlaneZone {
  const char* name;  // as printed in reports, spelling included
  ZoneParams params;
};

// The State Plane Coordinate System of 1983, in list order: angles in degrees
// and minutes, false origins in metres (the metre values of the feet-based
// definitions), transverse Mercator scales as one part in D.
const std::array<StatePlaneZone, 123>& StatePlaneZones() {
  // Built on first call and kept for the program's life. Rows run state by state in the order of
  // States(), and within a state in the order of that state's list in ZoneLists(). Rows are
  // addressed as FirstStatePlaneZone(entry) + zone, so each state's row count must equal its
  // list's size. For example, Alaska's ten rows sit at indices 2 to 11, after Alabama's two.
  static const std::array<StatePlaneZone, 123> zones{{
      {"Alabama East", Tm({-85, 50}, 25000, {30, 30}, 200000, 0)},
      {"Alabama West", Tm({-87, 30}, 15000, {30, 0}, 600000, 0)},
      {"Alaska - Zone 1", Oblique()},
      {"Alaska - Zone 2", Tm({-142, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 3", Tm({-146, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 4", Tm({-150, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 5", Tm({-154, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 6", Tm({-158, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 7", Tm({-162, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 8", Tm({-166, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 9", Tm({-170, 0}, 10000, {54, 0}, 500000, 0)},
      {"Alaska - Zone 10", Lcc({51, 50}, {53, 50}, {-176, 0}, {51, 0}, 1000000, 0)},
      {"Arizona East", Tm({-110, 10}, 10000, {31, 0}, 213360, 0)},
      {"Arizona Central", Tm({-111, 55}, 10000, {31, 0}, 213360, 0)},
      {"Arizona West", Tm({-113, 45}, 15000, {31, 0}, 213360, 0)},
      {"Arkansas North", Lcc({34, 56}, {36, 14}, {-92, 0}, {34, 20}, 400000, 0)},
      {"Arkansas South", Lcc({33, 18}, {34, 46}, {-92, 0}, {32, 40}, 400000, 400000)},
      {"California - zone 1", Lcc({40, 0}, {41, 40}, {-122, 0}, {39, 20}, 2000000, 500000)},
      {"California - zone 2", Lcc({38, 20}, {39, 50}, {-122, 0}, {37, 40}, 2000000, 500000)},
      {"California - zone 3", Lcc({37, 4}, {38, 26}, {-120, 30}, {36, 30}, 2000000, 500000)},
      {"California - zone 4", Lcc({36, 0}, {37, 15}, {-119, 0}, {35, 20}, 2000000, 500000)},
      {"California - zone 5", Lcc({34, 2}, {35, 28}, {-118, 0}, {33, 30}, 2000000, 500000)},
      {"California - zone 6", Lcc({32, 47}, {33, 53}, {-116, 15}, {32, 10}, 2000000, 500000)},
      {"Colorado North", Lcc({39, 43}, {40, 47}, {-105, 30}, {39, 20}, 914401.8289, 304800.6096)},
      {"Colorado Central", Lcc({38, 27}, {39, 45}, {-105, 30}, {37, 50}, 914401.8289, 304800.6096)},
      {"Colorado South", Lcc({37, 14}, {38, 26}, {-105, 30}, {36, 40}, 914401.8289, 304800.6096)},
      {"Connecticut", Lcc({41, 12}, {41, 52}, {-72, 45}, {40, 50}, 304800.6096, 152400.3048)},
      {"Delaware", Tm({-75, 25}, 200000, {38, 0}, 200000, 0)},
      {"Florida East", Tm({-81, 0}, 17000, {24, 20}, 200000, 0)},
      {"Florida West", Tm({-82, 0}, 17000, {24, 20}, 200000, 0)},
      {"Florida North", Lcc({29, 35}, {30, 45}, {-84, 30}, {29, 0}, 600000, 0)},
      {"Georgia East", Tm({-82, 10}, 10000, {30, 0}, 200000, 0)},
      {"Georgia West", Tm({-84, 10}, 10000, {30, 0}, 700000, 0)},
      {"Hawaii - zone 1", Tm({-155, 30}, 30000, {18, 50}, 500000, 0)},
      {"Hawaii - zone 2", Tm({-156, 40}, 30000, {20, 20}, 500000, 0)},
      {"Hawaii - zone 3", Tm({-158, 0}, 100000, {21, 10}, 500000, 0)},
      {"Hawaii - zone 4", Tm({-159, 30}, 100000, {21, 50}, 500000, 0)},
      {"Hawaii - zone 5", Tm({-160, 10}, kExactScale, {21, 40}, 500000, 0)},
      {"Idaho East", Tm({-112, 10}, 19000, {41, 40}, 200000, 0)},
      {"Idaho Central", Tm({-114, 0}, 19000, {41, 40}, 500000, 0)},
      {"Idaho West", Tm({-115, 45}, 15000, {41, 40}, 800000, 0)},
      {"Illinois East", Tm({-88, 20}, 40000, {36, 40}, 300000, 0)},
      {"Illinois West", Tm({-90, 10}, 17000, {36, 40}, 700000, 0)},
      {"Indiana East", Tm({-85, 40}, 30000, {37, 30}, 100000, 250000)},
      {"Indiana West", Tm({-87, 5}, 30000, {37, 30}, 900000, 250000)},
      {"Iowa North", Lcc({42, 4}, {43, 16}, {-93, 30}, {41, 30}, 1500000, 1000000)},
      {"Iowa South", Lcc({40, 37}, {41, 47}, {-93, 30}, {40, 0}, 500000, 0)},
      {"Kansas North", Lcc({38, 43}, {39, 47}, {-98, 0}, {38, 20}, 400000, 0)},
      {"Kansas South", Lcc({37, 16}, {38, 34}, {-98, 30}, {36, 40}, 400000, 400000)},
      {"Kentucky North", Lcc({37, 58}, {38, 58}, {-84, 15}, {37, 30}, 500000, 0)},
      {"Kentucky South", Lcc({36, 44}, {37, 56}, {-85, 45}, {36, 20}, 500000, 500000)},
      {"Louisiana North", Lcc({31, 10}, {32, 40}, {-92, 30}, {30, 30}, 1000000, 0)},
      {"Louisiana South", Lcc({29, 18}, {30, 42}, {-91, 20}, {28, 30}, 1000000, 0)},
      {"Louisiana Offshore", Lcc({26, 10}, {27, 50}, {-91, 20}, {25, 30}, 1000000, 0)},
      {"Maine East", Tm({-68, 30}, 10000, {43, 40}, 300000, 0)},
      {"Maine West", Tm({-70, 10}, 30000, {42, 50}, 900000, 0)},
      {"Maryland", Lcc({38, 18}, {39, 27}, {-77, 0}, {37, 40}, 400000, 0)},
      {"Massachusetts - Mainland", Lcc({41, 43}, {42, 41}, {-71, 30}, {41, 0}, 200000, 750000)},
      {"Massachusetts - Island", Lcc({41, 17}, {41, 29}, {-70, 30}, {41, 0}, 500000, 0)},
      {"Michigan - North", Lcc({45, 29}, {47, 5}, {-87, 0}, {44, 47}, 8000000, 0)},
      {"Michigan - Central", Lcc({44, 11}, {45, 42}, {-84, 22}, {43, 19}, 6000000, 0)},
      {"Michigan - South", Lcc({42, 6}, {43, 40}, {-84, 22}, {41, 30}, 4000000, 0)},
      {"Minnesota - North", Lcc({47, 2}, {48, 38}, {-93, 6}, {46, 30}, 800000, 100000)},
      {"Minnesota - Central", Lcc({45, 37}, {47, 3}, {-94, 15}, {45, 0}, 800000, 100000)},
      {"Minnesota - South", Lcc({43, 47}, {45, 13}, {-94, 0}, {43, 0}, 800000, 100000)},
      {"Mississippi East", Tm({-88, 50}, 20000, {29, 30}, 300000, 0)},
      {"Mississippi West", Tm({-90, 20}, 20000, {29, 30}, 700000, 0)},
      {"Missouri East", Tm({-90, 30}, 15000, {35, 50}, 250000, 0)},
      {"Missouri Centra;", Tm({-92, 30}, 15000, {35, 50}, 500000, 0)},
      {"Missouri West", Tm({-94, 30}, 17000, {36, 10}, 850000, 0)},
      {"Montana", Lcc({45, 0}, {49, 0}, {-109, 30}, {44, 15}, 600000, 0)},
      {"Nebraska", Lcc({40, 0}, {43, 0}, {-100, 0}, {39, 50}, 500000, 0)},
      {"Nevada East", Tm({-115, 35}, 10000, {34, 45}, 200000, 8000000)},
      {"Nevada Central", Tm({-116, 40}, 10000, {34, 45}, 500000, 6000000)},
      {"Nevada West", Tm({-118, 35}, 10000, {34, 45}, 800000, 4000000)},
      {"New Hampshire", Tm({-71, 40}, 30000, {42, 30}, 300000, 0)},
      {"New Jersey/New York East", Tm({-74, 30}, 10000, {38, 50}, 150000, 0)},
      {"New Mexico East", Tm({-104, 20}, 11000, {31, 0}, 165000, 0)},
      {"New Mexico Central", Tm({-106, 15}, 10000, {31, 0}, 500000, 0)},
      {"New Mexico West", Tm({-107, 50}, 12000, {31, 0}, 830000, 0)},
      {"New York East/New Jersey", Tm({-74, 30}, 10000, {38, 50}, 150000, 0)},
      {"New York Central", Tm({-76, 35}, 16000, {40, 0}, 250000, 0)},
      {"New York West", Tm({-78, 35}, 16000, {40, 0}, 350000, 0)},
      {"New York - Long Island", Lcc({40, 40}, {41, 2}, {-74, 0}, {40, 10}, 300000, 0)},
      {"North Carolina", Lcc({34, 20}, {36, 10}, {-79, 0}, {33, 45}, 609601.22, 0)},
      {"North Dakota North", Lcc({47, 26}, {48, 44}, {-100, 30}, {47, 0}, 600000, 0)},
      {"North Dakota South", Lcc({46, 11}, {47, 29}, {-100, 30}, {45, 40}, 600000, 0)},
      {"Ohio North", Lcc({40, 26}, {41, 42}, {-82, 30}, {39, 40}, 600000, 0)},
      {"Ohio South", Lcc({38, 44}, {40, 2}, {-82, 30}, {38, 0}, 600000, 0)},
      {"Oklahoma North", Lcc({35, 34}, {36, 46}, {-98, 0}, {35, 0}, 600000, 0)},
      {"Oklahoma South", Lcc({33, 56}, {35, 14}, {-98, 0}, {33, 20}, 600000, 0)},
      {"Orgeon North", Lcc({44, 20}, {46, 0}, {-120, 30}, {43, 40}, 2500000, 0)},
      {"Oregon South", Lcc({42, 20}, {44, 0}, {-120, 30}, {41, 40}, 1500000, 0)},
      {"Pennylvania North", Lcc({40, 53}, {41, 57}, {-77, 45}, {40, 10}, 600000, 0)},
      {"Pennsylvania South", Lcc({39, 56}, {40, 58}, {-77, 45}, {39, 20}, 600000, 0)},
      {"Rhode Island", Tm({-71, 30}, 160000, {41, 5}, 100000, 0)},
      {"South Carolina", Lcc({32, 30}, {34, 50}, {-81, 0}, {31, 50}, 609600, 0)},
      {"South Dakota North", Lcc({44, 25}, {45, 41}, {-100, 0}, {43, 50}, 600000, 0)},
      {"South Dakota South", Lcc({42, 50}, {44, 24}, {-100, 20}, {42, 20}, 600000, 0)},
      {"Tennessee", Lcc({35, 15}, {36, 25}, {-86, 0}, {34, 20}, 600000, 0)},
      {"Texas North", Lcc({34, 39}, {36, 11}, {-101, 30}, {34, 0}, 200000, 1000000)},
      {"Texas North Central", Lcc({32, 8}, {33, 58}, {-98, 30}, {31, 40}, 600000, 2000000)},
      {"Texas Central", Lcc({30, 7}, {31, 53}, {-100, 20}, {29, 40}, 700000, 3000000)},
      {"Texas South Central", Lcc({28, 23}, {30, 17}, {-99, 0}, {27, 50}, 600000, 4000000)},
      {"Texas South", Lcc({26, 10}, {27, 50}, {-98, 30}, {25, 40}, 300000, 5000000)},
      {"Utah North", Lcc({40, 43}, {41, 47}, {-111, 30}, {40, 20}, 500000, 1000000)},
      {"Utah Central", Lcc({39, 1}, {40, 39}, {-111, 30}, {38, 20}, 500000, 2000000)},
      {"Utah South", Lcc({37, 13}, {38, 21}, {-111, 30}, {36, 40}, 500000, 3000000)},
      {"Vermont", Tm({-72, 30}, 28000, {42, 30}, 500000, 0)},
      {"Virgina North", Lcc({38, 2}, {39, 12}, {-78, 30}, {37, 40}, 3500000, 2000000)},
      {"Virginia South", Lcc({36, 46}, {37, 58}, {-78, 30}, {36, 20}, 3500000, 1000000)},
      {"Washington North", Lcc({47, 30}, {48, 44}, {-120, 50}, {47, 0}, 500000, 0)},
      {"Washington South", Lcc({45, 50}, {47, 20}, {-120, 30}, {45, 20}, 500000, 0)},
      {"West Virginia North", Lcc({39, 0}, {40, 15}, {-79, 30}, {38, 30}, 600000, 0)},
      {"West Virginia South", Lcc({37, 29}, {38, 53}, {-81, 0}, {37, 0}, 600000, 0)},
      {"Wisconsin North", Lcc({45, 34}, {46, 46}, {-90, 0}, {45, 10}, 600000, 0)},
      {"Wisconsin Central", Lcc({44, 15}, {45, 30}, {-90, 0}, {43, 50}, 600000, 0)},
      {"Wisconsin South", Lcc({42, 44}, {44, 4}, {-90, 0}, {42, 0}, 600000, 0)},
      {"Wyoming East", Tm({-105, 10}, 16000, {40, 30}, 200000, 0)},
      {"Wyoming East Central", Tm({-107, 20}, 16000, {40, 30}, 400000, 100000)},
      {"Wyoming West Central", Tm({-108, 45}, 16000, {40, 30}, 600000, 0)},
      {"Wyoming West", Tm({-110, 5}, 16000, {40, 30}, 800000, 100000)},
      {"Puerto Rico and the Virgin Islands", Lcc({18, 2}, {18, 26}, {-66, 26}, {17, 50}, 200000, 200000)},
  }};
  return zones;
}

// Entry names offered for selection, with the states in alphabetical order followed by Puerto
// Rico, UTM and Manual Entry; an entry's position here is its index in every other function of
// this file.
const std::vector<std::string>& States() {
  static const std::vector<std::string> states{
      "Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut",
      "Delaware", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois", "Indiana", "Iowa", "Kansas",
      "Kentucky", "Louisiana", "Maine", "Maryland", "Massachusetts", "Michigan", "Minnesota",
      "Mississippi", "Missouri", "Montana", "Nebraska", "Nevada", "New Hampshire", "New Jersey",
      "New Mexico", "New York", "North Carolina", "North Dakota", "Ohio", "Oklahoma", "Oregon",
      "Pennsylvania", "Rhode Island", "South Carolina", "South Dakota", "Tennessee", "Texas", "Utah",
      "Vermont", "Virginia", "Washington", "West Virginia", "Wisconsin", "Wyoming",
      "Puerto Rico & the Virgin Islands", "UTM", "Manual Entry"};
  return states;
}

// Example: Numbered(3) gives Zone 1, Zone 2, Zone 3; a count of zero or less gives an empty list.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> list;
  for (int i = 1; i <= count; ++i) list.push_back("Zone " + std::to_string(i));
  return list;
}

// All 60 northern zones come first and then the 60 southern ones, so index 0 is 1N, 59 is 60N and
// 60 is 1S; BuiltInZone relies on this split.
std::vector<std::string> UtmZoneNames() {
  std::vector<std::string> list;
  for (const char* hemisphere : {"N", "S"})
    for (int i = 1; i <= 60; ++i) list.push_back(std::to_string(i) + hemisphere);
  return list;
}

const std::vector<std::vector<std::string>>& ZoneLists() {
  // Built once by an immediately invoked lambda on the first call.
  static const std::vector<std::vector<std::string>> lists = [] {
    const std::vector<std::string> eastWest{"East", "West"};
    const std::vector<std::string> eastCentralWest{"East", "Central", "West"};
    const std::vector<std::string> northSouth{"North", "South"};
    const std::vector<std::string> northCentralSouth{"North", "Central", "South"};
    const std::vector<std::string> single{"Only one Zone"};
    // Every entry starts with the one-item list, so any entry not overwritten below, Manual Entry
    // included, offers exactly one zone.
    std::vector<std::vector<std::string>> l(kProjectionEntries, single);
    // Finds an entry's list by the name's position in States(), so every name passed below must
    // match a States() entry exactly.
    auto at = [&](const char* state) -> std::vector<std::string>& {
      const auto it = std::find(States().begin(), States().end(), state);
      return l[static_cast<size_t>(it - States().begin())];
    };
    // Within each list the order must match the table rows, for example East before West.
    for (const char* s : {"Alabama", "Georgia", "Illinois", "Indiana", "Maine", "Mississippi"})
      at(s) = eastWest;
    for (const char* s : {"Arizona", "Idaho", "Missouri", "Nevada", "New Mexico"})
      at(s) = eastCentralWest;
    for (const char* s : {"Arkansas", "Iowa", "Kansas", "Kentucky", "North Dakota", "Ohio",
                          "Oklahoma", "Oregon", "Pennsylvania", "South Dakota", "Virginia",
                          "Washington", "West Virginia"})
      at(s) = northSouth;
    for (const char* s : {"Colorado", "Michigan", "Minnesota", "Utah", "Wisconsin"})
      at(s) = northCentralSouth;
    at("Alaska") = Numbered(10);
    at("California") = Numbered(6);
    at("Hawaii") = Numbered(5);
    // Florida's order, East, West, North, mirrors its three table rows rather than any compass
    // order.
    at("Florida") = {"East", "West", "North"};
    at("Louisiana") = {"North", "South", "Offshore"};
    at("Massachusetts") = {"Mainland", "Island"};
    at("New York") = {"East", "Central", "West", "Long Island"};
    at("Texas") = {"North", "North Central", "Central", "South Central", "South"};
    at("Wyoming") = {"East", "East Central", "West Central", "West"};
    // UTM gets its 120 names, which BuiltInZone turns into constants by index.
    at("UTM") = UtmZoneNames();
    return l;
  }();
  return lists;
}

// Where each entry's zones start in the State Plane table.
int FirstStatePlaneZone(int entry) {
  // Sums the zone-list lengths of all earlier entries and recomputes this on each call. Example:
  // entry 2 (Arizona) gives 2 + 10 = 12, the index of Arizona East.
  int first = 0;
  for (int i = 0; i < entry; ++i) first += static_cast<int>(ZoneLists()[static_cast<size_t>(i)].size());
  return first;
}

// Keeps only letters and digits, lowercased, so spacing, case and punctuation are ignored: Alaska
// - Zone 1 becomes alaskazone1.
std::string Squeezed(const std::string& text) {
  std::string key;
  for (unsigned char c : text)
    if (std::isalnum(c)) key += static_cast<char>(std::tolower(c));
  return key;
}

}  // namespace

const std::vector<std::string>& ProjectionEntryNames() { return States(); }

// Out-of-range entries get one shared empty list, which also makes IsKnownZone false for them.
const std::vector<std::string>& ZoneNames(int entry) {
  static const std::vector<std::string> none;
  if (entry < 0 || entry >= kProjectionEntries) return none;
  return ZoneLists()[static_cast<size_t>(entry)];
}

// Works for every kind of entry, so a true result does not mean BuiltInZone has constants for it.
bool IsKnownZone(int entry, int zone) {
  return zone >= 0 && zone < static_cast<int>(ZoneNames(entry).size());
}

std::string StatePlaneZoneName(int entry, int zone) {
  // Empty for UTM, Manual Entry and any bad index, since only State Plane entries have rows.
  if (entry < 0 || entry >= kStatePlaneEntries || !IsKnownZone(entry, zone)) return {};
  return StatePlaneZones()[static_cast<size_t>(FirstStatePlaneZone(entry) + zone)].name;
}

// State Plane entries come from the table and the UTM entry is computed; every other entry, such
// as Manual Entry, gives nothing.
std::optional<ZoneParams> BuiltInZone(int entry, int zone) {
  if (!IsKnownZone(entry, zone)) return std::nullopt;
  if (entry < kStatePlaneEntries)
    return StatePlaneZones()[static_cast<size_t>(FirstStatePlaneZone(entry) + zone)].params;
  if (entry != kUtmEntry) return std::nullopt;
  // UTM: zone n (1..60) has its central meridian at -177 + 6(n - 1) degrees;
  // the degrees are formed first so a point typed on the meridian lies on it.
  const int number = zone % 60 + 1;
  // Zone indices 60 to 119 are the southern half of the UTM list; zone % 60 + 1 maps both halves
  // onto zone numbers 1 to 60.
  const bool south = zone >= 60;
  const DegMin meridian{-177 + 6 * (number - 1), 0};
  // D = 2500 gives k0 = 0.9996, with the origin on the equator. Example: index 65 is 6S, with
  // number 6, meridian -177 + 30 = -147 degrees and false northing 10000000.
  return Tm(meridian, 2500, DegMin{0, 0}, 500000.0, south ? 10000000.0 : 0.0);
}

// Scans entries and zones in list order and returns the first hit. After squeezing, a name matches
// if it equals the entry plus zone name (texasnorthcentral), or the entry alone when that entry
// has one zone (delaware). It also matches a UTM zone name with or without utm in front (12s,
// utm12s), or a State Plane row name.
std::optional<std::pair<int, int>> FindZoneByName(const std::string& name) {
  const std::string key = Squeezed(name);
  // Text with no letters or digits finds nothing instead of matching an empty key.
  if (key.empty()) return std::nullopt;
  for (int entry = 0; entry < kProjectionEntries; ++entry) {
    const auto& zones = ZoneNames(entry);
    const std::string entryKey = Squeezed(States()[static_cast<size_t>(entry)]);
    for (int zone = 0; zone < static_cast<int>(zones.size()); ++zone) {
      const std::string zoneKey = Squeezed(zones[static_cast<size_t>(zone)]);
      if (key == entryKey + zoneKey) return std::pair{entry, zone};
      // Single-zone entries include Manual Entry, so its name finds that entry with zone 0 even
      // though BuiltInZone has no constants for it.
      if (zones.size() == 1 && key == entryKey) return std::pair{entry, zone};
      if (entry == kUtmEntry && (key == zoneKey || key == "utm" + zoneKey))
        return std::pair{entry, zone};
      // Row names can differ from entry plus zone name. New York East/New Jersey is found here
      // through New York's row, while New Jersey/New York East is already found as New Jersey's
      // only zone.
      if (entry < kStatePlaneEntries && key == Squeezed(StatePlaneZoneName(entry, zone)))
        return std::pair{entry, zone};
    }
  }
  // No entry or zone matched the squeezed text.
  return std::nullopt;
}

}  // namespace trv
