#include "photo/shared/rotation_3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trv {

RotationMatrix3 RotationFromAngles(const RotationAngles& a) {
  const double sw = std::sin(a.omega), cw = std::cos(a.omega);
  const double sp = std::sin(a.phi), cp = std::cos(a.phi);
  const double sk = std::sin(a.kappa), ck = std::cos(a.kappa);
  RotationMatrix3 m;
  m[0] = {cp * ck, sw * sp * ck + cw * sk, sw * sk - cw * sp * ck};
  m[1] = {-cp * sk, -sw * sp * sk + cw * ck, cw * sp * sk + sw * ck};
  m[2] = {sp, -sw * cp, cw * cp};
  return m;
}

namespace {

// atan2 into (-pi, pi]: a signed zero numerator may give -pi.
double HalfOpenAtan2(double y, double x) {
  const double a = std::atan2(y, x);
  return a == -std::numbers::pi ? std::numbers::pi : a;
}

}  // namespace

RotationAngles AnglesFromRotation(const RotationMatrix3& m) {
  RotationAngles a;
  a.phi = std::asin(std::clamp(m[2][0], -1.0, 1.0));
  const double cosPhi = std::hypot(m[2][1], m[2][2]);
  if (cosPhi > 1e-12) {
    a.omega = HalfOpenAtan2(-m[2][1], m[2][2]);
    a.kappa = HalfOpenAtan2(-m[1][0], m[0][0]);
  } else {  // m12 = sin kappa, m22 = cos kappa once omega is 0
    a.omega = 0;
    a.kappa = HalfOpenAtan2(m[0][1], m[1][1]);
  }
  return a;
}

}  // namespace trv
