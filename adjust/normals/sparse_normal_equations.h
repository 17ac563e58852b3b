#pragma once
// What the sparse factorisations of the normal equations share: N held as its
// lower triangle in compressed columns (only the couplings that observations
// create, with a diagonal for every unknown), U beside it, and the judgement
// of the pivots, so that every form accepts and rejects alike.
//
// The pattern of N is fixed by the first round of observations; later rounds
// of an iteration (the same observations at new coordinates) add into it in
// place, so an ordering and symbolic analysis made once serve every round.

#include <Eigen/SparseCore>
#include <cstddef>
#include <vector>

#include "adjust/normals/normal_system.h"

namespace trv {

class SparseNormalEquations : public NormalSystem {
 public:
  using Matrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

  explicit SparseNormalEquations(std::size_t unknowns);

  std::size_t size() const final { return static_cast<std::size_t>(m_); }
  void clear() final;
  void add(const EquationRow& row, double misclosure, double weight) final;

 protected:
  void addToNormals(int i, int j, double value) final;
  void addToRight(int i, double value) final;
  // Brings entries outside the pattern into N; true when the pattern changed
  // (a new ordering is then needed). Called before every factorisation.
  bool assemble();
  // NotFinite when N or U holds an infinite or NaN value, else Ok.
  NumericStatus checkFinite() const;
  // The first pivot, in the factor's order, that JudgePivot rejects, or Ok.
  // pivots[k]: the pivot at place k of that order; order[k]: the unknown
  // (from 0) at place k.
  NumericStatus judgePivots(const double* pivots, const int* order) const;
  // After a factorisation that stopped at a pivot not positive, without
  // saying what it was: an L D L' factor goes past it, and its D holds the
  // pivots to judge. Never Ok.
  NumericStatus judgeFailure() const;

  int m_;
  Matrix n_;  // lower triangle, compressed, rows ascending in each column
  std::vector<double> u_;
  bool solved_ = false;  // the derived factor and solution belong to the current N and U
  bool factored_ = false;  // the derived factor belongs to the current N (also after invert)

 private:
  void accumulate(int r, int c, double value);

  struct Entry {
    int row, column;
    double value;
  };
  std::vector<Entry> pending_;  // entries outside the pattern, until the next assemble
};

}  // namespace trv
