/*
 * Builds, solves and inverts the normal equations of a least squares adjustment, kept in packed
 * upper-triangle storage. InitNormals and InitCoefficients size the arrays, and AddObservation
 * adds each coefficient row into N and U. CholeskySolve then overwrites N with its factor R and U
 * with the solution, and sets factored_ so that SolveFactored and InvertNormals, which both need
 * R, may run. InvertNormals turns R into Q = N^-1 for QuadraticForm to read. InitNormals,
 * AddObservation and every attempt to solve or invert clear factored_, so a stale factor is never
 * used.
 */
#include "core/numeric/normals.h"

#include <algorithm>
#include <cmath>

namespace trv {
namespace {

// The fraction of its original diagonal that a pivot must exceed.
constexpr double kPivotTolerance = 1e-12;

// Start (from 0) of packed column j (from 1): its rows 1..j follow in order.
inline std::size_t ColumnStart(std::size_t j) { return j * (j - 1) / 2; }

inline bool AllFinite(const double* first, const double* last) {
  return std::all_of(first, last, [](double x) { return std::isfinite(x); });
}

inline double Dot(const double* x, const double* y, std::size_t n) {
  double s = 0;
  for (std::size_t k = 0; k < n; ++k) s += x[k] * y[k];
  return s;
}

}  // namespace

NumericStatus JudgePivot(double pivot, double diagonal) {
  if (!std::isfinite(pivot) || !std::isfinite(diagonal)) return NumericStatus::NotFinite;
  // The band scales with the column's original diagonal. With diagonal 4 it is ±4e-12: a pivot of
  // 2 is Ok, 1e-13 is Singular and -1e-3 is NotPositiveDefinite.
  const double noise = kPivotTolerance * std::fabs(diagonal);
  if (pivot > noise) return NumericStatus::Ok;
  return pivot >= -noise ? NumericStatus::Singular : NumericStatus::NotPositiveDefinite;
}

void NormalEquations::InitNormals(std::size_t m) {
  // An m by m triangle packs into m(m+1)/2 entries, so m = 3 gives 6. The coefficient row is sized
  // separately by InitCoefficients.
  n_.assign(m * (m + 1) / 2, 0.0);
  u_.assign(m, 0.0);
  factored_ = false;
}

void NormalEquations::InitCoefficients(std::size_t m) { a_.assign(m, 0.0); }

std::size_t NormalEquations::PackedIndex(std::size_t i, std::size_t j) {
  if (i > j) std::swap(i, j);
  // Example: (3, 2) is swapped to (2, 3), giving 2 + 3 = 5. Column 3 occupies positions 4 to 6.
  return i + j * (j - 1) / 2;
}

void NormalEquations::AddObservation(std::size_t m, double l, double w) {
  // Clamping to both sizes keeps a coefficient row of another length in range. Parameters beyond
  // the shorter one are ignored.
  m = std::min({m, u_.size(), a_.size()});
  for (std::size_t j = 1; j <= m; ++j) {
    const double waj = w * a_[j - 1];
    // Column j of the upper triangle holds only products with a_j, so a zero weight or a zero a_j
    // leaves all of it unchanged.
    if (waj == 0) continue;  // a zero coefficient adds nothing to column j
    double* column = n_.data() + ColumnStart(j);
    for (std::size_t i = 0; i < j; ++i) column[i] += a_[i] * waj;
    u_[j - 1] += waj * l;
  }
  factored_ = false;
}

// Column-oriented factorisation N = R'R of the packed upper triangle: column j
// of R comes from dot products with the columns already done, so every inner
// loop runs over contiguous storage.
NumericStatus NormalEquations::CholeskySolve(std::size_t m) {
  // This is cleared first because a failure part way leaves N and U partly transformed, and they
  // must not then be taken for R.
  factored_ = false;
  if (m > u_.size()) return NumericStatus::WrongSize;
  double* r = n_.data();
  // ColumnStart(m + 1) = m(m+1)/2 is the number of packed entries in the leading m by m block. For
  // m = 0 nothing is checked and the result is Ok.
  if (!AllFinite(r, r + ColumnStart(m + 1)) || !AllFinite(u_.data(), u_.data() + m))
    return NumericStatus::NotFinite;
  for (std::size_t j = 1; j <= m; ++j) {
    double* column = r + ColumnStart(j);
    double sumSquares = 0;
    for (std::size_t k = 1; k < j; ++k) {
      const double* columnK = r + ColumnStart(k);
      // r_kj = (n_kj - sum over i<k of r_ik r_ij) / r_kk. It reads column k of R and the entries
      // of column j already replaced above row k.
      const double t = (column[k - 1] - Dot(columnK, column, k - 1)) / columnK[k - 1];
      column[k - 1] = t;
      sumSquares += t * t;
    }
    // Only rows above j have been overwritten, so this is still N(j, j). Example: N =
    // [[4,2],[2,5]] gives r11 = 2, then r12 = 2/2 = 1, pivot = 5 - 1 = 4 and r22 = 2.
    const double diagonal = column[j - 1];
    const double pivot = diagonal - sumSquares;
    if (const NumericStatus status = JudgePivot(pivot, diagonal); status != NumericStatus::Ok)
      return status;
    column[j - 1] = std::sqrt(pivot);
  }
  Substitute(m, u_.data());
  // A tiny diagonal of R can still make the substituted solution overflow.
  if (!AllFinite(u_.data(), u_.data() + m)) return NumericStatus::NotFinite;
  factored_ = true;
  // SolveFactored and InvertNormals compare their size against this one.
  factoredSize_ = m;
  return NumericStatus::Ok;
}

// R'y = b, then R x = y, in place.
void NormalEquations::Substitute(std::size_t m, double* b) const {
  const double* r = n_.data();
  for (std::size_t i = 1; i <= m; ++i) {
    const double* column = r + ColumnStart(i);
    // Row i of R' is column i of R. Continuing the example with R = [[2,1],[0,2]] and b = (6, 7):
    // y1 = 3 and y2 = (7 - 1·3)/2 = 2.
    b[i - 1] = (b[i - 1] - Dot(column, b, i - 1)) / column[i - 1];
  }
  // Back substitution goes column by column: once x_j is known, column j times x_j is taken from
  // the rows above. Example: x2 = 1, so b1 = 3 - 1 = 2 and x1 = 1. For m = 0 neither loop runs.
  for (std::size_t j = m; j >= 1; --j) {
    const double* column = r + ColumnStart(j);
    const double x = b[j - 1] / column[j - 1];
    b[j - 1] = x;
    for (std::size_t k = 0; k + 1 < j; ++k) b[k] -= column[k] * x;
  }
}

// R is left unchanged, so this can be called once for each of several right-hand sides.
NumericStatus NormalEquations::SolveFactored(std::vector<double>& b) const {
  if (!factored_) return NumericStatus::NotFactored;
  if (b.size() != factoredSize_) return NumericStatus::WrongSize;
  if (!AllFinite(b.data(), b.data() + b.size())) return NumericStatus::NotFinite;
  Substitute(factoredSize_, b.data());
  return AllFinite(b.data(), b.data() + b.size()) ? NumericStatus::Ok : NumericStatus::NotFinite;
}

// R^-1 in place, then Q = R^-1 R^-T in place, both column by column.
NumericStatus NormalEquations::InvertNormals(std::size_t m) {
  if (!factored_) return NumericStatus::NotFactored;
  if (m != factoredSize_) return NumericStatus::WrongSize;
  // From here on n_ holds R^-1 and then Q, even after a failure. A new CholeskySolve is needed
  // before any further solve.
  factored_ = false;
  double* r = n_.data();
  for (std::size_t k = 1; k <= m; ++k) {
    double* columnK = r + ColumnStart(k);
    if (columnK[k - 1] == 0) return NumericStatus::Singular;
    // The diagonal becomes 1/r_kk, the entries above it are scaled by -1/r_kk, and later columns
    // are then updated with column k. Example: R = [[2,1],[0,2]] becomes [[0.5,-0.25],[0,0.5]].
    columnK[k - 1] = 1 / columnK[k - 1];
    const double scale = -columnK[k - 1];
    for (std::size_t i = 0; i + 1 < k; ++i) columnK[i] *= scale;
    for (std::size_t j = k + 1; j <= m; ++j) {
      double* columnJ = r + ColumnStart(j);
      const double t = columnJ[k - 1];
      columnJ[k - 1] = 0;
      for (std::size_t i = 0; i < k; ++i) columnJ[i] += t * columnK[i];
    }
  }
  // Each column j of R^-1 is folded into the earlier columns, and column j is then scaled by its
  // own diagonal. The example gives Q = [[0.3125,-0.125],[-0.125,0.25]], which equals
  // [[5,-2],[-2,4]]/16, the inverse of N.
  for (std::size_t j = 1; j <= m; ++j) {
    double* columnJ = r + ColumnStart(j);
    for (std::size_t k = 1; k < j; ++k) {
      double* columnK = r + ColumnStart(k);
      const double t = columnJ[k - 1];
      for (std::size_t i = 0; i < k; ++i) columnK[i] += t * columnJ[i];
    }
    const double t = columnJ[j - 1];
    for (std::size_t i = 0; i < j; ++i) columnJ[i] *= t;
  }
  return AllFinite(r, r + ColumnStart(m + 1)) ? NumericStatus::Ok : NumericStatus::NotFinite;
}

double NormalEquations::QuadraticForm(std::span<const int> list) const {
  // Requiring p to lie in 1..min(U size, row size) also keeps the packed index inside n_. A
  // duplicated number is counted once for each time it appears.
  const auto valid = [this](int p) { return p > 0 && static_cast<std::size_t>(p) <= u_.size() &&
                                            static_cast<std::size_t>(p) <= a_.size(); };
  double total = 0;
  for (int p : list) {
    if (!valid(p)) continue;
    double s = 0;
    for (int q : list)
      if (valid(q)) s += Normal(static_cast<std::size_t>(q), static_cast<std::size_t>(p)) * a_[static_cast<std::size_t>(q) - 1];
    total += a_[static_cast<std::size_t>(p) - 1] * s;
  }
  // Rounding can push a true zero slightly below zero, so the result is clamped at 0.
  return std::max(total, 0.0);
}

}  // namespace trv
