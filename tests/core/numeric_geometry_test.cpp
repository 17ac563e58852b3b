/*
 * Tests the plane-geometry helpers: azimuth from coordinate differences, the difference of two
 * directions, distance, reduction to one turn, degrees-minutes-seconds, and guarded trigonometry.
 * Several helpers return fixed markers or a status instead of a NaN or an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric/geometry.h"

namespace trv {
namespace {

constexpr double kDeg = kDegToRad;

// A positive d1 with d2 zero gives 0, and a positive d2 gives a quarter turn. Results run from 0
// up to 2π, and coincident points (0, 0) give 3π/2.
TEST(Azimuth, AllQuadrantsAndAxes) {
  struct Case { double d1, d2, expected; };
  const Case cases[] = {
      {1, 1, kPi / 4},      {-1, 1, 3 * kPi / 4},  {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4},
      {0, 5, kPi / 2},      {0, -5, 3 * kPi / 2},  {0, 0, 3 * kPi / 2},   {-2, 0, kPi},
      {2, 0, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Azimuth(c.d1, c.d2), c.expected) << c.d1 << "," << c.d2;
}

TEST(AngleBetween, BroughtIntoHalfTurns) {
  // P1 at azimuth 355 deg and P2 at 5 deg from P0: 350 deg apart, so -10 deg.
  const double n1 = std::cos(355 * kDeg), e1 = std::sin(355 * kDeg);
  const double n2 = std::cos(5 * kDeg), e2 = std::sin(5 * kDeg);
  EXPECT_NEAR(AngleBetween(n1, e1, 0, 0, n2, e2), -10 * kDeg, 1e-12);
  EXPECT_NEAR(AngleBetween(n2, e2, 0, 0, n1, e1), 10 * kDeg, 1e-12);
  // P1 is due along d1 from P0 at azimuth 0 and P2 at π/2, so 0 − 90° gives −90°: the azimuth of
  // P1 minus that of P2, folded into a half turn.
  EXPECT_NEAR(AngleBetween(101, 100, 100, 100, 100, 101), -90 * kDeg, 1e-12);
}

TEST(Distance, Pythagoras) {
  EXPECT_DOUBLE_EQ(Distance(1, 2, 4, 6), 5);
  EXPECT_DOUBLE_EQ(Distance(-1, -1, -1, -1), 0);
}

TEST(NormalizeAngle, WholeTurnsWithoutLooping) {
  EXPECT_DOUBLE_EQ(NormalizeAngle(-kPi / 2), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(NormalizeAngle(5 * kPi), kPi);
  EXPECT_DOUBLE_EQ(NormalizeAngle(4 * kPi), kTwoPi);  // "while above 2 pi" stops at 2 pi
  EXPECT_DOUBLE_EQ(NormalizeAngle(-kTwoPi), 0);
  EXPECT_DOUBLE_EQ(NormalizeAngle(1), 1);
  // Huge values still land in [0, 2π], which shows the reduction is not a turn-by-turn loop.
  for (double huge : {1e300, -1e300, 1e17}) {
    const double r = NormalizeAngle(huge);
    EXPECT_TRUE(r >= 0 && r <= kTwoPi) << huge;
  }
  EXPECT_FALSE(std::isfinite(NormalizeAngle(INFINITY)));
}

TEST(RadToDMS, SignedPartsAndNormalising) {
  // Without normalising, a negative angle splits into parts that are all negative.
  DMS d = RadToDMS(-10.5 * kDeg, false);
  EXPECT_DOUBLE_EQ(d.degrees, -10);
  EXPECT_NEAR(d.minutes, -30, 1e-9);
  EXPECT_NEAR(d.seconds, 0, 1e-6);
  // Normalising first adds a turn: −10.5° becomes 349.5°, that is 349°, 30′ and 0″.
  d = RadToDMS(-10.5 * kDeg, true);  // 349.5 deg
  EXPECT_DOUBLE_EQ(d.degrees, 349);
  EXPECT_NEAR(d.minutes, 30, 1e-9);
  EXPECT_NEAR(d.seconds, 0, 1e-6);
  d = RadToDMS(725 * kDeg, false);
  EXPECT_NEAR(d.degrees + d.minutes / 60 + d.seconds / 3600, 5, 1e-9);
  d = RadToDMS(1e300, true);  // ends
  EXPECT_TRUE(d.degrees >= 0 && d.degrees < 360);
}

TEST(Trigonometry, GuardedForms) {
  EXPECT_NEAR(Tan(kPi / 4), 1, 1e-15);
  EXPECT_TRUE(std::isfinite(Tan(kPi / 2)));
  EXPECT_DOUBLE_EQ(ArcSin(0.5), kPi / 6);
  EXPECT_DOUBLE_EQ(ArcSin(1), kPi / 2);
  EXPECT_DOUBLE_EQ(ArcSin(-1), -kPi / 2);
  EXPECT_DOUBLE_EQ(ArcCos(1), 0);
  EXPECT_DOUBLE_EQ(ArcCos(-1), kPi);
  // A rounding error past 1 (tangent cases) is still 1; beyond, the markers.
  EXPECT_DOUBLE_EQ(ArcCos(1.0000000000000004), 0);
  EXPECT_DOUBLE_EQ(ArcSin(-1.0000000000000004), -kPi / 2);
  // Past the tolerance, ArcSin returns −1 and ArcCos returns π/2 + 1, values outside their normal
  // ranges; NaN gives ArcSin's marker too.
  EXPECT_DOUBLE_EQ(ArcSin(1.5), -1);
  EXPECT_DOUBLE_EQ(ArcCos(1.5), kPi / 2 + 1);
  EXPECT_DOUBLE_EQ(ArcSin(NAN), -1);
}

// Note the argument order: x first.
TEST(ArcTan2, DirectionOfXY) {
  struct Case { double x, y, expected; };
  const Case cases[] = {
      {1, 1, kPi / 4},        {-1, 1, 3 * kPi / 4}, {-1, -1, -3 * kPi / 4}, {1, -1, -kPi / 4},
      {0, 0, 0},              {0, 2, kPi / 2},      {0, -2, -kPi / 2},      {3, 0, 0},
      {-3, 0, kPi},           {-3, -0.0, kPi},      {1, std::sqrt(3.0), kPi / 3},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArcTan2(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Power, StatusOutsideTheDomainOrOnOverflow) {
  const struct {
    const char* what;
    double x, y, value;
    NumericStatus status;
  } cases[] = {
      {"2^10", 2, 10, 1024, NumericStatus::Ok},
      {"square root of 9", 9, 0.5, 3, NumericStatus::Ok},
      {"negative base", -2, 2, 0, NumericStatus::DomainError},
      {"zero base", 0, 1, 0, NumericStatus::DomainError},
      {"10^400 overflows", 10, 400, 0, NumericStatus::NotFinite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PowerResult r = Power(c.x, c.y);
    EXPECT_EQ(r.status, c.status);
    // Where the expected value is 0, the tolerance is 0 too, so the value must be exactly zero.
    EXPECT_NEAR(r.value, c.value, 1e-13 * c.value);
  }
}

}  // namespace
}  // namespace trv
