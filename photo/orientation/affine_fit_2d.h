#pragma once
// Two-dimensional affine (six-parameter) transformation fitted by least
// squares to points known in both systems:
//
//   a x + b y + c = X + VX        d x + e y + f = Y + VY
//
// Each point gives the two equations weighted by the weights of its measured
// x and y; the 6 x 6 normal equations are solved by Cholesky factorisation and
// inverted for the cofactors Q. Residuals V are transformed minus given. With
// r = 2n - 6 > 0, S0^2 = sum(w V^2) / r and a transformed point's standard
// deviations are sqrt(S0^2 q'Qq) over (x, y, 1) of its equation; with r = 0
// the fit is exact and no statistics exist. With r > 0, residuals all within
// 1e-9 of the largest given coordinate are rounding noise: S0^2 and the
// standard deviations are then 0 (exact points, no t-values to form). Breaks
// down only when the points do not fix the six parameters (fewer than three,
// or all on one line): reported as a status.

#include <array>
#include <span>
#include <vector>

#include "core/numeric/numeric_status.h"

namespace trv {

struct AffinePoint2D {
  double x = 0, y = 0;  // measured
  double X = 0, Y = 0;  // given
  double weightX = 1, weightY = 1;
};

struct AffineFit2D {
  NumericStatus status = NumericStatus::Ok;
  std::array<double, 6> p{};       // a, b, c, d, e, f
  std::array<double, 6> sigma{};   // sqrt(S0^2 Q kk); 0 when S0^2 is 0
  std::vector<double> vX, vY;      // per point, transformed minus given
  int redundancy = 0;              // 2n - 6
  double variance = 0;             // S0^2; 0 when r = 0 or the points fit exactly
  std::array<std::array<double, 6>, 6> q{};

  bool ok() const { return status == NumericStatus::Ok; }
};

AffineFit2D FitAffine2D(std::span<const AffinePoint2D> points);

struct AffineTransformed {
  double X = 0, Y = 0, sigmaX = 0, sigmaY = 0;
};

AffineTransformed TransformAffine2D(const AffineFit2D& fit, double x, double y);

}  // namespace trv
