#pragma once
// The normal equations of an adjustment behind one interface, so that the
// same solution code runs on the packed dense system (small networks, the
// exact arithmetic of the published method) and on a sparse factorisation
// (large networks). Unknowns are numbered from 1.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/host/host.h"
#include "core/numeric/numeric_status.h"

namespace trv {

// The non-zero coefficients of one observation equation: at most three
// stations with two unknowns each, or two stations with three unknowns each
// and an orientation unknown (a direction in 3D).
class EquationRow {
 public:
  static constexpr int kMaxTerms = 7;
  // Sets the coefficient of an unknown, replacing an earlier one for it.
  void set(int unknown, double coefficient);
  int size() const { return count_; }
  int unknown(int k) const { return unknowns_[k]; }
  double coefficient(int k) const { return coefficients_[k]; }

 private:
  std::array<int, kMaxTerms> unknowns_{};
  std::array<double, kMaxTerms> coefficients_{};
  int count_ = 0;
};

// Observations whose errors are correlated, entered together: the rows a_k
// of their equations, their misclosures l_k and the weight matrix W, the
// inverse of their covariance (k x k by rows, symmetric).
struct CorrelatedRows {
  std::vector<EquationRow> rows;
  std::vector<double> misclosures;
  std::vector<double> weight;
};

class NormalSystem {
 public:
  virtual ~NormalSystem() = default;

  virtual std::size_t size() const = 0;
  // N = 0 and U = 0, ready for a new round of observations.
  virtual void clear() = 0;
  // N += w a a' and U += w a l for the row a.
  virtual void add(const EquationRow& row, double misclosure, double weight) = 0;
  // N += A' W A and U += A' W l for correlated rows (one block of the weight
  // matrix): every pair of the rows couples, N(p, q) = sum_ab W_ab A_ap A_bq.
  void addCorrelated(const CorrelatedRows& block);
  // Solves N x = U. NotFinite for an infinite or NaN value given or
  // computed; otherwise the first pivot that JudgePivot rejects (Singular or
  // NotPositiveDefinite), in the factorisation's order, decides.
  virtual NumericStatus solve() = 0;
  virtual double solution(int unknown) const = 0;
  // After an Ok solve with no observation added since: makes the entries of
  // Q = N^-1 available. NotFactored otherwise; Singular or NotFinite when the
  // factor cannot be inverted.
  virtual NumericStatus invert() = 0;
  // Q(i, j) for two unknowns of one station or of one observation.
  virtual double covariance(int i, int j) const = 0;

  // After an Ok solve (also after invert): replaces rhs (size() values, the
  // unknown u at rhs[u - 1]) by the solution x of N x = rhs with the same
  // factor. NotFactored when no factor of the current N is held; NotFinite
  // for an infinite or NaN value given or computed.
  virtual NumericStatus solveFor(std::vector<double>& rhs) const = 0;

  // a Q a' for the row a; never below 0 (rounding of a zero variance).
  // Summed as sum_i a_i (sum_j Q(j, i) a_j) in every form; a form may look
  // up the row's block of Q at once rather than entry by entry.
  virtual double quadraticForm(const EquationRow& row) const;

 protected:
  // N(i, j) += value for two unknowns i <= j (N symmetric: one triangle
  // held); U(i) += value.
  virtual void addToNormals(int i, int j, double value) = 0;
  virtual void addToRight(int i, double value) = 0;
};

// What the adjustments tell the user when the normal equations fail: one
// message for a solution and one for an inversion, whichever form (packed or
// sparse) failed and whatever it found. Each yields true for Ok; otherwise it
// shows "Solution cannot be determined. Check data file for errors." or
// "Inverse matrix could not be determined." and yields false.
bool CheckSolution(NumericStatus status, Host& host);
bool CheckInverse(NumericStatus status, Host& host);

// The packed dense system: N held as its upper triangle and solved and
// inverted in place by Cholesky factorisation.
std::unique_ptr<NormalSystem> MakePackedNormalSystem(std::size_t unknowns);

// Small systems keep the packed form (exactly as adjusted by hand or by the
// published method); larger ones, where m^2/2 storage and m^3 work would
// grow out of reach, go sparse.
inline constexpr std::size_t kMaxPackedUnknowns = 361;

// Sparse: the supernodal factorisation; Simplicial: the column-by-column
// sparse factorisation it replaced, kept as a reference (see
// sparse_normal_system.h).
enum class SolverChoice { Automatic, Packed, Sparse, Simplicial };

std::unique_ptr<NormalSystem> MakeNormalSystem(std::size_t unknowns,
                                               SolverChoice choice = SolverChoice::Automatic);

}  // namespace trv
