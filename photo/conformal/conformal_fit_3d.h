#pragma once
// Three-dimensional conformal (seven-parameter) transformation of measured
// points (x, y, z) into control coordinates (X, Y, Z):
//
//   [X Y Z]' = s M' [x y z]' + [Tx Ty Tz]'
//
// with M the rotation of rotation_3d.h (omega, phi, kappa in radians) and s
// the scale. Fitted by iterated least squares (Gauss-Newton on the
// linearised equations) to horizontal control (an X and a Y equation) and
// vertical control (a Z equation), each weighted by 1/variance of the
// measured coordinate; unknowns in the order omega, phi, kappa, Tx, Ty, Tz, s.
//
// Initial approximations: when at least three control points carry X, Y and
// Z and are not on one line, the closed-form similarity of their centred
// coordinates (singular value decomposition), which holds for any rotation.
// Otherwise omega = phi = 0, kappa and s from the first two horizontal
// points, the translations from them and the first vertical point, refined
// by Newton steps on those seven equations (at most 50; a failure keeps the
// approximations reached and is reported, the iteration goes on).
//
// Reported angles: taken back from the final rotation matrix, phi in
// [-90, 90] degrees, omega and kappa in (-180, 180].
//
// Iteration: at most 10 passes; a pass has converged when |ds| <= 1e-6,
// every angle correction <= 4.8481e-6 rad (about 1") and every translation
// correction <= 0.0001. With redundancy r = 2 nh + nv - 7 >= 1 it also stops
// when S0 changes by less than 0.1 % (S0 = sqrt(sum V^2/variance / r)); with
// r = 0 S0 is taken as 1 during the iteration and reported as 0, and exact
// data (S0 = 0) stops it as converged. A solution that fails or leaves a
// value that is not finite ends it with a status.
//
// Standard deviations (when asked for, and r > 0): S0 sqrt(Q ii) for the
// parameters, S0 sqrt(g' Q g) for a transformed coordinate with g the
// coefficient row of its equation (the full covariance of the parameters).
//
// A numeric kernel: no messages, the caller chooses what to tell the user.

#include <array>
#include <span>
#include <vector>

#include "core/numeric/numeric_status.h"
#include "photo/shared/rotation_3d.h"

namespace trv {

inline constexpr int kConformal3DUnknowns = 7;
inline constexpr int kConformal3DMaxPasses = 10;
inline constexpr int kConformal3DMaxApproximationPasses = 50;

using Conformal3DVector = std::array<double, kConformal3DUnknowns>;

struct Conformal3DParameters {
  RotationAngles angles;
  double tx = 0, ty = 0, tz = 0;
  double scale = 1;
};

struct Conformal3DPoint {
  double x = 0, y = 0, z = 0;                   // measured
  double varX = 1, varY = 1, varZ = 1;          // their variances
  bool horizontal = false, vertical = false;    // kinds of control
  double X = 0, Y = 0, Z = 0;                   // control values
};

// One linearised equation: coefficients by unknown and misclosure
// (control minus transformed).
struct Conformal3DEquation {
  Conformal3DVector coefficients{};
  double misclosure = 0;
};

// What one pass of the iteration solved (kept when asked for).
struct Conformal3DPass {
  std::vector<Conformal3DEquation> equations;
  Conformal3DVector corrections{};
};

enum class Conformal3DEnd { Converged, NotConverged, Diverging };

struct Conformal3DFit {
  // Ok, or why a pass could not be solved (the parameters are then unusable).
  NumericStatus status = NumericStatus::Ok;
  // False when the refinement of the initial approximations failed.
  bool approximationsOk = true;
  Conformal3DParameters parameters;
  Conformal3DEnd end = Conformal3DEnd::Converged;
  int passes = 0;
  int redundancy = 0;
  double s0 = 0;          // reported value (0 when r = 0)
  double previousS0 = 0;  // of the pass before the last (1e30 before the first)
  bool statistics = false;            // standard deviations computed
  Conformal3DVector sigma{};          // in the order of the unknowns
  std::array<Conformal3DVector, kConformal3DUnknowns> q{};  // inverse normal matrix
  bool inverted = false;
  std::vector<Conformal3DPass> trace;

  bool ok() const { return status == NumericStatus::Ok; }
};

struct Conformal3DRequest {
  bool statistics = false;  // standard deviations of parameters and points
  bool keepPasses = false;  // the equations and corrections of every pass, and Q
};

Conformal3DFit FitConformal3D(std::span<const Conformal3DPoint> points,
                              const Conformal3DRequest& request);

struct Transformed3D {
  double X = 0, Y = 0, Z = 0;
  double sigmaX = 0, sigmaY = 0, sigmaZ = 0;  // 0 without statistics
};

Transformed3D TransformConformal3D(const Conformal3DFit& fit, double x, double y, double z);

}  // namespace trv
