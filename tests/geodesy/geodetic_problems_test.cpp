// The geodetic forward and inverse computations: their report text and the
// edge cases of the observations. Expected numbers from GeographicLib's tools
// on GRS 80 (E="-e 6378137 1/298.257222101"):
//   echo "40 -105 41 -100" | GeodSolve -i $E -p 6
//     73.70352017124 76.95208090651 438072.494348
//   echo "40 -105 1600" | CartConvert $E -p 6  -> -1266643.136051 -4727176.538802 4079014.032269
//   echo "41 -100 1500" | CartConvert $E -p 6  -> -837283.426055 -4748470.272055 4163407.289122
//   echo "41 -100 1500" | CartConvert $E -l 40 -105 1600 -p 6
//     420240.856360 122858.740738 -15124.745144   (east, north, up)
// and the chord 438092.9187 m is the length of that east-north-up vector.
// The ellipsoidal distance printed is the Vincenty formulas' own, which are
// 0.05 mm long on this line: 438,072.4944 (the formulas evaluated separately
// in Python give the same), where GeodSolve gives 438,072.494348. Lines that
// other computations reach by other roads are compared to 0.1 mm and 1e-4".
#include <gtest/gtest.h>

#include "geodesy/geodetic/geodetic_forward.h"
#include "geodesy/geodetic/geodetic_inverse.h"
#include "geodesy/geodetic/geodetic_line.h"
#include "tests/geodesy/geodetic_run.h"

namespace trv {
namespace {

using Kind = Outcome::Kind;
using test::LineStarting;
using test::RunOn;
const std::string kDeg = "\xB0";

const std::map<std::string, std::string> kFirstStation = {
    {"Lat1D", "40"}, {"Lon1D", "105"}, {"EW1", "W"}, {"H1", "1600"}};

TEST(GeodeticInverse, ReportOfAMidLatitudeLine) {
  auto fields = kFirstStation;
  fields.insert({{"Lat2D", "41"}, {"Lon2D", "100"}, {"H2", "1500"}});
  const auto run = RunOn(GeodeticInverseComputation(), fields);
  ASSERT_EQ(run.outcome.kind, Kind::Done);
  EXPECT_EQ(run.outcome.text,
            "     DATUM: " + test::Grs80().name + "\r\n"
            "       First Station :\r\n"
            "       ---------------\r\n"
            "       X = -1,266,643.1361   LAT = 40" + kDeg + "00'00.00000\" North\r\n"
            "       Y = -4,727,176.5388   LON = 105" + kDeg + "00'00.00000\" West\r\n"
            "       Z =  4,079,014.0323   EHT = 1,600.0000\r\n"
            "\r\n"
            "       Second Station : \r\n"
            "       ---------------- \r\n"
            "       X =   -837,283.4261   LAT = 41" + kDeg + "00'00.00000\" North\r\n"
            "       Y = -4,748,470.2721   LON = 100" + kDeg + "00'00.00000\" West\r\n"
            "       Z =  4,163,407.2891   EHT = 1,500.0000\r\n"
            "\r\n"
            "       Delta height =  -100.0000\r\n"
            "       Ellipsoidal distance =  438,072.4944\r\n"
            "       Mark-to-Mark distance =  438,092.9187\r\n"
            "       Forward azimuth = 73" + kDeg + "42'12.6726\"\r\n"
            "          Back azimuth = 256" + kDeg + "57'07.4913\"\r\n"
            "\r\n"
            "       DX =   429,359.7100     DN =   122,858.7407\r\n"
            "       DY =   -21,293.7333     DE =   420,240.8564\r\n"
            "       DZ =    84,393.2569     DU =   -15,124.7451\r\n"
            "\r\n"
            "      Linear units are meters.\r\n");
}

TEST(GeodeticInverse, RectangularEntryGivesTheSameLine) {
  const auto run = RunOn(GeodeticInverseComputation(),
                         {{"StaGroup", "rectangular"}, {"X1", "-1266643.136051"},
                          {"Y1", "-4727176.538802"}, {"Z1", "4079014.032269"},
                          {"X2", "-837283.426055"}, {"Y2", "-4748470.272055"},
                          {"Z2", "4163407.289122"}});
  ASSERT_EQ(run.outcome.kind, Kind::Done);
  EXPECT_EQ(LineStarting(run.outcome.text, "       Ellipsoidal distance"),
            "       Ellipsoidal distance =  438,072.4944");
  EXPECT_EQ(LineStarting(run.outcome.text, "       Z =  4,163"),
            "       Z =  4,163,407.2891   EHT = 1,500.0000");
}

TEST(GeodeticInverse, EndsOnEveryKindOfLine) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> fields;
    Kind kind;
    std::string line;  // a line the result must hold, or the message
  };
  const Case cases[] = {
      {"vertical line: same horizontal position",
       {{"Lat1D", "45"}, {"Lon1D", "75"}, {"Lat2D", "45"}, {"Lon2D", "75"}, {"H2", "10"}},
       Kind::Done, "       Ellipsoidal distance =        0.0000"},
      {"across the date line (GeodSolve 109639.3221 m)",
       {{"Lat1D", "10"}, {"Lon1D", "179"}, {"Lon1M", "30"}, {"EW1", "E"},
        {"Lat2D", "10"}, {"Lon2D", "179"}, {"Lon2M", "30"}, {"EW2", "W"}},
       Kind::Done, "       Ellipsoidal distance =  109,639.3221"},
      {"nearly antipodal", {{"Lon1D", "0"}, {"Lon2D", "179"}, {"Lon2M", "54"}, {"EW2", "E"}},
       Kind::NoSolution, kInverseNotConverged},
      {"the centre of the Earth",
       {{"StaGroup", "1"}, {"X1", "0"}, {"Y1", "0"}, {"Z1", "0"}, {"X2", "1"}, {"Y2", "1"}, {"Z2", "1"}},
       Kind::NoSolution, "These geocentric coordinates give no geodetic position."},
      {"latitude beyond the pole", {{"Lat2D", "90"}, {"Lat2S", "1"}}, Kind::BadField,
       "Please re-enter the latitude of the second station."},
      {"unknown hemisphere", {{"NS1", "Q"}}, Kind::NoSolution,
       "Please choose NS1 from: N, S."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::map<std::string, std::string> fields = {{"H1", "0"}, {"H2", "0"}};
    for (const auto& [k, v] : c.fields) fields[k] = v;
    const auto run = RunOn(GeodeticInverseComputation(), fields);
    ASSERT_EQ(run.outcome.kind, c.kind);
    if (c.kind == Kind::Done)
      EXPECT_NE(run.outcome.text.find(c.line + "\r\n"), std::string::npos) << run.outcome.text;
    else
      EXPECT_EQ(run.messages.back(), c.line);
  }
}

// Every box is read as a number: a station height left empty is asked for
// again like a malformed one.
TEST(GeodeticInverse, ABadFieldNamesItselfWithItsMessage) {
  struct Case {
    const char* label;
    const char *field, *text, *message;
  };
  const Case cases[] = {
      {"malformed", "H2", "12x", "Please re-enter the ellipsoid height of the second station."},
      {"second height empty", "H2", "", "Please re-enter the ellipsoid height of the second station."},
      {"first height empty", "H1", "", "Please re-enter the ellipsoid height of the first station."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto fields = kFirstStation;
    fields["H2"] = "0";
    fields[c.field] = c.text;
    const auto run = RunOn(GeodeticInverseComputation(), fields);
    ASSERT_EQ(run.outcome.kind, Kind::BadField);
    EXPECT_EQ(run.outcome.field, c.field);
    EXPECT_EQ(run.messages.back(), c.message);
  }
}

// The forward observations that lead to 41N 100W, 1500 m, from the first station.
TEST(GeodeticForward, EveryObservationKindReachesTheSameStation) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> observation;
  };
  const Case cases[] = {
      {"ellipsoidal distance",
       {{"ObsGroup", "ellipsoidal"}, {"Obs1", "438072.494348"}, {"AzD", "73"}, {"AzM", "42"},
        {"AzS", "12.6726"}, {"Obs3", "-100"}}},
      {"mark-to-mark distance",
       {{"ObsGroup", "3"}, {"Obs1", "438092.918735"}, {"AzD", "73"}, {"AzM", "42"},
        {"AzS", "12.6726"}, {"Obs3", "-100"}}},
      {"local differences",
       {{"ObsGroup", "0"}, {"Obs1", "122858.740738"}, {"Obs2", "420240.856360"},
        {"Obs3", "-15124.745144"}}},
      {"geocentric differences",
       {{"ObsGroup", "geocentric"}, {"Obs1", "429359.709996"}, {"Obs2", "-21293.733253"},
        {"Obs3", "84393.256853"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto fields = kFirstStation;
    fields.insert(c.observation.begin(), c.observation.end());
    const auto run = RunOn(GeodeticForward(), fields);
    ASSERT_EQ(run.outcome.kind, Kind::Done) << (run.messages.empty() ? "" : run.messages.back());
    const std::string& text = run.outcome.text;
    EXPECT_NE(text.find("LAT = 41" + kDeg + "00'00.00000\" North\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("LON = 100" + kDeg + "00'00.00000\" West\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("EHT = 1,500.0000\r\n"), std::string::npos) << text;
    EXPECT_NEAR(test::NumberAfter(text, "Ellipsoidal distance = "), 438072.494348, 1e-4) << text;
    EXPECT_NEAR(test::NumberAfter(text, "Mark-to-Mark distance = "), 438092.918735, 1e-4) << text;
    EXPECT_NE(text.find("Back azimuth = 256" + kDeg + "57'07.49"), std::string::npos) << text;
  }
}

TEST(GeodeticForward, EdgeCasesOfTheObservations) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> observation;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // The horizon plane rises above the ellipsoid by d^2 / 2R = 0.0008 m at 100 m.
      {"100 m east in the horizon",
       {{"ObsGroup", "local"}, {"Obs1", "0"}, {"Obs2", "100"}, {"Obs3", "0"}},
       {"       Delta height =     0.0008", "       Mark-to-Mark distance =      100.0000",
        "       Forward azimuth = 90" + kDeg + "00'0"}},
      {"a purely vertical observation",
       {{"ObsGroup", "local"}, {"Obs1", "0"}, {"Obs2", "0"}, {"Obs3", "10"}},
       {"       Delta height =    10.0000", "       Ellipsoidal distance =        0.0000",
        "       Forward azimuth = 0" + kDeg + "00'00.0000\""}},
      {"zero ellipsoidal distance",
       {{"ObsGroup", "ellipsoidal"}, {"Obs1", "0"}, {"AzD", "30"}},
       {"       Y = -4,727,176.5388   LON = 105" + kDeg + "00'00.00000\" West"}},
      // 1000 US survey feet are 304.8006096 m.
      // GeodSolve $E <<< "0 0 90 304.8006096": lon2 0.00273807046213 = 9.85705" east.
      {"survey feet along the equator",
       {{"Lat1D", "0"}, {"Lon1D", "0"}, {"H1", "0"}, {"Units", "survey feet"},
        {"ObsGroup", "ellipsoidal"}, {"Obs1", "1000"}, {"AzD", "90"}},
       {"       Ellipsoidal distance =    1,000.0000", "      Linear units U.S. Survey feet.",
        "LON = 0" + kDeg + "00'09.85705\" East"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::map<std::string, std::string> fields = kFirstStation;
    for (const auto& [k, v] : c.observation) fields[k] = v;
    const auto run = RunOn(GeodeticForward(), fields);
    ASSERT_EQ(run.outcome.kind, Kind::Done);
    for (const std::string& line : c.lines)
      EXPECT_NE(run.outcome.text.find(line), std::string::npos) << line << "\n" << run.outcome.text;
  }
}

// On the equator and the prime meridian there is no hemisphere to name: the
// first station lies on both, and the latitude reached due east along the
// equator is a few 1e-17 rad either side of zero. The equator is a geodesic:
// 1000 m along it is 1000/a rad = 32.33935" of longitude.
TEST(GeodeticForward, NoHemisphereOnAZero) {
  const auto run = RunOn(GeodeticForward(), {{"Lat1D", "0"}, {"Lon1D", "0"}, {"H1", "0"},
                                             {"ObsGroup", "ellipsoidal"}, {"Obs1", "1000"},
                                             {"AzD", "90"}});
  ASSERT_EQ(run.outcome.kind, Kind::Done);
  const std::string& text = run.outcome.text;
  const std::string zeroLatitude = "   LAT = 0" + kDeg + "00'00.00000\"\r\n";
  const auto first = text.find(zeroLatitude);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find(zeroLatitude, first + 1), std::string::npos) << text;
  EXPECT_NE(text.find("   LON = 0" + kDeg + "00'00.00000\"\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   LON = 0" + kDeg + "00'32.33935\" East\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("South"), std::string::npos) << text;
  EXPECT_EQ(text.find("North"), std::string::npos) << text;
  EXPECT_EQ(text.find("West"), std::string::npos) << text;
}

// Observations that reach no second station, each refused with the message of
// the box to correct. The Earth is about 12,742 km wide at 40 degrees.
TEST(GeodeticForward, ObservationsWithoutASecondStation) {
  struct Case {
    const char* label;
    std::map<std::string, std::string> observation;
    Kind kind;
    std::string field, message;
  };
  const std::string tooLong = "Error mark-to-mark distance is too long.";
  const Case cases[] = {
      {"height difference as long as the chord",
       {{"ObsGroup", "mark-to-mark"}, {"Obs1", "10"}, {"AzD", "45"}, {"Obs3", "-10"}},
       Kind::NoSolution, "Obs3", "Please re-enter change in height."},
      {"chord longer than the Earth is wide",
       {{"ObsGroup", "mark-to-mark"}, {"Obs1", "13000000"}, {"AzD", "45"}}, Kind::NoSolution,
       "Obs1", tooLong},
      {"chord far beyond it", {{"ObsGroup", "mark-to-mark"}, {"Obs1", "5e7"}, {"AzD", "45"}},
       Kind::NoSolution, "Obs1", tooLong},
      {"negative chord", {{"ObsGroup", "mark-to-mark"}, {"Obs1", "-100"}, {"AzD", "45"}},
       Kind::BadField, "Obs1", "Please re-enter the mark-to-mark distance, S."},
      {"first station's height empty", {{"H1", ""}, {"Obs1", "100"}, {"AzD", "45"}},
       Kind::BadField, "H1", "Please re-enter the ellipsoid height of the station."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto fields = kFirstStation;
    for (const auto& [k, v] : c.observation) fields[k] = v;
    const auto run = RunOn(GeodeticForward(), fields);
    ASSERT_EQ(run.outcome.kind, c.kind);
    EXPECT_EQ(run.outcome.field, c.field);
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(run.messages.back(), c.message);
  }
  // An empty height difference is a level line (0), as an empty offset is.
  auto level = kFirstStation;
  level.insert({{"ObsGroup", "mark-to-mark"}, {"Obs1", "1000"}, {"AzD", "45"}});
  const auto run = RunOn(GeodeticForward(), level);
  ASSERT_EQ(run.outcome.kind, Kind::Done);
  EXPECT_NE(run.outcome.text.find("       Delta height =     0.0000\r\n"), std::string::npos);
}

}  // namespace
}  // namespace trv
