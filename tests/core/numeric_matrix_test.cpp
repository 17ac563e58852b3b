/*
 * Tests the dense Matrix helpers and in-place Gauss-Jordan inversion, using 1-based (i, j) element
 * access throughout. Make builds a matrix from nested lists and ExpectNear compares shape and then
 * every entry to 1e-14. Inversion overwrites its argument and reports a NumericStatus, which the
 * last test checks for each kind of input that has no inverse.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "core/numeric/matrix.h"

namespace trv {
namespace {

// The column count comes from the first row, and filling starts at index 1 to match Matrix's
// element access.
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

// A failed ASSERT leaves this helper before the element loop, so mismatched shapes are never
// indexed.
void ExpectNear(const Matrix& a, const Matrix& b) {
  ASSERT_EQ(a.rows(), b.rows());
  ASSERT_EQ(a.cols(), b.cols());
  for (std::size_t i = 1; i <= a.rows(); ++i)
    for (std::size_t j = 1; j <= a.cols(); ++j) EXPECT_NEAR(a(i, j), b(i, j), 1e-14) << i << "," << j;
}

TEST(Matrix, ProductTransposeScaledSum) {
  const Matrix a = Make({{1, 2, 3}, {4, 5, 6}});
  const Matrix b = Make({{1, 0}, {0, 1}, {2, -1}});
  // First row times columns: 1*1 + 2*0 + 3*2 = 7 and 1*0 + 2*1 + 3*(-1) = -1.
  ExpectNear(MatMultiply(a, b), Make({{7, -1}, {16, -1}}));
  ExpectNear(Transpose(a), Make({{1, 4}, {2, 5}, {3, 6}}));
  // The result is the second matrix plus the factor times the first, e.g. 1 + (-1)*1 = 0.
  ExpectNear(MatAddScaled(-1, a, Make({{1, 1, 1}, {1, 1, 1}})), Make({{0, -1, -2}, {-3, -4, -5}}));
  // A 2x3 times a 2x3 has inner sizes 3 and 2.
  EXPECT_THROW(MatMultiply(a, a), std::invalid_argument);
}

// Inverses from exact rational elimination in Python (fractions.Fraction).
TEST(GaussJordanInvert, InvertsWithFullPivoting) {
  // The zero at (1,1) makes the first pivot come from another entry; this matrix is its own
  // inverse.
  Matrix swap = Make({{0, 1}, {1, 0}});
  ASSERT_EQ(GaussJordanInvert(swap), NumericStatus::Ok);
  ExpectNear(swap, Make({{0, 1}, {1, 0}}));

  Matrix a = Make({{2, 1, 1}, {1, 3, 2}, {1, 0, 0}});
  ASSERT_EQ(GaussJordanInvert(a), NumericStatus::Ok);
  ExpectNear(a, Make({{0, 0, 1}, {-2, 1, 3}, {3, -1, -5}}));
}

TEST(GaussJordanInvert, MatricesWithoutAnInverse) {
  const struct {
    const char* what;
    Matrix a;
    NumericStatus status;
  } cases[] = {
      {"second row twice the first", Make({{1, 2}, {2, 4}}), NumericStatus::Singular},
      {"zero", Make({{0}}), NumericStatus::Singular},
      {"not square", Make({{1, 2}, {3, 4}, {5, 6}}), NumericStatus::WrongSize},
      {"NaN entry", Make({{1, std::numeric_limits<double>::quiet_NaN()}, {0, 1}}),
       NumericStatus::NotFinite},
      {"pivot so small that its inverse overflows", Make({{1e-310}}),
       NumericStatus::NotFinite},
  };
  // Each case is copied because inversion writes into its argument and the table is const.
  for (const auto& c : cases) {
    Matrix a = c.a;
    EXPECT_EQ(GaussJordanInvert(a), c.status) << c.what;
  }
}

}  // namespace
}  // namespace trv
