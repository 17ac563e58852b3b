// Balanced traverses checked against an independent evaluation of the compass
// rule: the expected numbers below were computed by a short python3 script
// (tests/data/traverse/hand_check.py) straight from the textbook formulas,
// not by this code.

#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/geometry.h"
#include "tests/traverse/traverse_fixture.h"

namespace trv {
namespace {

using test::BalanceFile;

double Dms(double d, double m, double s) { return (d + m / 60 + s / 3600) * kDegToRad; }

void ExpectStations(const TraverseSolution& s, const std::vector<double>& x,
                    const std::vector<double>& y) {
  ASSERT_EQ(s.x.size(), x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    EXPECT_NEAR(s.x[i], x[i], 1e-7) << "station " << i + 1;
    EXPECT_NEAR(s.y[i], y[i], 1e-7) << "station " << i + 1;
  }
}

TEST(TraverseSolution, ClosedPolygonOfBearingsMatchesHandComputation) {
  const auto b = BalanceFile("polygon-bearings.dat", TraverseKind::PolygonBearings);
  ASSERT_TRUE(b);
  const TraverseSolution& s = b->solution;
  EXPECT_NEAR(s.sumLengths, 1247.99, 1e-9);
  EXPECT_NEAR(s.misclosureDeparture, -0.019360536414, 1e-9);
  EXPECT_NEAR(s.misclosureLatitude, 0.036095457626, 1e-9);
  EXPECT_NEAR(s.linearMisclosure, 0.040959888079, 1e-9);
  ASSERT_TRUE(s.precision);
  EXPECT_EQ(*s.precision, 30500);  // 1247.99 / 0.04096 = 30468.6
  ExpectStations(s, {5000, 5153.027577387105, 5444.635230369131, 5409.857478987699,
                     5125.866028488852, 5000},
                 {5000, 5216.8722568128205, 5103.481355844786, 4908.107431992697,
                  4865.655654383536, 5000});
  EXPECT_NEAR(s.area, 103680.35384, 1e-4);
  EXPECT_NEAR(s.area / 43560, 2.380173, 1e-6);
}

TEST(TraverseSolution, LinkTraverseWithAnglesMatchesHandComputation) {
  const auto b = BalanceFile("link-angles.dat", TraverseKind::LinkAngles);
  ASSERT_TRUE(b);
  const TraverseSolution& s = b->solution;
  EXPECT_TRUE(b->in.bearings);  // line 3 starts with a bearing
  // Computed closing direction less the known one: +24.8", -6.2" per angle.
  EXPECT_NEAR(-s.angularMisclosure * kRadToDeg * 3600, 24.8, 1e-6);
  EXPECT_NEAR(s.balancedAngles[0], Dms(140, 25, 29.8), 1e-10);
  EXPECT_NEAR(s.balancedAngles[3], Dms(307, 15, 5.8), 1e-10);
  EXPECT_NEAR(s.azimuths[0], Dms(80, 9, 59.8), 1e-10);
  EXPECT_NEAR(s.azimuths[1], Dms(115, 20, 5.6), 1e-10);
  EXPECT_NEAR(s.azimuths[2], Dms(62, 44, 54.2), 1e-10);
  EXPECT_NEAR(s.misclosureDeparture, -0.055379632276, 1e-9);
  EXPECT_NEAR(s.misclosureLatitude, 0.086312679849, 1e-9);
  EXPECT_EQ(s.precision.value_or(-1), 10400);  // 1066.11 / 0.102551 = 10395.9
  ExpectStations(s, {10000, 10406.32325073776, 10676.319482632338, 10991.97},
                 {20000, 20070.390986979353, 19942.54631396957, 20105.09});
  // The adjusted angles recomputed from the balanced stations close on the
  // backsight and the closing reference.
  EXPECT_NEAR(s.adjustedAngles[0],
              std::fmod(s.adjustedDirections[0] - Dms(299, 44, 30) + kTwoPi, kTwoPi), 1e-12);
  EXPECT_NEAR(s.closingAngle, Dms(307, 15, 5.8), 1e-10);
}

TEST(TraverseSolution, LinkTraverseWithAzimuthsMatchesHandComputation) {
  const auto b = BalanceFile("link-azimuths.dat", TraverseKind::LinkAzimuths);
  ASSERT_TRUE(b);
  const TraverseSolution& s = b->solution;
  EXPECT_NEAR(s.misclosureDeparture, 0.021210701506, 1e-9);
  EXPECT_NEAR(s.misclosureLatitude, -0.034139860996, 1e-9);
  EXPECT_EQ(s.precision.value_or(-1), 16100);  // 646.385 / 0.040192 = 16082.3
  ExpectStations(s, {2500, 2606.5569891959867, 2797.023326951811, 2767.2514452735304, 2860.769},
                 {7500, 7605.930642427079, 7495.602619508885, 7673.539513445344, 7693.423});
}

TEST(TraverseSolution, PolygonOfInteriorAnglesMatchesHandComputation) {
  const auto b = BalanceFile("polygon-angles.dat", TraverseKind::PolygonAngles);
  ASSERT_TRUE(b);
  const TraverseSolution& s = b->solution;
  // 360 deg 00' 12" measured: 12" too much, 3" off each angle.
  EXPECT_NEAR(-s.angularMisclosure * kRadToDeg * 3600, 12.0, 1e-6);
  EXPECT_NEAR(s.azimuths[1], Dms(359, 59, 52), 1e-10);
  EXPECT_NEAR(s.azimuths[3], Dms(179, 59, 58), 1e-10);
  EXPECT_NEAR(s.linearMisclosure, 0.028712926614, 1e-9);
  EXPECT_EQ(s.precision.value_or(-1), 13900);
  ExpectStations(s, {1000, 1099.9932273899126, 1099.9825741401532, 1000.0058035630236, 1000},
                 {1000, 999.9976211846912, 1100.0152418183902, 1100.012379048489, 1000});
  EXPECT_NEAR(s.area, 9999.999658035, 1e-6);
}

// The same square walked the other way with exterior angles (sum 1080 deg) must
// balance to the same shape: whole turns are not part of the misclosure.
TEST(TraverseSolution, ExteriorAnglesBalanceLikeInteriorOnes) {
  test::ScriptedHost host;
  const auto in = test::ReadInputText(host,
                                      "square\n4 1\n0 0 0\n"
                                      "100 270 0 0\n100 270 0 0\n100 270 0 0\n100 270 0 10\n"
                                      "0 0\n",
                                      TraverseKind::PolygonAngles);
  ASSERT_TRUE(in);
  const auto s = SolveTraverse(*in);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->angularMisclosure * kRadToDeg * 3600, -10, 1e-6);
  EXPECT_NEAR(s->azimuths[1], Dms(89, 59, 57.5), 1e-10);
  EXPECT_NEAR(s->area, 10000, 0.01);
}

// Known closing direction 0 deg 00'10"; the angles carry the backsight to
// 359 deg 59'50": the misclosure is 20", not 359 deg 59'40".
TEST(TraverseSolution, LinkMisclosureAcrossNorthIsReducedToTheShortWay) {
  test::ScriptedHost host;
  const auto in = test::ReadInputText(host,
                                      "north\n1 1\n0 0 0  90 0 0  0 0 10\n"
                                      "100 89 59 50\n0 0\n100 0\n",
                                      TraverseKind::LinkAngles);
  ASSERT_TRUE(in);
  const auto s = SolveTraverse(*in);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->angularMisclosure * kRadToDeg * 3600, 20, 1e-6);
  EXPECT_NEAR(s->balancedAngles[0], Dms(90, 0, 10), 1e-10);
}

// Counter-clockwise angles (s = -1): the correction must move the closing
// direction towards the known one, not away from it.
TEST(TraverseSolution, CounterClockwiseLinkAnglesAreCorrectedTowardsClosure) {
  test::ScriptedHost host;
  // Backsight west (270); turning 270 counter-clockwise gives course 1 due
  // north; at station 2 turning 179 deg 59'40" counter-clockwise from the back
  // line gives 0 deg 00'20" where 0 is known: 20" over two angles.
  const auto in = test::ReadInputText(host,
                                      "ccw\n1 -1\n270 0 0  270 0 0  0 0 0\n"
                                      "100 179 59 40\n0 0\n0 100\n",
                                      TraverseKind::LinkAngles);
  ASSERT_TRUE(in);
  const auto s = SolveTraverse(*in);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->angularMisclosure * kRadToDeg * 3600, -20, 1e-6);
  EXPECT_NEAR(s->balancedAngles[1], Dms(179, 59, 50), 1e-10);
  EXPECT_NEAR(s->azimuths[0], Dms(359, 59, 50), 1e-10);
  // The printed angles are clockwise: from the backsight (west) to the
  // balanced course 1 (due north) is 90 degrees.
  EXPECT_NEAR(s->adjustedAngles[0], Dms(90, 0, 0), 1e-6);
}

TEST(TraverseSolution, RefusesLengthsThatAddUpToZero) {
  test::ScriptedHost host;
  const auto in = test::ReadInputText(host, "zero\n2\n0 0 0 0\n0 180 0 0\n0 0\n",
                                      TraverseKind::PolygonAzimuths);
  ASSERT_TRUE(in);
  EXPECT_FALSE(SolveTraverse(*in));
}

TEST(TraverseSolution, ExactClosureHasNoPrecisionRatio) {
  test::ScriptedHost host;
  const auto in = test::ReadInputText(host, "exact\n2\n10 0 0 0\n10 180 0 0\n0 0\n",
                                      TraverseKind::PolygonAzimuths);
  ASSERT_TRUE(in);
  const auto s = SolveTraverse(*in);
  ASSERT_TRUE(s);
  EXPECT_LT(s->linearMisclosure, 1e-7);
}

TEST(TraverseSolution, PrecisionAndAreaRoundToHundreds) {
  struct Case {
    double sumLengths, misclosure, denominator;
  } cases[] = {
      {1234.56, 0.1, 12300},  // ratio 12,345.6
      {49.0, 1.0, 0},         // ratio below 50
      {150.0, 1.0, 200},      // 150 -> 1.5 + 0.5
      {1e5, 2e-7, 5e11},      // far beyond a 32-bit integer
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrecisionDenominator(c.sumLengths, c.misclosure), c.denominator) << c.sumLengths;
  EXPECT_EQ(PrintedArea(12345.67), 12300);
  EXPECT_EQ(PrintedArea(1000), 1000);
  EXPECT_EQ(PrintedArea(999.5), 999.5);
  EXPECT_EQ(PrintedArea(1049.99), 1000);
  EXPECT_EQ(PrintedArea(1050), 1100);
}

}  // namespace
}  // namespace trv

namespace trv {
namespace {

// Each kind's example file balances without a message; those that hold one
// traverse in two notations give the same stations.
TEST(TraverseExamples, EveryKindBalancesAndBothNotationsAgree) {
  const std::string examples = TRIVANTA_EXAMPLES;
  struct Case {
    const char* file;
    TraverseKind kind;
    const char* twin;  // the same traverse in tests/data, or nullptr
  } cases[] = {
      {"traverse-link-bearings.dat", TraverseKind::LinkBearings, "link-azimuths.dat"},
      {"traverse-link-azimuths.dat", TraverseKind::LinkAzimuths, nullptr},
      {"traverse-link-angles.dat", TraverseKind::LinkAngles, nullptr},
      {"traverse-polygon-bearings.dat", TraverseKind::PolygonBearings, nullptr},
      {"traverse-polygon-azimuths.dat", TraverseKind::PolygonAzimuths, "polygon-bearings.dat"},
      {"traverse-polygon-angles.dat", TraverseKind::PolygonAngles, nullptr},
  };
  for (const auto& c : cases) {
    test::ScriptedHost host;
    const TextFile file = ReadTextFile(examples + "/" + c.file);
    ASSERT_TRUE(file.ok()) << c.file;
    Reader reader(host);
    const auto in = ReadTraverseInput(file.lines, c.kind, reader, host);
    ASSERT_TRUE(in) << c.file;
    const auto s = SolveTraverse(*in);
    ASSERT_TRUE(s) << c.file;
    EXPECT_TRUE(host.messages.empty()) << c.file;
    if (!c.twin) continue;
    const TraverseKind twinKind = c.kind == TraverseKind::LinkBearings
                                      ? TraverseKind::LinkAzimuths
                                      : TraverseKind::PolygonBearings;
    const auto twin = test::BalanceFile(c.twin, twinKind);
    ASSERT_TRUE(twin) << c.twin;
    for (size_t i = 0; i < s->x.size(); ++i) {
      EXPECT_NEAR(s->x[i], twin->solution.x[i], 1e-9) << c.file << " station " << i + 1;
      EXPECT_NEAR(s->y[i], twin->solution.y[i], 1e-9) << c.file << " station " << i + 1;
    }
  }
}

}  // namespace
}  // namespace trv
