#pragma once
// Small dense matrices with rows and columns counted from 1.

#include <cstddef>
#include <vector>

#include "core/numeric/numeric_status.h"

namespace trv {

class Matrix {
 public:
  Matrix() = default;
  // rows x cols zeros.
  Matrix(std::size_t rows, std::size_t cols);

  std::size_t rows() const { return rows_; }
  std::size_t cols() const { return cols_; }
  double& operator()(std::size_t i, std::size_t j) { return v_[(i - 1) * cols_ + (j - 1)]; }
  double operator()(std::size_t i, std::size_t j) const { return v_[(i - 1) * cols_ + (j - 1)]; }

 private:
  std::size_t rows_ = 0;
  std::size_t cols_ = 0;
  std::vector<double> v_;
};

// A B; throws std::invalid_argument when the inner sizes differ.
Matrix MatMultiply(const Matrix& a, const Matrix& b);
// A'.
Matrix Transpose(const Matrix& a);
// s A + B; throws std::invalid_argument when the sizes differ.
Matrix MatAddScaled(int s, const Matrix& a, const Matrix& b);

// Inverts a square matrix in place by Gauss-Jordan elimination with full
// pivoting. Fails, leaving A partly transformed, as WrongSize for a matrix
// that is not square, NotFinite for an infinite or NaN entry given or
// computed (a pivot so small that the inverse overflows), and Singular when
// only zeros are left to pivot on.
NumericStatus GaussJordanInvert(Matrix& a);

}  // namespace trv
