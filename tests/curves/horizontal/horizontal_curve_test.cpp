// Curve elements, stationing, station text and the staking table, against a
// textbook computation made apart from this code: the worked values of
// I = 30 deg, R = 1000 ft (T 267.95, L 523.60, LC 517.64, M 34.07, E 35.28)
// and tests/data/curves/independent_horizontal_curve.py for the tables.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/text/format.h"
#include "curves/horizontal/horizontal_curve.h"
#include "curves/shared/station_text.h"

namespace trv {
namespace {

double Deg(double d, double m = 0, double s = 0) {
  return (d + m / 60 + s / 3600) * std::numbers::pi / 180;
}
std::string Dms(double radians) { return FormatDMS(0, 0, true, std::fabs(radians)); }

struct ElementCase {
  const char* name;
  CurveDefiningValues values;
  double R, L, T, LC;
  const char* D;
};

TEST(HorizontalCurveElements, FromEachPairOfDefiningValues) {
  using enum CurveDefinition;
  const double I = Deg(30);
  const ElementCase cases[] = {
      {"arc, I and R", {true, true, false, false, I, 1000, 0, 0, Arc, false},
       1000, 523.5988, 267.9492, 517.6381, "5\xB0" "43'46\""},
      // 100 ft chord: D = 2 asin(0.05); L = 100 I / D.
      {"chord, I and R", {true, true, false, false, I, 1000, 0, 0, Chord, false},
       1000, 523.3805, 267.9492, 517.6381, "5\xB0" "43'55\""},
      // D of a 100-ft arc on R = 300 m = 984.25 ft; L = R I in metres.
      {"metric arc, I and R", {true, true, false, false, I, 300, 0, 0, Arc, true},
       300, 157.0796, 80.3848, 155.2914, "5\xB0" "49'17\""},
      {"arc, I and D", {true, false, true, false, I, 0, 100.0 / 1000, 0, Arc, false},
       1000, 523.5988, 267.9492, 517.6381, "5\xB0" "43'46\""},
      {"arc, I and L", {true, false, false, true, I, 0, 0, 523.5988, Arc, false},
       1000, 523.5988, 267.9492, 517.6381, "5\xB0" "43'46\""},
      {"arc, R and L", {false, true, false, true, 0, 1000, 0, 523.5988, Arc, false},
       1000, 523.5988, 267.9492, 517.6381, "5\xB0" "43'46\""},
      // D and L: R = 50 / sin(D/2) = 1000 for D = 2 asin(0.05); I = L / R.
      {"chord, D and L", {false, false, true, true, 0, 0, 2 * std::asin(0.05), 523.5988, Chord, false},
       1000, 523.5988, 267.9492, 517.6381, "5\xB0" "43'55\""},
  };
  for (const auto& c : cases) {
    const CurveElements e = ComputeCurveElements(c.values);
    ASSERT_TRUE(e.ok()) << c.name << ": " << e.failure;
    EXPECT_NEAR(e.R, c.R, 1e-3) << c.name;
    EXPECT_NEAR(e.L, c.L, 1e-3) << c.name;
    EXPECT_NEAR(e.T, c.T, 1e-3) << c.name;
    EXPECT_NEAR(e.LC, c.LC, 1e-3) << c.name;
    EXPECT_EQ(Dms(e.D), c.D) << c.name;
  }
  const CurveElements e = ComputeCurveElements(cases[0].values);
  EXPECT_NEAR(e.M, 34.0742, 1e-4);
  EXPECT_NEAR(e.E, 35.2762, 1e-4);
  EXPECT_NEAR(e.k, 0.0005, 1e-12);  // 1/(2R): half a radian per radius of arc
  // The limit of the chord definition: D = 180 deg, the 100-ft chord a
  // diameter, R = 50 ft; I = 30 deg gives L = 100 (30/180) = 16.6667 ft.
  const CurveElements half =
      ComputeCurveElements({true, false, true, false, I, 0, Deg(180), 0, Chord, false});
  ASSERT_TRUE(half.ok()) << half.failure;
  EXPECT_NEAR(half.R, 50, 1e-9);
  EXPECT_NEAR(half.L, 16.6667, 1e-4);
}

TEST(HorizontalCurveElements, ValuesThatMakeNoCurveAreRefused) {
  using enum CurveDefinition;
  const double I = Deg(30);
  const struct {
    const char* name;
    CurveDefiningValues values;
    const char* field;
  } cases[] = {
      {"only I", {true, false, false, false, I, 0, 0, 0, Arc, false}, ""},
      {"only R", {false, true, false, false, 0, 1000, 0, 0, Arc, false}, ""},
      {"I = 0", {true, true, false, false, 0, 1000, 0, 0, Arc, false}, "I"},
      {"I = 180", {true, true, false, false, Deg(180), 1000, 0, 0, Arc, false}, "I"},
      {"R = 0", {true, true, false, false, I, 0, 0, 0, Arc, false}, "R"},
      {"D = 0", {true, false, true, false, I, 0, 0, 0, Arc, false}, "D"},
      {"L < 0", {true, false, false, true, I, 0, 0, -5, Arc, false}, "L"},
      // A 100-ft chord cannot fit a circle of 49 ft radius.
      {"chord longer than diameter", {true, true, false, false, I, 49, 0, 0, Chord, false}, "R"},
      {"metric chord longer than diameter", {true, true, false, false, I, 15, 0, 0, Chord, true}, "R"},
      // D = 200 deg would give R = 50/sin(100 deg) = 50.77 ft and a curve
      // of 100 I/D ft, shorter than its own long chord.
      {"chord, D over 180 deg", {true, false, true, false, I, 0, Deg(200), 0, Chord, false}, "D"},
      {"chord, D of 180 deg 00'01\"", {true, false, true, false, I, 0, Deg(180, 0, 1), 0, Chord, false}, "D"},
      // I = 30 deg over L = 16 ft: D = 100 I / L = 187.5 deg.
      {"chord, I and L giving D over 180 deg", {true, false, false, true, I, 0, 0, 16, Chord, false}, "L"},
      {"R and L: a full circle", {false, true, false, true, 0, 100, 0, 400, Arc, false}, "L"},
  };
  for (const auto& c : cases) {
    const CurveElements e = ComputeCurveElements(c.values);
    EXPECT_FALSE(e.ok()) << c.name;
    EXPECT_EQ(e.field, c.field) << c.name;
  }
}

TEST(StationText, RoundsBeforeItSplits) {
  const struct {
    double station;
    int decimals;
    bool metric;
    const char* text;
  } cases[] = {
      {1234.56, 2, false, "12+34.56"}, {1205.5, 1, false, "12+05.5"},
      {1205, 0, false, "12+5"},         {1299.996, 2, false, "13+00.00"},
      {1299.6, 0, false, "13+00"},      {1200, 0, false, "12+00"},
      {966.6108, 2, false, "9+66.61"},  {45.2, 1, false, "0+45.2"},
      {1250, 2, true, "1+250.00"},      {1999.9999, 2, true, "2+00.00"},
      {1005.25, 2, true, "1+05.25"},    {-167.95, 2, false, "-1+-67.95"},
      {-67.95, 2, false, "0+-67.95"},   {-0.001, 2, false, "0+00.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StationText(c.station, c.decimals, c.metric), c.text)
        << c.station << " with " << c.decimals;
}

TEST(StationText, ReadsBackWhatItWrites) {
  const struct {
    const char* text;
    bool metric;
    double station;
    int decimals;
  } cases[] = {
      {"12+34.56", false, 1234.56, 2}, {"12+5", false, 1205, 0},   {"12+05.5", false, 1205.5, 1},
      {"1234.5", false, 1234.5, 1},    {"1+250.00", true, 1250, 2}, {"1+05.25", true, 1005.25, 2},
      {"-1+-67.95", false, -167.95, 2}, {"0+-67.95", false, -67.95, 2}, {"-1+67.95", false, -167.95, 2},
  };
  for (const auto& c : cases) {
    const auto entry = ReadStation(c.text, c.metric);
    ASSERT_TRUE(entry) << c.text;
    EXPECT_NEAR(entry->station, c.station, 1e-9) << c.text;
    EXPECT_EQ(entry->decimals, c.decimals) << c.text;
  }
  for (const char* bad : {"", "12+", "+5", "12+3x", "a+5", "1,2"})
    EXPECT_FALSE(ReadStation(bad, false)) << bad;
}

TEST(HorizontalCurveStations, FromThePIOrThePC) {
  const CurveStations pi = StationCurve(1234.56, false, 267.9492, 523.5988);
  EXPECT_NEAR(pi.PC, 966.6108, 1e-4);
  EXPECT_NEAR(pi.PT, 1490.2096, 1e-4);
  EXPECT_NEAR(pi.ahead, 1502.5092, 1e-4);
  const CurveStations pc = StationCurve(966.6108, true, 267.9492, 523.5988);
  EXPECT_NEAR(pc.PI, 1234.56, 1e-4);
  EXPECT_NEAR(pc.PT, 1490.2096, 1e-4);
}

struct Row {
  double station, chord;
  const char* increment;
  const char* deflection;
};

void ExpectTable(const char* name, const std::vector<StakingRow>& rows,
                 const std::vector<Row>& expected, double pc) {
  ASSERT_EQ(rows.size(), expected.size() + 1) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(rows[i].station, expected[i].station, 1e-4) << name << " row " << i;
    EXPECT_NEAR(rows[i].chord, expected[i].chord, 1e-4) << name << " row " << i;
    EXPECT_EQ(Dms(rows[i].increment), expected[i].increment) << name << " row " << i;
    EXPECT_EQ(Dms(rows[i].deflection), expected[i].deflection) << name << " row " << i;
  }
  EXPECT_TRUE(rows.back().isPC) << name;
  EXPECT_NEAR(rows.back().station, pc, 1e-9) << name;
}

TEST(StakingTable, DeflectionsAndChordsFromThePC) {
  const double I = Deg(30), R = 1000, L = R * I, k = 1 / (2 * R);
  const double PC = 966.6108, PT = PC + L;
  const std::vector<Row> incremental = {
      {1490.2096, 90.1790, "2\xB0" "35'04\"", "15\xB0" "00'00\""},
      {1400, 99.9583, "2\xB0" "51'53\"", "12\xB0" "24'56\""},
      {1300, 99.9583, "2\xB0" "51'53\"", "9\xB0" "33'03\""},
      {1200, 99.9583, "2\xB0" "51'53\"", "6\xB0" "41'10\""},
      {1100, 99.9583, "2\xB0" "51'53\"", "3\xB0" "49'17\""},
      {1000, 33.3876, "0\xB0" "57'24\"", "0\xB0" "57'24\""}};
  std::vector<Row> total = incremental;
  const double fromPC[] = {517.6381, 430.0054, 331.8474, 232.8599, 133.2903, 33.3876};
  for (std::size_t i = 0; i < total.size(); ++i) total[i].chord = fromPC[i];

  ExpectTable("right, incremental", StakingTable(I, R, L, k, PC, PT, 100, ChordMethod::Incremental),
              incremental, PC);
  ExpectTable("right, total", StakingTable(I, R, L, k, PC, PT, 100, ChordMethod::Total), total, PC);
  // To the left the angles print the same; only their sense changes.
  const auto left = StakingTable(-I, R, L, k, PC, PT, 100, ChordMethod::Incremental);
  ExpectTable("left, incremental", left, incremental, PC);
  EXPECT_LT(left[1].deflection, 0);
}

TEST(StakingTable, PCOnAFullStationGetsAZeroRowBeforeItsOwn) {
  const double I = Deg(20), R = 500, L = R * I;
  const auto rows = StakingTable(I, R, L, 1 / (2 * R), 1000, 1000 + L, 50, ChordMethod::Incremental);
  ExpectTable("PC on 10+00", rows,
              {{1174.5329, 24.5305, "1\xB0" "24'20\"", "10\xB0" "00'00\""},
               {1150, 49.9792, "2\xB0" "51'53\"", "8\xB0" "35'40\""},
               {1100, 49.9792, "2\xB0" "51'53\"", "5\xB0" "43'46\""},
               {1050, 49.9792, "2\xB0" "51'53\"", "2\xB0" "51'53\""},
               {1000, 0, "0\xB0" "00'00\"", "0\xB0" "00'00\""}},
              1000);
}

TEST(StakingTable, StationsBeforeZeroCountFullStationsDownward) {
  // A PC at -1+-20.00: the full stations are 0+50, 0+00, 0+-50 and -1+00,
  // the last full station at or before each point, not the one toward zero.
  const double I = Deg(20), R = 500, L = R * I;
  const auto rows = StakingTable(I, R, L, 1 / (2 * R), -120, -120 + L, 50, ChordMethod::Incremental);
  ExpectTable("PC at -120", rows,
              {{54.5329, 4.5329, "0\xB0" "15'35\"", "10\xB0" "00'00\""},
               {50, 49.9792, "2\xB0" "51'53\"", "9\xB0" "44'25\""},
               {0, 49.9792, "2\xB0" "51'53\"", "6\xB0" "52'32\""},
               {-50, 49.9792, "2\xB0" "51'53\"", "4\xB0" "00'39\""},
               {-100, 19.9987, "1\xB0" "08'45\"", "1\xB0" "08'45\""}},
              -120);
}

TEST(StakedPoint, LiesOnTheCircleAndEndsAtThePT) {
  // I = 90 deg, R = 100, PC (1000, 1000), back tangent due north: the centre
  // is at (1100, 1000) and the PT at (1100, 1100).
  const double I = Deg(90), R = 100;
  const PlanePoint pc{1000, 1000};
  const PlanePoint pt = StakedPoint(pc, 0, R, I / 2);
  EXPECT_NEAR(pt.x, 1100, 1e-9);
  EXPECT_NEAR(pt.y, 1100, 1e-9);
  for (double deflection : {0.1, 0.3, 0.6}) {
    const PlanePoint p = StakedPoint(pc, 0, R, deflection);
    EXPECT_NEAR(std::hypot(p.x - 1100, p.y - 1000), R, 1e-9) << deflection;
    const PlanePoint q = StakedPoint(pc, 0, R, -deflection);  // to the left: centre (900, 1000)
    EXPECT_NEAR(std::hypot(q.x - 900, q.y - 1000), R, 1e-9) << deflection;
  }
}

}  // namespace
}  // namespace trv
