#include "adjust/normals/sparse_normal_equations.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <cmath>

#include "core/numeric/normals.h"

namespace trv {

SparseNormalEquations::SparseNormalEquations(std::size_t unknowns)
    : m_(static_cast<int>(unknowns)), u_(unknowns, 0.0) {}

void SparseNormalEquations::clear() {
  if (n_.nonZeros() > 0) std::fill_n(n_.valuePtr(), n_.nonZeros(), 0.0);
  std::fill(u_.begin(), u_.end(), 0.0);
  pending_.clear();
  solved_ = factored_ = false;
}

void SparseNormalEquations::add(const EquationRow& row, double misclosure, double weight) {
  solved_ = factored_ = false;
  for (int a = 0; a < row.size(); ++a) {
    const int i = row.unknown(a) - 1;
    const double wa = weight * row.coefficient(a);
    u_[i] += wa * misclosure;
    for (int b = 0; b < row.size(); ++b) {
      const int j = row.unknown(b) - 1;
      if (j < i) continue;  // the lower triangle: row j >= column i
      accumulate(j, i, wa * row.coefficient(b));
    }
  }
}

void SparseNormalEquations::addToNormals(int i, int j, double value) {
  solved_ = factored_ = false;
  accumulate(j - 1, i - 1, value);  // the lower triangle: row j >= column i
}

void SparseNormalEquations::addToRight(int i, double value) {
  solved_ = factored_ = false;
  u_[i - 1] += value;
}

// N(r, c) += value for r >= c, on the pattern; an entry outside it waits
// for the next assemble.
void SparseNormalEquations::accumulate(int r, int c, double value) {
  if (n_.nonZeros() > 0) {
    const int* rows = n_.innerIndexPtr();
    const int first = n_.outerIndexPtr()[c], last = n_.outerIndexPtr()[c + 1];
    const int* it = std::lower_bound(rows + first, rows + last, r);
    if (it != rows + last && *it == r) {
      n_.valuePtr()[it - rows] += value;
      return;
    }
  }
  pending_.push_back({r, c, value});
}

// Rebuilt by a counting sort on columns: the entries held (the pattern's and
// the pending ones, and a zero diagonal for every unknown) are placed by
// column, then each column is sorted by row and its repeated rows summed.
// Memory: the pending entries and one more array of the same length, never
// a second copy of every entry as a triplet list would need.
bool SparseNormalEquations::assemble() {
  if (pending_.empty() && n_.rows() == m_) return false;
  std::vector<int> start(static_cast<std::size_t>(m_) + 1, 0);
  auto count = [&](int column) { ++start[static_cast<std::size_t>(column) + 1]; };
  for (int c = 0; c < m_; ++c) count(c);
  for (int c = 0; c < n_.outerSize(); ++c)
    for (Matrix::InnerIterator it(n_, c); it; ++it) count(c);
  for (const Entry& e : pending_) count(e.column);
  for (int c = 0; c < m_; ++c) start[c + 1] += start[c];

  struct Cell {
    int row;
    double value;
  };
  std::vector<Cell> cells(static_cast<std::size_t>(start[m_]));
  std::vector<int> next(start.begin(), start.end() - 1);
  auto place = [&](int row, int column, double value) { cells[next[column]++] = {row, value}; };
  for (int c = 0; c < m_; ++c) place(c, c, 0.0);
  for (int c = 0; c < n_.outerSize(); ++c)
    for (Matrix::InnerIterator it(n_, c); it; ++it) place(it.row(), c, it.value());
  n_ = Matrix();
  for (const Entry& e : pending_) place(e.row, e.column, e.value);
  pending_ = std::vector<Entry>();

  // Each column sorted by row, stably so that repeats are summed in the order
  // they were added (as a later round adds them in place), and compacted
  // towards the front.
  std::size_t kept = 0;
  std::vector<int> outer(static_cast<std::size_t>(m_) + 1, 0);
  for (int c = 0; c < m_; ++c) {
    const auto first = cells.begin() + start[c], last = cells.begin() + start[c + 1];
    std::stable_sort(first, last, [](const Cell& x, const Cell& y) { return x.row < y.row; });
    for (auto it = first; it != last; ++it) {
      if (kept > static_cast<std::size_t>(outer[c]) && cells[kept - 1].row == it->row)
        cells[kept - 1].value += it->value;
      else
        cells[kept++] = *it;
    }
    outer[c + 1] = static_cast<int>(kept);
  }
  Matrix rebuilt(m_, m_);
  rebuilt.reserve(static_cast<Eigen::Index>(kept));
  rebuilt.resizeNonZeros(static_cast<Eigen::Index>(kept));
  std::copy(outer.begin(), outer.end(), rebuilt.outerIndexPtr());
  for (std::size_t k = 0; k < kept; ++k) {
    rebuilt.innerIndexPtr()[k] = cells[k].row;
    rebuilt.valuePtr()[k] = cells[k].value;
  }
  n_ = std::move(rebuilt);
  return true;
}

NumericStatus SparseNormalEquations::checkFinite() const {
  const bool finite =
      std::all_of(n_.valuePtr(), n_.valuePtr() + n_.nonZeros(), [](double v) { return std::isfinite(v); }) &&
      std::all_of(u_.begin(), u_.end(), [](double v) { return std::isfinite(v); });
  return finite ? NumericStatus::Ok : NumericStatus::NotFinite;
}

NumericStatus SparseNormalEquations::judgePivots(const double* pivots, const int* order) const {
  for (int k = 0; k < m_; ++k)
    if (const NumericStatus status = JudgePivot(pivots[k], n_.coeff(order[k], order[k]));
        status != NumericStatus::Ok)
      return status;
  return NumericStatus::Ok;
}

NumericStatus SparseNormalEquations::judgeFailure() const {
  const Eigen::SimplicialLDLT<Matrix, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt(n_);
  if (ldlt.info() != Eigen::Success) return NumericStatus::Singular;
  // Eigen's permutation maps an unknown to its place; judgePivots wants the inverse.
  std::vector<int> order(m_);
  const auto& place = ldlt.permutationP().indices();
  for (int u = 0; u < m_; ++u) order[place[u]] = u;
  const NumericStatus status = judgePivots(ldlt.vectorD().data(), order.data());
  return status != NumericStatus::Ok ? status : NumericStatus::Singular;
}

}  // namespace trv
