#include "core/numeric/geometry.h"

#include <cmath>

namespace trv {

double Azimuth(double d1, double d2) {
  if (d1 == 0) return d2 > 0 ? kPi / 2 : 3 * kPi / 2;
  const double t = std::atan(d2 / d1);
  if (d1 < 0) return t + kPi;
  if (d2 < 0) return t + kTwoPi;
  return t;
}

double AngleBetween(double n1, double e1, double n0, double e0, double n2, double e2) {
  double a = Azimuth(n1 - n0, e1 - e0) - Azimuth(n2 - n0, e2 - e0);
  if (a > kPi)
    a -= kTwoPi;
  else if (a < -kPi)
    a += kTwoPi;
  return a;
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// Whole turns are removed with fmod rather than a loop of subtractions, which
// would never end for huge or infinite values.
double NormalizeAngle(double angle) {
  if (angle > kTwoPi) {
    const double r = std::fmod(angle, kTwoPi);
    return r == 0 ? kTwoPi : r;
  }
  if (angle < 0) {
    const double r = std::fmod(angle, kTwoPi);
    return r < 0 ? r + kTwoPi : 0.0;
  }
  return angle;
}

DMS RadToDMS(double angle, bool normalise) {
  double a = angle * kRadToDeg;
  if (a >= 360) a = std::fmod(a, 360.0);
  if (normalise && a < 0) {
    a = std::fmod(a, 360.0);
    a = a < 0 ? a + 360 : 0.0;
  }
  DMS out;
  out.degrees = std::trunc(a);
  const double r = (a - out.degrees) * 60;
  out.minutes = std::trunc(r);
  out.seconds = (r - out.minutes) * 60;
  return out;
}

PowerResult Power(double x, double y) {
  if (!(x > 0)) return {0, NumericStatus::DomainError};
  const double result = std::exp(y * std::log(x));
  if (!std::isfinite(result)) return {0, NumericStatus::NotFinite};
  return {result, NumericStatus::Ok};
}

double Tan(double x) {
  // No double is an odd multiple of pi/2, so the cosine is never exactly zero
  // and the quotient is finite (about 1.6e16 next to pi/2).
  if (!std::isfinite(x)) return 0;
  return std::sin(x) / std::cos(x);
}

double ArcSin(double x) {
  // A value a rounding error past +-1 (a tangent case) is taken as +-1.
  constexpr double kSlack = 1e-12;
  if (x >= 1 && x <= 1 + kSlack) return kPi / 2;
  if (x <= -1 && x >= -1 - kSlack) return -kPi / 2;
  if (!(std::fabs(x) < 1)) return -1;  // no angle: callers test for it
  return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x) { return kPi / 2 - ArcSin(x); }

double ArcTan2(double x, double y) {
  if (x == 0) {
    if (y == 0) return 0;
    return y > 0 ? kPi / 2 : -kPi / 2;
  }
  if (y == 0) return x > 0 ? 0 : kPi;
  const double t = std::atan(std::fabs(y / x));
  if (x > 0) return y > 0 ? t : -t;
  return y > 0 ? kPi - t : t - kPi;
}

}  // namespace trv
