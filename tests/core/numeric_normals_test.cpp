#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/numeric/normals.h"

namespace trv {
namespace {

TEST(PackedIndex, UpperTriangleColumnByColumn) {
  struct Case { std::size_t i, j, position; };
  const Case cases[] = {{1, 1, 1}, {1, 2, 2}, {2, 2, 3}, {1, 3, 4}, {3, 1, 4}, {3, 3, 6},
                        {362, 400, 80162},                  // past the old 16-bit ceiling
                        {100000, 100000, 5000050000ULL}};   // past 32 bits
  for (const auto& c : cases) EXPECT_EQ(NormalEquations::PackedIndex(c.i, c.j), c.position) << c.i << "," << c.j;
}

TEST(NormalEquations, OneByOne) {
  NormalEquations s;
  s.InitNormals(1);
  s.InitCoefficients(1);
  s.Coefficient(1) = 2;
  s.AddObservation(1, 4, 1);  // N = 4, U = 8
  EXPECT_EQ(s.Normal(1, 1), 4);
  EXPECT_EQ(s.Vector(1), 8);
  ASSERT_EQ(s.CholeskySolve(1), NumericStatus::Ok);
  EXPECT_DOUBLE_EQ(s.Vector(1), 2);
  ASSERT_EQ(s.InvertNormals(1), NumericStatus::Ok);
  EXPECT_DOUBLE_EQ(s.Normal(1, 1), 0.25);
}

TEST(NormalEquations, AccumulatesWeightedOuterProducts) {
  NormalEquations s;
  s.InitNormals(3);
  s.InitCoefficients(3);
  s.Coefficient(1) = 1;
  s.Coefficient(3) = -2;
  s.AddObservation(3, 0.5, 4);  // w a a' = 4 [1 0 -2]'[1 0 -2]; w a l = 2 [1 0 -2]
  s.InitCoefficients(3);
  s.Coefficient(2) = 3;
  s.AddObservation(3, 1, 1);
  const double expectedN[3][3] = {{4, 0, -8}, {0, 9, 0}, {-8, 0, 16}};
  for (std::size_t i = 1; i <= 3; ++i)
    for (std::size_t j = 1; j <= 3; ++j) EXPECT_EQ(s.Normal(i, j), expectedN[i - 1][j - 1]) << i << j;
  EXPECT_EQ(s.Vector(1), 2);
  EXPECT_EQ(s.Vector(2), 3);
  EXPECT_EQ(s.Vector(3), -4);
}

// N = [[4,2,0],[2,5,1],[0,1,3]], U = (2,1,3): x = (7,-3,12)/11 and
// Q = [[7,-3,1],[-3,6,-2],[1,-2,8]]/22, from exact rational elimination in
// Python (fractions.Fraction).
TEST(NormalEquations, SolvesInvertsAndFormsQuadratics) {
  NormalEquations s;
  s.InitNormals(3);
  s.InitCoefficients(3);
  const double n[3][3] = {{4, 2, 0}, {2, 5, 1}, {0, 1, 3}};
  for (std::size_t i = 1; i <= 3; ++i)
    for (std::size_t j = i; j <= 3; ++j) s.Normal(i, j) = n[i - 1][j - 1];
  s.Vector(1) = 2;
  s.Vector(2) = 1;
  s.Vector(3) = 3;
  ASSERT_EQ(s.CholeskySolve(3), NumericStatus::Ok);
  EXPECT_NEAR(s.Vector(1), 7.0 / 11, 1e-15);
  EXPECT_NEAR(s.Vector(2), -3.0 / 11, 1e-15);
  EXPECT_NEAR(s.Vector(3), 12.0 / 11, 1e-15);
  ASSERT_EQ(s.InvertNormals(3), NumericStatus::Ok);
  const double q[3][3] = {{7, -3, 1}, {-3, 6, -2}, {1, -2, 8}};
  for (std::size_t i = 1; i <= 3; ++i)
    for (std::size_t j = 1; j <= 3; ++j) EXPECT_NEAR(s.Normal(i, j), q[i - 1][j - 1] / 22, 1e-15) << i << j;

  s.Coefficient(1) = 1;
  s.Coefficient(2) = -1;
  const std::vector<int> list = {1, 2, 0, -4, 9};  // 0, negatives and strangers are skipped
  EXPECT_NEAR(s.QuadraticForm(list), 19.0 / 22, 1e-15);
}

TEST(NormalEquations, RejectsSingularAndRankDeficientSystems) {
  NormalEquations zeroRow;
  zeroRow.InitNormals(2);
  zeroRow.Normal(1, 1) = 4;
  EXPECT_EQ(zeroRow.CholeskySolve(2), NumericStatus::Singular);

  // Two stations joined by one observation and tied to nothing: rounding
  // leaves a last pivot of about 1e-15 of the diagonal, not zero.
  NormalEquations floating;
  floating.InitNormals(2);
  floating.InitCoefficients(2);
  floating.Coefficient(1) = 1;
  floating.Coefficient(2) = -1;
  floating.AddObservation(2, 0.25, 1 / (0.3 * 0.3));
  EXPECT_EQ(floating.CholeskySolve(2), NumericStatus::Singular);

  NormalEquations negative;
  negative.InitNormals(1);
  negative.Normal(1, 1) = -1;
  EXPECT_EQ(negative.CholeskySolve(1), NumericStatus::NotPositiveDefinite);

  // No factor to invert: the inverse is refused, not computed from N.
  EXPECT_EQ(negative.InvertNormals(1), NumericStatus::NotFactored);
}

// The tolerance sits at 1e-12 of the original diagonal, on either side of zero.
TEST(JudgePivot, AgainstTheOriginalDiagonal) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    double pivot, diagonal;
    NumericStatus status;
  } cases[] = {
      {"well above the tolerance", 1e-11, 1, NumericStatus::Ok},
      {"rounding kept it positive", 1e-13, 1, NumericStatus::Singular},
      {"exact zero", 0, 0, NumericStatus::Singular},
      {"rounding made it negative", -1e-13, 1, NumericStatus::Singular},
      {"clearly negative", -1e-11, 1, NumericStatus::NotPositiveDefinite},
      {"negative diagonal", -1, -1, NumericStatus::NotPositiveDefinite},
      {"overflow", inf, 1, NumericStatus::NotFinite},
  };
  for (const auto& c : cases) EXPECT_EQ(JudgePivot(c.pivot, c.diagonal), c.status) << c.what;
}

}  // namespace
}  // namespace trv
