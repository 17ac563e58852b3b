#include "adjust/sparse_normal_system.h"

#include <Eigen/Dense>
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numeric/normals.h"

namespace trv {

namespace {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using Factor = Eigen::SimplicialLLT<SparseMatrix, Eigen::Lower, Eigen::AMDOrdering<int>>;
using PivotFactor = Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::AMDOrdering<int>>;

// The lower triangle of a symmetric matrix in compressed columns, with rows
// ascending in each column; used for the factor L and for Q on its pattern.
struct LowerPattern {
  std::vector<int> start;     // column c: entries start[c] .. start[c+1]-1 (below the diagonal)
  std::vector<int> row;
  std::vector<double> factor; // L below the diagonal
  std::vector<double> diagonalFactor;

  // The entry of column c in row r (r > c), or -1.
  long find(int r, int c) const {
    const auto first = row.begin() + start[c], last = row.begin() + start[c + 1];
    const auto it = std::lower_bound(first, last, r);
    return it != last && *it == r ? static_cast<long>(it - row.begin()) : -1;
  }
};

class SparseNormalSystem final : public NormalSystem {
 public:
  explicit SparseNormalSystem(std::size_t m) : m_(static_cast<int>(m)), u_(m) { u_.setZero(); }

  std::size_t size() const override { return static_cast<std::size_t>(m_); }

  void clear() override {
    if (n_.nonZeros() > 0) std::fill_n(n_.valuePtr(), n_.nonZeros(), 0.0);
    u_.setZero();
    pending_.clear();
    solved_ = false;
  }

  void add(const EquationRow& row, double misclosure, double weight) override {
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

  NumericStatus solve() override {
    solved_ = false;
    if (!pending_.empty() || n_.rows() != m_) rebuildPattern();  // also before any observation
    if (m_ > 0) {
      if (!n_.coeffs().allFinite() || !u_.allFinite()) return NumericStatus::NotFinite;
      if (!factor_) {
        factor_ = std::make_unique<Factor>();
        factor_->analyzePattern(n_);
      }
      factor_->factorize(n_);
      const NumericStatus status = factor_->info() == Eigen::Success ? judgeFactor() : judgeFailure();
      if (status != NumericStatus::Ok) return status;
      x_ = factor_->solve(u_);
      if (!x_.allFinite()) return NumericStatus::NotFinite;
    }
    solved_ = true;
    return NumericStatus::Ok;
  }

  double solution(int unknown) const override { return x_[unknown - 1]; }

  NumericStatus invert() override {
    if (!solved_) return NumericStatus::NotFactored;
    solved_ = false;
    if (m_ == 0) return NumericStatus::Ok;
    copyFactor();
    factor_.reset();  // the factor now lives in pattern_
    return takahashi();
  }

  double covariance(int i, int j) const override {
    int a = position_[i - 1], b = position_[j - 1];
    if (a == b) return inverseDiagonal_[a];
    if (a < b) std::swap(a, b);
    const long k = pattern_.find(a, b);
    return k < 0 ? 0.0 : inverse_[k];
  }

 private:
  // N(r, c) += value for r >= c, on the pattern of the first round of
  // observations; an entry outside it waits for the next solve.
  void accumulate(int r, int c, double value) {
    if (n_.nonZeros() > 0) {
      const int* rows = n_.innerIndexPtr();
      const int first = n_.outerIndexPtr()[c], last = n_.outerIndexPtr()[c + 1];
      const int* it = std::lower_bound(rows + first, rows + last, r);
      if (it != rows + last && *it == r) {
        n_.valuePtr()[it - rows] += value;
        return;
      }
    }
    pending_.emplace_back(r, c, value);
  }

  void rebuildPattern() {
    std::vector<Eigen::Triplet<double>> entries(pending_.begin(), pending_.end());
    entries.reserve(entries.size() + static_cast<std::size_t>(n_.nonZeros()));
    for (int c = 0; c < n_.outerSize(); ++c)
      for (SparseMatrix::InnerIterator it(n_, c); it; ++it)
        entries.emplace_back(it.row(), it.col(), it.value());
    for (int c = 0; c < m_; ++c) entries.emplace_back(c, c, 0.0);  // a diagonal for every unknown
    pending_.clear();
    pending_.shrink_to_fit();
    SparseMatrix rebuilt(m_, m_);
    rebuilt.setFromTriplets(entries.begin(), entries.end());
    n_ = std::move(rebuilt);
    n_.makeCompressed();
    factor_.reset();  // a new pattern needs a new ordering
  }

  // The factor takes any positive pivot; judge each as the packed system does,
  // so that one that rounding alone kept positive is rejected.
  NumericStatus judgeFactor() const {
    const SparseMatrix& l = factor_->matrixL().nestedExpression();
    Eigen::VectorXd pivots(m_);
    for (int c = 0; c < m_; ++c) pivots[c] = l.coeff(c, c) * l.coeff(c, c);
    return judgePivots(pivots, factor_->permutationP().indices());
  }

  // The factor stops at a pivot that is not positive without saying what it
  // was. The L D L' factor goes past it, and its D holds the pivots to judge;
  // it stops only at an exact zero.
  NumericStatus judgeFailure() const {
    const PivotFactor ldlt(n_);
    if (ldlt.info() != Eigen::Success) return NumericStatus::Singular;
    const NumericStatus status = judgePivots(ldlt.vectorD(), ldlt.permutationP().indices());
    return status != NumericStatus::Ok ? status : NumericStatus::Singular;
  }

  // The first pivot, in the factor's order, that JudgePivot rejects, or Ok.
  // pivots[c]: the pivot at place c of that order; order[u]: the place of
  // unknown u (both from 0).
  NumericStatus judgePivots(const Eigen::VectorXd& pivots, const Eigen::VectorXi& order) const {
    std::vector<double> originalDiagonal(m_);
    for (int c = 0; c < m_; ++c) originalDiagonal[order[c]] = n_.coeff(c, c);
    for (int c = 0; c < m_; ++c)
      if (const NumericStatus status = JudgePivot(pivots[c], originalDiagonal[c]);
          status != NumericStatus::Ok)
        return status;
    return NumericStatus::Ok;
  }

  void copyFactor() {
    const SparseMatrix& l = factor_->matrixL().nestedExpression();
    const auto& p = factor_->permutationP().indices();
    position_.assign(p.data(), p.data() + m_);
    pattern_ = LowerPattern();
    pattern_.start.assign(m_ + 1, 0);
    pattern_.diagonalFactor.assign(m_, 0.0);
    pattern_.row.reserve(static_cast<std::size_t>(l.nonZeros()) - m_);
    pattern_.factor.reserve(static_cast<std::size_t>(l.nonZeros()) - m_);
    std::vector<std::pair<int, double>> column;
    for (int c = 0; c < m_; ++c) {
      column.clear();
      for (SparseMatrix::InnerIterator it(l, c); it; ++it) {
        if (it.row() == c)
          pattern_.diagonalFactor[c] = it.value();
        else
          column.emplace_back(it.row(), it.value());
      }
      std::sort(column.begin(), column.end());
      for (const auto& [r, v] : column) {
        pattern_.row.push_back(r);
        pattern_.factor.push_back(v);
      }
      pattern_.start[c + 1] = static_cast<int>(pattern_.row.size());
    }
  }

  // Z = (L L')^-1 on the pattern of L (Takahashi's recurrences), taken a
  // supernode at a time from the last column back. A supernode is a run of
  // columns S whose rows below it are one set R (columns j, j+1 with
  // struct(j) = {j+1} + struct(j+1)). With the dense blocks L_SS, L_RS:
  //   Z_RS = -Z_RR L_RS L_SS^-1,   Z_SS = L_SS^-T (L_SS^-1 - L_RS' Z_RS).
  // R is a clique of the filled graph, so Z_RR lies on the pattern and is
  // known from the supernodes after S.
  NumericStatus takahashi() {
    inverse_.assign(pattern_.row.size(), 0.0);
    inverseDiagonal_.assign(m_, 0.0);
    slot_.assign(m_, -1);
    for (int last = m_ - 1; last >= 0;) {
      int first = last;
      while (first > 0 && continuesSupernode(first - 1)) --first;
      if (const NumericStatus status = invertSupernode(first, last); status != NumericStatus::Ok)
        return status;
      last = first - 1;
    }
    return NumericStatus::Ok;
  }

  int columnCount(int c) const { return pattern_.start[c + 1] - pattern_.start[c]; }

  bool continuesSupernode(int j) const {
    return columnCount(j) == columnCount(j + 1) + 1 && pattern_.row[pattern_.start[j]] == j + 1;
  }

  NumericStatus invertSupernode(int first, int last) {
    const LowerPattern& p = pattern_;
    const int s = last - first + 1;
    const int nr = columnCount(last);
    const int* rows = p.row.data() + p.start[last];  // R, ascending

    Eigen::MatrixXd lss = Eigen::MatrixXd::Zero(s, s), lrs(nr, s);
    for (int a = 0; a < s; ++a) {
      const int base = p.start[first + a];
      lss(a, a) = p.diagonalFactor[first + a];
      if (!std::isfinite(lss(a, a))) return NumericStatus::NotFinite;
      if (lss(a, a) == 0) return NumericStatus::Singular;
      for (int b = a + 1; b < s; ++b) lss(b, a) = p.factor[base + (b - a - 1)];
      for (int r = 0; r < nr; ++r) lrs(r, a) = p.factor[base + (s - 1 - a) + r];
    }

    Eigen::MatrixXd zss = Eigen::MatrixXd::Identity(s, s);
    lss.triangularView<Eigen::Lower>().solveInPlace(zss);  // L_SS^-1
    Eigen::MatrixXd zrs(nr, s);
    if (nr > 0) {  // the last supernode has no rows below it
      // Gather Z_RR from the columns of R, scanning each only as far as R's last row.
      Eigen::MatrixXd zrr(nr, nr);
      for (int r = 0; r < nr; ++r) slot_[rows[r]] = r;
      const int lastRow = rows[nr - 1];
      for (int r = 0; r < nr; ++r) {
        const int c = rows[r];
        zrr(r, r) = inverseDiagonal_[c];
        for (int b = p.start[c]; b < p.start[c + 1] && p.row[b] <= lastRow; ++b) {
          const int t = slot_[p.row[b]];
          if (t >= 0) zrr(t, r) = zrr(r, t) = inverse_[b];
        }
      }
      for (int r = 0; r < nr; ++r) slot_[rows[r]] = -1;
      zrs.noalias() = -(zrr * lrs);
      lss.triangularView<Eigen::Lower>().solveInPlace<Eigen::OnTheRight>(zrs);
      zss.noalias() -= lrs.transpose() * zrs;
    }
    lss.transpose().triangularView<Eigen::Upper>().solveInPlace(zss);
    if (!zrs.allFinite() || !zss.allFinite()) return NumericStatus::NotFinite;

    for (int a = 0; a < s; ++a) {
      const int base = p.start[first + a];
      inverseDiagonal_[first + a] = zss(a, a);
      for (int b = a + 1; b < s; ++b) inverse_[base + (b - a - 1)] = zss(b, a);
      for (int r = 0; r < nr; ++r) inverse_[base + (s - 1 - a) + r] = zrs(r, a);
    }
    return NumericStatus::Ok;
  }

  int m_;
  SparseMatrix n_;
  Eigen::VectorXd u_;
  Eigen::VectorXd x_;
  std::vector<Eigen::Triplet<double>> pending_;
  std::unique_ptr<Factor> factor_;
  bool solved_ = false;  // x_ and factor_ hold the solution of the current N and U

  std::vector<int> position_;  // unknown - 1 -> its place in the factor's order
  LowerPattern pattern_;
  std::vector<double> inverse_;         // Z below the diagonal, on the pattern of L
  std::vector<double> inverseDiagonal_;
  std::vector<int> slot_;  // row -> its place in the rows below the current supernode
};

}  // namespace

std::unique_ptr<NormalSystem> MakeSparseNormalSystem(std::size_t unknowns) {
  return std::make_unique<SparseNormalSystem>(unknowns);
}

}  // namespace trv
