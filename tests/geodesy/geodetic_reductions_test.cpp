// Radii of curvature and the geodetic reductions against the textbook
// formulas evaluated separately (Python, IEEE doubles) on GRS 80
// (a = 6378137, 1/f = 298.257222101):
//   N = a / W, M = a (1 - e2) / W^3, Ra = M N / (N cos^2 A + M sin^2 A):
//     lat 0: N 6,378,137.000, M 6,335,439.327; lat 90: N = M = 6,399,593.626;
//     lat 45, A 30: N 6,388,838.290, M 6,367,381.816, Ra 6,372,732.4116.
#include <gtest/gtest.h>

#include "geodesy/geodetic/distance_reduction.h"
#include "geodesy/geodetic/geodetic_azimuth_reduction.h"
#include "geodesy/geodetic/height_to_leveling.h"
#include "geodesy/geodetic/radii.h"
#include "tests/geodesy/geodetic_run.h"

namespace trv {
namespace {

using Kind = Outcome::Kind;
using test::RunOn;
// Spliced in after the whole degrees of each expected angle; it must match the report's byte
// exactly.
const std::string kDeg = "\xB0";

// Each case compares the whole report after the datum header. The Azimuth line and Ra appear only
// when an azimuth field is filled in, and AzS set to 0 alone is enough. At the equator W = 1, so N
// = a; at the pole N and M coincide; at azimuth 0, Ra = M N / N = M, so the last case repeats M.
TEST(Radii, TextbookValues) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> fields;
    std::string text;
  };
  // -45 prints with its sign rather than a hemisphere letter, and it gives the same radii as +45
  // because W depends only on the square of sin(lat).
  const Case cases[] = {
      {"equator",
       {{"LatD", "0"}},
       "          Latitude: 0" + kDeg + "00'00.00000\"\r\n"
       "          Radius in Prime Vertical, N = 6,378,137.000 meters\r\n"
       "          Radius in Meridian, M = 6,335,439.327 meters\r\n"},
      {"pole",
       {{"LatD", "90"}},
       "          Latitude: 90" + kDeg + "00'00.00000\"\r\n"
       "          Radius in Prime Vertical, N = 6,399,593.626 meters\r\n"
       "          Radius in Meridian, M = 6,399,593.626 meters\r\n"},
      {"45 degrees, azimuth 30",
       {{"LatD", "45"}, {"AzD", "30"}},
       "          Latitude: 45" + kDeg + "00'00.00000\"\r\n"
       "          Azimuth: 30" + kDeg + "00'00.00\"\r\n\r\n"
       "          Radius in Prime Vertical, N = 6,388,838.290 meters\r\n"
       "          Radius in Meridian, M = 6,367,381.816 meters\r\n"
       "          Radius at Azimuth, Ra = 6,372,732.412 meters\r\n"},
      {"azimuth 0 is the meridian, southern latitude",
       {{"LatD", "-45"}, {"AzS", "0"}},
       "          Latitude: -45" + kDeg + "00'00.00000\"\r\n"
       "          Azimuth: 0" + kDeg + "00'00.00\"\r\n\r\n"
       "          Radius in Prime Vertical, N = 6,388,838.290 meters\r\n"
       "          Radius in Meridian, M = 6,367,381.816 meters\r\n"
       "          Radius at Azimuth, Ra = 6,367,381.816 meters\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto run = RunOn(Radii(), c.fields);
    ASSERT_EQ(run.outcome.kind, Kind::Done);
    EXPECT_EQ(run.outcome.text, "     DATUM: GRS80\r\n\r\n" + c.text);
  }
}

// The o in "3o" makes the degrees unreadable, so the run names AzD and asks again.
TEST(Radii, ABadAzimuthIsAskedForAgain) {
  const auto run = RunOn(Radii(), {{"LatD", "45"}, {"AzD", "3o"}});
  ASSERT_EQ(run.outcome.kind, Kind::BadField);
  EXPECT_EQ(run.outcome.field, "AzD");
  EXPECT_EQ(run.messages.back(), "Please re-enter the azimuth.");
}

// The expected 499.927 is the 499.92651 above rounded to three decimals, about 7 cm short of the
// 500 m orthometric difference; the report echoes both heights and gravities in fixed columns.
TEST(HeightToLeveling, HelmertGeopotentialDifference) {
  // 2 (C2 - C1) / (g1 + g2) with C = H (g + 4.24e-8 H): 499.92651 m.
  const auto run = RunOn(HeightToLeveling(),
                         {{"H1", "1000"}, {"G1", "979800.0"}, {"H2", "1500"}, {"G2", "979700.0"}});
  ASSERT_EQ(run.outcome.kind, Kind::Done);
  EXPECT_EQ(run.outcome.text,
            "     Conversion from Orhtometric Heights to Leveling Height Differences\r\n"
            "     Station 1                      Station 2\r\n"
            "     ~~~~~~~~~                      ~~~~~~~~~\r\n"
            "     Height:  1,000.000 meters      Height:  1,500.000 meters\r\n"
            "     Gravity: 979,800.0 mgals       Gravity: 979,700.0 mgals\r\n"
            "     --------------------------------------------------------\r\n"
            "     Estimated leveling height difference: 499.927 meters\r\n");
  // The heights and G1 are valid here, so G2 = 0 is the only entry that can be refused.
  const auto none = RunOn(HeightToLeveling(), {{"H1", "1"}, {"G1", "979800"}, {"H2", "2"}, {"G2", "0"}});
  ASSERT_EQ(none.outcome.kind, Kind::BadField);  // a gravity of 0 lies outside its field's domain
  EXPECT_EQ(none.outcome.field, "G2");
}

// Laplace's equation with deflections in the National Geodetic Survey's
// convention (xi, eta: astronomic minus geodetic), worked by hand:
//   eta 5", lat 45, z 90, A 30: c1 = -5 tan 45 = -5.00"  -> 29 59 55.00; z + 5 sin 30 = +2.50"
//   xi 10", lat 0, A 90, z 80:  c1 = -10 cot 80 = -1.7633" -> 89 59 58.24; z + 10 cos 90 = 0
//   h2 2000 m, S 50 km, lat 30, A 45: c2 = 0.108 (0.75)(1)(2) = +0.1620",
//                                     c3 = -0.028 (0.75)(1)(0.5)^2 = -0.0053"  -> 45 00 00.16
TEST(GeodeticAzimuthReduction, WorkedCases) {
  // Every case starts from a target height of 0, since an empty H2 is refused; a case's own fields
  // then replace it, and angle parts left unset count as 0.
  const std::map<std::string, std::string> base = {{"H2", "0"}};
  struct Case {
    const char* label;
    std::map<std::string, std::string> fields;
    std::string azimuth, zenith;
  };
  // Across north, azimuth 0 minus 5" wraps to 359 59 55.00, and the zenith term 5 sin 0 is zero.
  // With no deflections and H2 at 0, the last case prints the azimuth and zenith as entered, to
  // 0.01".
  const Case cases[] = {
      {"east deflection", {{"Eta", "5"}, {"LatD", "45"}, {"AzD", "30"}, {"ZD", "90"}},
       "29" + kDeg + "59'55.00\"", "90" + kDeg + "00'02.50\""},
      {"north deflection, inclined sight", {{"Xi", "10"}, {"AzD", "90"}, {"ZD", "80"}},
       "89" + kDeg + "59'58.24\"", "80" + kDeg + "00'00.00\""},
      {"target height and distance",
       {{"H2", "2000"}, {"S", "50000"}, {"LatD", "30"}, {"AzD", "45"}, {"ZD", "90"}},
       "45" + kDeg + "00'00.16\"", "90" + kDeg + "00'00.00\""},
      {"correction across north", {{"Eta", "5"}, {"LatD", "45"}, {"ZD", "90"}},
       "359" + kDeg + "59'55.00\"", "90" + kDeg + "00'00.00\""},
      {"nothing to correct", {{"AzD", "123"}, {"AzM", "4"}, {"AzS", "5.6"}, {"ZD", "91"}},
       "123" + kDeg + "04'05.60\"", "91" + kDeg + "00'00.00\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto fields = base;
    for (const auto& [k, v] : c.fields) fields[k] = v;
    const auto run = RunOn(GeodeticAzimuthReduction(), fields);
    ASSERT_EQ(run.outcome.kind, Kind::Done);
    // Both lines are matched with their labels and CRLF, so the rounding to 0.01" and the label
    // widths are checked too.
    EXPECT_NE(run.outcome.text.find("               Geodetic azimuth: " + c.azimuth + "\r\n"),
              std::string::npos) << run.outcome.text;
    EXPECT_NE(run.outcome.text.find("           Reduced zenith angle: " + c.zenith + "\r\n"),
              std::string::npos) << run.outcome.text;
  }
}

// What has no azimuth to reduce, and a target height left empty.
TEST(GeodeticAzimuthReduction, RefusedEntries) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> fields;
    Kind kind;
    std::string field, message;
  };
  const std::string latitude = "Error in entry of latitude of observing station. Please re-enter.";
  // The north pole is refused with a deflection and the south pole with none, so the pole is
  // refused whatever the correction terms are. An empty H2 is a BadField, while a plumb sight at
  // zenith 0 parses but has no azimuth to reduce, so it is NoSolution.
  const Case cases[] = {
      {"plumb sight", {{"H2", "0"}, {"AzD", "10"}, {"ZD", "0"}}, Kind::NoSolution, "ZD",
       "Error in entry of zenith angle. Please re-enter."},
      // tan(90 deg) is 1.6e16 in doubles: the literal formula prints an azimuth.
      {"north pole", {{"H2", "0"}, {"Eta", "5"}, {"LatD", "90"}, {"AzD", "10"}, {"ZD", "90"}},
       Kind::NoSolution, "LatD", latitude},
      {"south pole", {{"H2", "0"}, {"LatD", "-90"}, {"AzD", "10"}, {"ZD", "90"}},
       Kind::NoSolution, "LatD", latitude},
      {"target height empty", {{"LatD", "45"}, {"AzD", "10"}, {"ZD", "90"}}, Kind::BadField, "H2",
       "Error in entry of the target height. Please re-enter."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto run = RunOn(GeodeticAzimuthReduction(), c.fields);
    ASSERT_EQ(run.outcome.kind, c.kind);
    EXPECT_EQ(run.outcome.field, c.field);
    EXPECT_EQ(run.messages.back(), c.message);
  }
}

// On GRS 80 at 45 degrees, azimuth 30 (Ra 6,372,732.4116), evaluated separately:
//   elevations s 1000, h1 100, hi 1.5, h2 150, hr 1.8: 998.71431 and 999.98470;
//   zenith z1 88 (no reciprocal), s 5000, h1 100, hi 1.5: 4,996.75653;
//   zenith z1 88, z2 92 03 00: 4,996.72867.
TEST(DistanceReduction, ByElevationsAndByZenithAngles) {
  // Latitude 45 and azimuth 30 fix Ra at 6,372,732.4116 for every case. H1 and HI are shared, and
  // insert keeps them because no case sets them.
  const std::map<std::string, std::string> base = {{"LatD", "45"}, {"AzD", "30"}, {"H1", "100"},
                                                    {"HI", "1.5"}};
  struct Case {
    const char* label;
    std::map<std::string, std::string> fields;
    std::vector<std::string> lines;
  };
  // In the elevations case the marks differ by 50 m, and instrument to reflector by 50.3 m. The
  // level part is about sqrt(1000^2 - 50.3^2) = 998.73, and the mark-to-mark distance is
  // sqrt(998.73^2 + 50^2) = 999.985. Reducing 998.73 to the ellipsoid from a mean height near 127
  // m removes about 0.02 m, giving 998.714. With only Z1 given, the station-2 zenith still prints,
  // as 0.
  const Case cases[] = {
      {"elevations",
       {{"S", "1000"}, {"H2", "150"}, {"HR", "1.8"}},
       {"          Geodetic distance of line: 998.714",
        "              Mark-to-mark distance: 999.985"}},
      {"single zenith angle",
       {{"Method", "zenith"}, {"S", "5000"}, {"Z1D", "88"}},
       {"          Zenith angle at station 2: 0" + kDeg + "00'00.0\"",
        "          Geodetic distance of line: 4,996.757"}},
      {"reciprocal zenith angles",
       {{"Method", "1"}, {"S", "5000"}, {"Z1D", "88"}, {"Z2D", "92"}, {"Z2M", "3"}},
       {"          Geodetic distance of line: 4,996.729"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto fields = base;
    fields.insert(c.fields.begin(), c.fields.end());
    const auto run = RunOn(DistanceReduction(), fields);
    ASSERT_EQ(run.outcome.kind, Kind::Done);
    // Lines are matched anywhere in the report with their CRLF, so each figure is checked to its
    // third decimal.
    for (const std::string& line : c.lines)
      EXPECT_NE(run.outcome.text.find(line + "\r\n"), std::string::npos) << line << "\n"
                                                                          << run.outcome.text;
  }
}

TEST(DistanceReduction, LevelChordAtTheEllipsoidAndTooShortADistance) {
  // All heights at 0 put both marks, the instrument and the reflector on the ellipsoid, so the
  // slope distance is itself the chord.
  const auto level = RunOn(DistanceReduction(), {{"S", "1000"}, {"LatD", "45"}, {"AzD", "30"},
                                                 {"H1", "0"}, {"HI", "0"}, {"H2", "0"}, {"HR", "0"}});
  ASSERT_EQ(level.outcome.kind, Kind::Done);
  // rfind from position 0 can match only at 0, so this checks that the report opens with the datum
  // and slope distance lines.
  EXPECT_EQ(level.outcome.text.rfind("     DATUM: GRS80\r\n\r\n          Slope distance: 1,000.000\r\n", 0), 0u)
      << level.outcome.text;
  // The arc exceeds its chord by s^3 / 24 R^2 = 1 micrometre: both print as 1,000.000.
  EXPECT_NE(level.outcome.text.find("Geodetic distance of line: 1,000.000\r\n"), std::string::npos);
  EXPECT_NE(level.outcome.text.find("Mark-to-mark distance: 1,000.000\r\n"), std::string::npos);

}

// Entries that give no line, each refused with its field's message. The
// sphere's diameter at 45 degrees, azimuth 30, is 2 Ra = 12,745,464.8 m.
TEST(DistanceReduction, RefusedEntries) {
  // One message serves every slope-distance refusal, whether the entry is negative or reaches no
  // line.
  const std::string slope = "Error in entry of slope distance. Please re-enter.";
  const std::string z1 = "Error in observing station zenith angle. Please re-enter.";
  const std::string z2 = "Error in target station zenith angle. Please re-enter.";
  // All four heights default to 0, so each case departs from the level line only by the fields it
  // sets.
  const std::map<std::string, std::string> heights = {{"H1", "0"}, {"HI", "0"}, {"H2", "0"}, {"HR", "0"}};
  struct Case {
    const char* label;
    std::map<std::string, std::string> fields;
    Kind kind;
    std::string field, message;
  };
  // 12,745,465 m is just over the 2 Ra = 12,745,464.8 m diameter, and a 10 m distance cannot span
  // a 20 m rise in height. A negative distance is a BadField; distances that parse but give no
  // line are NoSolution, and so are an empty zenith angle and a zenith of 180.
  const Case cases[] = {
      {"height difference longer than the distance", {{"S", "10"}, {"H2", "20"}}, Kind::NoSolution,
       "S", slope},
      {"chord across the sphere", {{"S", "12745465"}}, Kind::NoSolution, "S", slope},
      {"far beyond it", {{"S", "2e7"}}, Kind::NoSolution, "S", slope},
      {"negative distance by elevations", {{"S", "-1000"}}, Kind::BadField, "S", slope},
      {"negative distance by zenith angles", {{"Method", "zenith"}, {"S", "-1000"}, {"Z1D", "88"}},
       Kind::BadField, "S", slope},
      {"zenith angle left empty", {{"Method", "zenith"}, {"S", "1000"}}, Kind::NoSolution, "Z1D", z1},
      {"zenith angle 180", {{"Method", "zenith"}, {"S", "1000"}, {"Z1D", "180"}}, Kind::NoSolution,
       "Z1D", z1},
      {"reciprocal angle 180",
       {{"Method", "zenith"}, {"S", "1000"}, {"Z1D", "88"}, {"Z2D", "180"}}, Kind::NoSolution,
       "Z2D", z2},
      {"zenith distance across the sphere", {{"Method", "zenith"}, {"S", "2e7"}, {"Z1D", "90"}},
       Kind::NoSolution, "S", slope},
      {"observing station's height empty", {{"S", "1000"}, {"H1", ""}}, Kind::BadField, "H1",
       "Error in entry of the geodetic height of observing station. Please re-enter."},
      {"hi empty", {{"S", "1000"}, {"HI", ""}}, Kind::BadField, "HI",
       "Error in entry of the hi. Please re-enter."},
      {"target's height empty", {{"S", "1000"}, {"H2", ""}}, Kind::BadField, "H2",
       "Error in entry of the geodetic height of target station. Please re-enter."},
      {"hr empty", {{"S", "1000"}, {"HR", ""}}, Kind::BadField, "HR",
       "Error in entry of the hr. Please re-enter."},
  };
  // Heights, LatD and AzD are laid down first, and the case's fields are then assigned over them
  // with operator[], so an empty string replaces a 0. With insert, the 0 would stay and the
  // empty-height cases would test nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto fields = heights;
    fields.insert({{"LatD", "45"}, {"AzD", "30"}});
    for (const auto& [k, v] : c.fields) fields[k] = v;
    const auto run = RunOn(DistanceReduction(), fields);
    ASSERT_EQ(run.outcome.kind, c.kind);
    EXPECT_EQ(run.outcome.field, c.field);
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages.back(), c.message);
  }
}

}  // namespace
}  // namespace trv
