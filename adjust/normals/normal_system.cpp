#include "adjust/normals/normal_system.h"

#include <algorithm>

#include "adjust/normals/sparse_normal_system.h"
#include "core/numeric/normals.h"

namespace trv {

void EquationRow::set(int unknown, double coefficient) {
  for (int k = 0; k < count_; ++k) {
    if (unknowns_[k] == unknown) {
      coefficients_[k] = coefficient;
      return;
    }
  }
  unknowns_[count_] = unknown;
  coefficients_[count_] = coefficient;
  ++count_;
}

void NormalSystem::addCorrelated(const CorrelatedRows& block) {
  const std::size_t k = block.rows.size();
  for (std::size_t a = 0; a < k; ++a) {
    const EquationRow& ra = block.rows[a];
    double wl = 0;
    for (std::size_t b = 0; b < k; ++b) wl += block.weight[a * k + b] * block.misclosures[b];
    for (int p = 0; p < ra.size(); ++p) addToRight(ra.unknown(p), ra.coefficient(p) * wl);
    for (std::size_t b = 0; b < k; ++b) {
      const EquationRow& rb = block.rows[b];
      const double w = block.weight[a * k + b];
      if (w == 0) continue;
      // Each unordered pair of unknowns once: the term (p of a, q of b) with
      // p <= q; its mirror (q of a, p of b) belongs to the same entry of the
      // symmetric N and comes in when a and b swap.
      for (int p = 0; p < ra.size(); ++p)
        for (int q = 0; q < rb.size(); ++q)
          if (ra.unknown(p) <= rb.unknown(q))
            addToNormals(ra.unknown(p), rb.unknown(q), w * ra.coefficient(p) * rb.coefficient(q));
    }
  }
}

double NormalSystem::quadraticForm(const EquationRow& row) const {
  double total = 0;
  for (int i = 0; i < row.size(); ++i) {
    double s = 0;
    for (int j = 0; j < row.size(); ++j)
      s += covariance(row.unknown(j), row.unknown(i)) * row.coefficient(j);
    total += row.coefficient(i) * s;
  }
  return std::max(total, 0.0);
}

bool CheckSolution(NumericStatus status, Host& host) {
  if (status == NumericStatus::Ok) return true;
  host.message("Solution cannot be determined. Check data file for errors.");
  return false;
}

bool CheckInverse(NumericStatus status, Host& host) {
  if (status == NumericStatus::Ok) return true;
  host.message("Inverse matrix could not be determined.");
  return false;
}

namespace {

class PackedNormalSystem final : public NormalSystem {
 public:
  explicit PackedNormalSystem(std::size_t m) : m_(m) {
    normals_.InitNormals(m_);
    normals_.InitCoefficients(m_);
  }

  std::size_t size() const override { return m_; }
  void clear() override {
    factor_.reset();
    normals_.InitNormals(m_);
  }

  void add(const EquationRow& row, double misclosure, double weight) override {
    factor_.reset();
    for (int k = 0; k < row.size(); ++k) normals_.Coefficient(row.unknown(k)) = row.coefficient(k);
    normals_.AddObservation(m_, misclosure, weight);
    for (int k = 0; k < row.size(); ++k) normals_.Coefficient(row.unknown(k)) = 0;
  }

  NumericStatus solve() override {
    factor_.reset();
    return normals_.CholeskySolve(m_);
  }
  double solution(int unknown) const override { return normals_.Vector(unknown); }
  NumericStatus invert() override {
    factor_ = std::make_unique<NormalEquations>(normals_);  // R, kept for solveFor
    const NumericStatus status = normals_.InvertNormals(m_);
    if (status != NumericStatus::Ok) factor_.reset();
    return status;
  }
  NumericStatus solveFor(std::vector<double>& rhs) const override {
    return (factor_ ? *factor_ : normals_).SolveFactored(rhs);
  }
  double covariance(int i, int j) const override { return normals_.Normal(i, j); }

 protected:
  void addToNormals(int i, int j, double value) override {
    factor_.reset();
    normals_.Normal(i, j) += value;
  }
  void addToRight(int i, double value) override {
    factor_.reset();
    normals_.Vector(i) += value;
  }

 private:
  std::size_t m_;
  NormalEquations normals_;
  std::unique_ptr<NormalEquations> factor_;  // R after invert (normals_ then holds Q)
};

}  // namespace

std::unique_ptr<NormalSystem> MakePackedNormalSystem(std::size_t unknowns) {
  return std::make_unique<PackedNormalSystem>(unknowns);
}

std::unique_ptr<NormalSystem> MakeNormalSystem(std::size_t unknowns, SolverChoice choice) {
  if (choice == SolverChoice::Simplicial) return MakeSimplicialNormalSystem(unknowns);
  const bool packed = choice == SolverChoice::Packed ||
                      (choice == SolverChoice::Automatic && unknowns <= kMaxPackedUnknowns);
  return packed ? MakePackedNormalSystem(unknowns) : MakeSparseNormalSystem(unknowns);
}

}  // namespace trv
