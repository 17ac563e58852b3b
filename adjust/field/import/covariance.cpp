#include "adjust/field/import/covariance.h"

#include <cmath>

namespace trv {

namespace {

using Matrix = double[3][3];

void Full(const Covariance6& c, Matrix& m) {
  const int order[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
  for (int k = 0; k < 6; ++k) m[order[k][0]][order[k][1]] = m[order[k][1]][order[k][0]] = c[k];
}

}  // namespace

Covariance6 CovarianceOf(double sx, double sy, double sz, double rxy, double rxz, double ryz) {
  return {sx * sx, rxy * sx * sy, rxz * sx * sz, sy * sy, ryz * sy * sz, sz * sz};
}

bool IsPositiveDefinite(const Covariance6& c) {
  Matrix a;
  Full(c, a);
  double l[3][3] = {};
  for (int j = 0; j < 3; ++j) {
    double d = a[j][j];
    for (int k = 0; k < j; ++k) d -= l[j][k] * l[j][k];
    if (!(d > 1e-12 * a[j][j]) || !std::isfinite(d)) return false;
    l[j][j] = std::sqrt(d);
    for (int i = j + 1; i < 3; ++i) {
      double s = a[i][j];
      for (int k = 0; k < j; ++k) s -= l[i][k] * l[j][k];
      l[i][j] = s / l[j][j];
    }
  }
  return true;
}

Covariance6 Rotated(const Covariance6& c, const double (&t)[3][3]) {
  Matrix a, r = {};
  Full(c, a);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int m = 0; m < 3; ++m) r[i][j] += t[i][k] * a[k][m] * t[j][m];
  return {r[0][0], r[0][1], r[0][2], r[1][1], r[1][2], r[2][2]};
}

}  // namespace trv
