/*
 * Dense matrices indexed from 1, with a product, a transpose, a scaled sum and an in-place
 * Gauss-Jordan inverse. Size mismatches in the arithmetic throw std::invalid_argument. The inverse
 * instead reports a wrong size, non-finite values or singularity through NumericStatus, and after
 * a Singular result the matrix is left partly transformed.
 */
#include "core/numeric/matrix.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace trv {

namespace {

bool AllFinite(const Matrix& a) {
  for (std::size_t i = 1; i <= a.rows(); ++i)
    for (std::size_t j = 1; j <= a.cols(); ++j)
      if (!std::isfinite(a(i, j))) return false;
  return true;
}

}  // namespace

// Every element starts at zero, which MatMultiply relies on when it accumulates into c.
Matrix::Matrix(std::size_t rows, std::size_t cols) : rows_(rows), cols_(cols), v_(rows * cols, 0.0) {}

Matrix MatMultiply(const Matrix& a, const Matrix& b) {
  if (a.cols() != b.rows()) throw std::invalid_argument("MatMultiply: inner sizes differ");
  Matrix c(a.rows(), b.cols());
  for (std::size_t i = 1; i <= a.rows(); ++i)
    for (std::size_t k = 1; k <= a.cols(); ++k) {
      const double aik = a(i, k);
      // The i-k-j order adds aik times row k of b into row i of c.
      for (std::size_t j = 1; j <= b.cols(); ++j) c(i, j) += aik * b(k, j);
    }
  return c;
}

Matrix Transpose(const Matrix& a) {
  Matrix c(a.cols(), a.rows());
  for (std::size_t i = 1; i <= a.rows(); ++i)
    for (std::size_t j = 1; j <= a.cols(); ++j) c(j, i) = a(i, j);
  return c;
}

// s scales only a; with s = -1 the result is b - a.
Matrix MatAddScaled(int s, const Matrix& a, const Matrix& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) throw std::invalid_argument("MatAddScaled: sizes differ");
  Matrix c(a.rows(), a.cols());
  for (std::size_t i = 1; i <= a.rows(); ++i)
    for (std::size_t j = 1; j <= a.cols(); ++j) c(i, j) = s * a(i, j) + b(i, j);
  return c;
}

// Full pivoting: each pass takes the largest element among the rows and
// columns not yet used, moves it onto the diagonal by a row swap, and clears
// its column; the swaps are undone on the columns at the end.
NumericStatus GaussJordanInvert(Matrix& a) {
  const std::size_t n = a.rows();
  if (a.cols() != n) return NumericStatus::WrongSize;
  if (!AllFinite(a)) return NumericStatus::NotFinite;
  // used is indexed by column. Once a pivot sits at (col, col), both row col and column col are
  // left out of later searches.
  std::vector<bool> used(n + 1, false);
  std::vector<std::pair<std::size_t, std::size_t>> swaps;  // (row, column) of each pivot
  for (std::size_t pass = 1; pass <= n; ++pass) {
    double largest = 0;
    std::size_t row = 0, col = 0;
    for (std::size_t j = 1; j <= n; ++j) {
      if (used[j]) continue;
      for (std::size_t k = 1; k <= n; ++k)
        if (!used[k] && std::fabs(a(j, k)) > largest) {
          largest = std::fabs(a(j, k));
          row = j;
          col = k;
        }
    }
    // row stays 0 only when no remaining element's magnitude exceeds 0.
    if (row == 0) return NumericStatus::Singular;  // nothing but zeros left
    used[col] = true;
    if (row != col)
      for (std::size_t k = 1; k <= n; ++k) std::swap(a(row, k), a(col, k));
    swaps.emplace_back(row, col);
    const double inverse = 1 / a(col, col);
    // The pivot is set to 1 before the row is scaled, so that slot ends up holding the inverse's
    // entry.
    a(col, col) = 1;
    for (std::size_t k = 1; k <= n; ++k) a(col, k) *= inverse;
    for (std::size_t r = 1; r <= n; ++r) {
      if (r == col) continue;
      const double factor = a(r, col);
      // Zeroing a(r, col) before the subtraction leaves -factor times the pivot row's value there,
      // the inverse's entry for that column.
      a(r, col) = 0;
      for (std::size_t k = 1; k <= n; ++k) a(r, k) -= a(col, k) * factor;
    }
  }
  // Row swaps during reduction become column swaps of the inverse, undone in reverse pivot order.
  // For [[0,2],[3,0]] the pivot 3 swaps rows 2 and 1, and the reduction gives [[1/3,0],[0,1/2]].
  // Swapping columns 1 and 2 then yields the inverse [[0,1/3],[1/2,0]].
  for (auto it = swaps.rbegin(); it != swaps.rend(); ++it)
    if (it->first != it->second)
      for (std::size_t k = 1; k <= n; ++k) std::swap(a(k, it->first), a(k, it->second));
  // Checked again because a nearly singular matrix can overflow during reduction even from finite
  // input.
  return AllFinite(a) ? NumericStatus::Ok : NumericStatus::NotFinite;
}

}  // namespace trv
