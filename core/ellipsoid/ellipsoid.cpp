#include "core/ellipsoid/ellipsoid.h"

#include <cmath>

namespace trv {

Ellipsoid Ellipsoid::FromFlattening(double a, double f) {
  Ellipsoid e;
  e.a_ = a;
  e.f_ = f;
  e.b_ = (1.0 - f) * a;
  e.e2_ = 2.0 * f - f * f;
  e.ep2_ = (a / e.b_) * (a / e.b_) - 1.0;
  return e;
}

Ellipsoid Ellipsoid::FromAxes(double a, double b) {
  Ellipsoid e;
  e.a_ = a;
  e.b_ = b;
  e.f_ = 1.0 - b / a;
  e.e2_ = 1.0 - (b / a) * (b / a);
  e.ep2_ = (a / b) * (a / b) - 1.0;
  return e;
}

double Ellipsoid::meridianRadius(double latitude) const {
  const double s = std::sin(latitude);
  return a_ * (1.0 - e2_) / std::pow(1.0 - e2_ * s * s, 1.5);
}

double Ellipsoid::primeVerticalRadius(double latitude) const {
  const double s = std::sin(latitude);
  return a_ / std::sqrt(1.0 - e2_ * s * s);
}

double Ellipsoid::meanRadius(double latitude) const {
  return std::sqrt(meridianRadius(latitude) * primeVerticalRadius(latitude));
}

double Ellipsoid::normalSectionRadius(double latitude, double azimuth) const {
  const double m = meridianRadius(latitude), n = primeVerticalRadius(latitude);
  const double c = std::cos(azimuth), s = std::sin(azimuth);
  return m * n / (n * c * c + m * s * s);
}

bool Ellipsoid::usable() const { return a_ > 0 && b_ > 0 && std::isfinite(ep2_); }

}  // namespace trv
