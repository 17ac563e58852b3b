#pragma once
// Normal equations of a least squares adjustment: N x = U with N symmetric,
// stored packed (upper triangle column by column), filled observation by
// observation, solved in place by Cholesky factorisation N = R'R and inverted
// in place to Q = N^-1 for the standard deviations. Each run owns one.
// Indices count from 1; sizes are limited only by memory.

#include <cstddef>
#include <span>
#include <vector>

#include "core/numeric/numeric_status.h"

namespace trv {

class NormalEquations {
 public:
  // Zeroed N and U for m parameters.
  void InitNormals(std::size_t m);
  // A zeroed coefficient row of m entries.
  void InitCoefficients(std::size_t m);

  // Packed position (from 1) of element (i, j) or (j, i): i + j(j-1)/2, i <= j.
  static std::size_t PackedIndex(std::size_t i, std::size_t j);

  std::size_t size() const { return u_.size(); }

  // Element (i, j) of N (either order), entry i of U (the solution after
  // CholeskySolve) and of the coefficient row a; all from 1.
  double& Normal(std::size_t i, std::size_t j) { return n_[PackedIndex(i, j) - 1]; }
  double Normal(std::size_t i, std::size_t j) const { return n_[PackedIndex(i, j) - 1]; }
  double& Vector(std::size_t i) { return u_[i - 1]; }
  double Vector(std::size_t i) const { return u_[i - 1]; }
  double& Coefficient(std::size_t i) { return a_[i - 1]; }
  double Coefficient(std::size_t i) const { return a_[i - 1]; }

  // N += w a a' and U += w a l over the first m parameters, with the current
  // coefficient row (l: observed minus computed, w: weight).
  void AddObservation(std::size_t m, double l, double w);

  // Factorises N = R'R in place and replaces U by the solution. NotFinite
  // when N or U holds an infinite or NaN value or one arises; otherwise the
  // first pivot that JudgePivot rejects stops it (N and U are then partly
  // transformed). WrongSize when m exceeds the system.
  NumericStatus CholeskySolve(std::size_t m);

  // After an Ok CholeskySolve of m = b.size() parameters: replaces b by the
  // solution of N x = b with the same factor R (exactly as CholeskySolve
  // solves for U). NotFactored, WrongSize or NotFinite otherwise.
  NumericStatus SolveFactored(std::vector<double>& b) const;

  // After an Ok CholeskySolve of the same m: replaces R by Q = N^-1.
  // NotFactored or WrongSize otherwise; Singular on a zero pivot of R,
  // NotFinite when a value of Q overflows.
  NumericStatus InvertNormals(std::size_t m);

  // sum a[p] Q(p, q) a[q] over the parameter numbers p, q of list that are
  // above 0 (others are skipped); never below 0 (rounding of a zero variance).
  double QuadraticForm(std::span<const int> list) const;

 private:
  void Substitute(std::size_t m, double* b) const;

  std::vector<double> n_;  // packed N, then R, then Q
  std::vector<double> u_;
  std::vector<double> a_;
  bool factored_ = false;  // n_ holds R from a successful CholeskySolve
  std::size_t factoredSize_ = 0;
};

// Judges the pivot of one column of a Cholesky factorisation (before its
// square root) against that column's original diagonal. A pivot must be
// positive and above 1e-12 of its diagonal: one that rounding alone kept off
// zero means the parameters are not determined by the observations (a datum
// defect or a disconnected part of the network). Within that tolerance of
// zero it is Singular; further below zero NotPositiveDefinite; an infinite or
// NaN pivot is NotFinite. The packed and the sparse factorisations both judge
// by this one test, so a system fails alike in either form.
NumericStatus JudgePivot(double pivot, double diagonal);

}  // namespace trv
