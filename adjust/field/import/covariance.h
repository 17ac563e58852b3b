#pragma once
// 3 x 3 covariance matrices as the field file writes them: the upper
// triangle by rows, xx xy xz yy yz zz.

#include <array>

namespace trv {

using Covariance6 = std::array<double, 6>;

// The covariance from three standard deviations and the correlation
// coefficients of xy, xz and yz.
Covariance6 CovarianceOf(double sx, double sy, double sz, double rxy, double rxz, double ryz);

// True when a Cholesky factorisation succeeds with every pivot above 1e-12
// times its diagonal element, as the field file's reader demands.
bool IsPositiveDefinite(const Covariance6& c);

// T C T' for the axis change t (rows: the new axes in the old ones).
Covariance6 Rotated(const Covariance6& c, const double (&t)[3][3]);

}  // namespace trv
