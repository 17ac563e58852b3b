#include "adjust/sparse_normal_equations.h"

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
  solved_ = false;
}

void SparseNormalEquations::add(const EquationRow& row, double misclosure, double weight) {
  solved_ = false;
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

bool SparseNormalEquations::assemble() {
  if (pending_.empty() && n_.rows() == m_) return false;
  std::vector<Eigen::Triplet<double>> entries;
  entries.reserve(pending_.size() + static_cast<std::size_t>(n_.nonZeros()) + m_);
  for (const Entry& e : pending_) entries.emplace_back(e.row, e.column, e.value);
  pending_.clear();
  pending_.shrink_to_fit();
  for (int c = 0; c < n_.outerSize(); ++c)
    for (Matrix::InnerIterator it(n_, c); it; ++it)
      entries.emplace_back(it.row(), it.col(), it.value());
  for (int c = 0; c < m_; ++c) entries.emplace_back(c, c, 0.0);  // a diagonal for every unknown
  Matrix rebuilt(m_, m_);
  rebuilt.setFromTriplets(entries.begin(), entries.end());
  n_ = std::move(rebuilt);
  n_.makeCompressed();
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
