#include "photo/orientation/affine_fit_2d.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/normals.h"

namespace trv {

namespace {

constexpr std::size_t kParameters = 6;
// Residuals below this part of the coordinates are left by rounding alone
// (double precision gives about 1e-16; the solution loses a few digits).
constexpr double kRoundingLevel = 1e-9;

// sum over rows i, j of the three-element row a and the 3 x 3 block of Q
// that starts at parameter `first`.
double BlockForm(const AffineFit2D& fit, std::size_t first, double x, double y) {
  const double a[3] = {x, y, 1};
  double sum = 0;
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) sum += a[i] * fit.q[first + i][first + j] * a[j];
  return std::max(sum, 0.0);
}

}  // namespace

AffineFit2D FitAffine2D(std::span<const AffinePoint2D> points) {
  AffineFit2D fit;
  fit.redundancy = 2 * static_cast<int>(points.size()) - 6;
  if (fit.redundancy < 0) {
    fit.status = NumericStatus::WrongSize;
    return fit;
  }
  NormalEquations normals;
  normals.InitNormals(kParameters);
  normals.InitCoefficients(kParameters);
  for (const AffinePoint2D& p : points) {
    for (std::size_t i = 1; i <= kParameters; ++i) normals.Coefficient(i) = 0;
    normals.Coefficient(1) = p.x;
    normals.Coefficient(2) = p.y;
    normals.Coefficient(3) = 1;
    normals.AddObservation(kParameters, p.X, p.weightX);
    for (std::size_t i = 1; i <= kParameters; ++i) normals.Coefficient(i) = 0;
    normals.Coefficient(4) = p.x;
    normals.Coefficient(5) = p.y;
    normals.Coefficient(6) = 1;
    normals.AddObservation(kParameters, p.Y, p.weightY);
  }
  fit.status = normals.CholeskySolve(kParameters);
  if (!fit.ok()) return fit;
  for (std::size_t i = 0; i < kParameters; ++i) fit.p[i] = normals.Vector(i + 1);
  fit.status = normals.InvertNormals(kParameters);
  if (!fit.ok()) return fit;
  for (std::size_t i = 0; i < kParameters; ++i)
    for (std::size_t j = 0; j < kParameters; ++j) fit.q[i][j] = normals.Normal(i + 1, j + 1);
  double sum = 0, largestV = 0, largestXY = 0;
  for (const AffinePoint2D& p : points) {
    const AffineTransformed t = TransformAffine2D(fit, p.x, p.y);
    fit.vX.push_back(t.X - p.X);
    fit.vY.push_back(t.Y - p.Y);
    sum += fit.vX.back() * fit.vX.back() * p.weightX + fit.vY.back() * fit.vY.back() * p.weightY;
    largestV = std::max({largestV, std::fabs(fit.vX.back()), std::fabs(fit.vY.back())});
    largestXY = std::max({largestXY, std::fabs(p.X), std::fabs(p.Y)});
  }
  if (fit.redundancy > 0 && largestV > kRoundingLevel * largestXY) {
    fit.variance = sum / fit.redundancy;
    for (std::size_t i = 0; i < kParameters; ++i)
      fit.sigma[i] = std::sqrt(std::max(fit.q[i][i], 0.0) * fit.variance);
  }
  for (double value : fit.p)
    if (!std::isfinite(value)) fit.status = NumericStatus::NotFinite;
  return fit;
}

AffineTransformed TransformAffine2D(const AffineFit2D& fit, double x, double y) {
  const auto& p = fit.p;
  AffineTransformed t{p[0] * x + p[1] * y + p[2], p[3] * x + p[4] * y + p[5], 0, 0};
  if (fit.redundancy > 0) {
    t.sigmaX = std::sqrt(fit.variance * BlockForm(fit, 0, x, y));
    t.sigmaY = std::sqrt(fit.variance * BlockForm(fit, 3, x, y));
  }
  return t;
}

}  // namespace trv
