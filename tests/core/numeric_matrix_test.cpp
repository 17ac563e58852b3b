#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/numeric/matrix.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

Matrix Make(std::initializer_list<std::initializer_list<double>> rows) {
  Matrix m(rows.size(), rows.begin()->size());
  std::size_t i = 1;
  for (const auto& row : rows) {
    std::size_t j = 1;
    for (double v : row) m(i, j++) = v;
    ++i;
  }
  return m;
}

void ExpectNear(const Matrix& a, const Matrix& b) {
  ASSERT_EQ(a.rows(), b.rows());
  ASSERT_EQ(a.cols(), b.cols());
  for (std::size_t i = 1; i <= a.rows(); ++i)
    for (std::size_t j = 1; j <= a.cols(); ++j) EXPECT_NEAR(a(i, j), b(i, j), 1e-14) << i << "," << j;
}

TEST(Matrix, ProductTransposeScaledSum) {
  const Matrix a = Make({{1, 2, 3}, {4, 5, 6}});
  const Matrix b = Make({{1, 0}, {0, 1}, {2, -1}});
  ExpectNear(MatMultiply(a, b), Make({{7, -1}, {16, -1}}));
  ExpectNear(Transpose(a), Make({{1, 4}, {2, 5}, {3, 6}}));
  ExpectNear(MatAddScaled(-1, a, Make({{1, 1, 1}, {1, 1, 1}})), Make({{0, -1, -2}, {-3, -4, -5}}));
  EXPECT_THROW(MatMultiply(a, a), std::invalid_argument);
}

// Inverses from exact rational elimination in Python (fractions.Fraction).
TEST(GaussJordanInvert, InvertsWithFullPivoting) {
  test::ScriptedHost host;
  Matrix swap = Make({{0, 1}, {1, 0}});
  ASSERT_TRUE(GaussJordanInvert(swap, host));
  ExpectNear(swap, Make({{0, 1}, {1, 0}}));

  Matrix a = Make({{2, 1, 1}, {1, 3, 2}, {1, 0, 0}});
  ASSERT_TRUE(GaussJordanInvert(a, host));
  ExpectNear(a, Make({{0, 0, 1}, {-2, 1, 3}, {3, -1, -5}}));
  EXPECT_TRUE(host.messages.empty());
}

TEST(GaussJordanInvert, SingularMatricesFailWithTheMessage) {
  test::ScriptedHost host;
  for (Matrix m : {Make({{1, 2}, {2, 4}}), Make({{0}}), Make({{1, 2}, {3, 4}, {5, 6}})})
    EXPECT_FALSE(GaussJordanInvert(m, host));
  EXPECT_EQ(host.messages,
            std::vector<std::string>(3, "Error: Singular matrix -- cannot compute approximations."));
}

}  // namespace
}  // namespace trv
