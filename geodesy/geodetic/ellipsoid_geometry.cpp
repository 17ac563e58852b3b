/*
 * Holds stateless functions of one Ellipsoid passed in by the caller. They convert between
 * geodetic and geocentric coordinates, rotate differences into a station's horizon, and solve the
 * geodesic inverse and direct problems by Vincenty's iteration. Failure is reported in a
 * NumericStatus field with the other fields left at their defaults. Returned longitudes and
 * azimuths pass through LongitudeInRange and AzimuthInRange.
 */
#include "geodesy/geodetic/ellipsoid_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trv {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kToLatitudePasses = 20;
constexpr int kGeodesicPasses = 200;
constexpr double kGeodesicTolerance = 5e-14;

}  // namespace

double LongitudeInRange(double angle) {
  // remainder gives [-pi, pi]; -pi itself is moved to +pi. For example, remainder(-pi, 2pi) rounds
  // the quotient -0.5 to 0 and yields -pi, which becomes pi.
  const double r = std::remainder(angle, 2 * kPi);
  return r <= -kPi ? r + 2 * kPi : r;
}

double AzimuthInRange(double angle) {
  const double r = std::fmod(angle, 2 * kPi);
  const double turned = r < 0 ? r + 2 * kPi : r;
  // For example, -1e-20 plus 2pi rounds to exactly 2pi, which would fall outside [0, 2pi), so 0 is
  // returned.
  return turned < 2 * kPi ? turned : 0;  // a tiny negative angle rounds up to a full turn
}

GeocentricPosition GeodeticToXYZ(const Ellipsoid& e, const GeodeticPosition& p) {
  const double n = e.primeVerticalRadius(p.latitude);
  // c is the distance from the polar axis.
  const double c = (n + p.height) * std::cos(p.latitude);
  return {c * std::cos(p.longitude), c * std::sin(p.longitude),
          (n * (1 - e.e2()) + p.height) * std::sin(p.latitude)};
}

GeodeticConversion XYZToGeodetic(const Ellipsoid& e, const GeocentricPosition& g) {
  GeodeticConversion r;
  const double p = std::hypot(g.x, g.y);
  // hypot of very large components can overflow to infinity, which is caught here with NaN input.
  if (!std::isfinite(p) || !std::isfinite(g.z)) {
    r.status = NumericStatus::NotFinite;
    return r;
  }
  if (p == 0) {
    // On the polar axis the iteration divides by p; the answer is plain.
    if (g.z == 0) {
      r.status = NumericStatus::DomainError;
      return r;
    }
    // For example, Z = b gives latitude 90 deg and h = 0.
    r.position = {std::copysign(kPi / 2, g.z), 0, std::abs(g.z) - e.b()};
    return r;
  }
  const double e2 = e.e2();
  // This start is exact for a point on the ellipsoid (h = 0), so surface points begin at the
  // answer.
  double t = g.z / ((1 - e2) * p);
  bool converged = false;
  for (int pass = 0; pass < kToLatitudePasses && !converged; ++pass) {
    const double next = g.z / (p - e.a() * e2 / std::sqrt(1 + (1 - e2) * t * t));
    // A non-finite step leaves converged false and ends as NotConverged.
    if (!std::isfinite(next)) break;
    // Relative near the pole, where one unit in the last place of tan exceeds 1e-13.
    converged = std::abs(next - t) <= 1e-13 * std::max(1.0, std::abs(t));
    t = next;
  }
  if (!converged) {
    r.status = NumericStatus::NotConverged;
    return r;
  }
  const double lat = std::atan(t);
  const double n = e.primeVerticalRadius(lat);
  const double h = std::abs(lat) <= kPi / 4 ? p / std::cos(lat) - n
                                             : g.z / std::sin(lat) - n * (1 - e2);
  // atan2 keeps the longitude in (-pi, pi] and settles the quadrant from the signs of x and y.
  r.position = {lat, std::atan2(g.y, g.x), h};
  return r;
}

LocalVector XYZToLocal(double lat, double lon, const GeocentricPosition& d) {
  // The rows are north, east and up in geocentric axes; LocalToXYZ applies the transpose, which
  // undoes this rotation because the matrix is orthonormal.
  const double sf = std::sin(lat), cf = std::cos(lat), sl = std::sin(lon), cl = std::cos(lon);
  return {-sf * cl * d.x - sf * sl * d.y + cf * d.z, -sl * d.x + cl * d.y,
          cf * cl * d.x + cf * sl * d.y + sf * d.z};
}

GeocentricPosition LocalToXYZ(double lat, double lon, const LocalVector& d) {
  const double sf = std::sin(lat), cf = std::cos(lat), sl = std::sin(lon), cl = std::cos(lon);
  return {-sf * cl * d.north - sl * d.east + cf * cl * d.up,
          -sf * sl * d.north + cl * d.east + cf * sl * d.up, cf * d.north + sf * d.up};
}

GeodesicLine GeodeticInverse(const Ellipsoid& e, double lat1, double lon1, double lat2,
                             double lon2) {
  GeodesicLine line;
  const double f = e.f(), r = 1 - f;
  const double lambda = LongitudeInRange(lon2 - lon1);
  // Reduced latitudes: tan U = (1 - f) tan(latitude).
  double tu1 = r * std::tan(lat1), tu2 = r * std::tan(lat2);
  const double cu1 = 1 / std::sqrt(tu1 * tu1 + 1), su1 = cu1 * tu1;
  const double cu2 = 1 / std::sqrt(tu2 * tu2 + 1);
  const double s = cu1 * cu2;
  const double baz = s * tu2, faz = baz * tu1;
  double x = lambda;
  double sx = 0, cx = 0, sy = 0, cy = 0, y = 0, c2a = 0, cz = 0, ee = 0;
  bool converged = false;
  for (int pass = 0; pass < kGeodesicPasses && !converged; ++pass) {
    sx = std::sin(x);
    cx = std::cos(x);
    tu1 = cu2 * sx;
    tu2 = baz - su1 * cu2 * cx;
    sy = std::hypot(tu1, tu2);
    // A zero sine of the arc means the points coincide: distance and forward azimuth keep their
    // defaults of 0, and the back azimuth is pi.
    if (sy == 0) {
      // The same position (or poles): no line, no direction of its own.
      line.backAzimuth = kPi;
      return line;
    }
    cy = s * cx + faz;
    y = std::atan2(sy, cy);
    const double sa = s * sx / sy;
    c2a = 1 - sa * sa;
    cz = 2 * faz;
    // c2a is 0 for a line along the equator; the guard keeps the division from running.
    if (c2a > 0) cz = cy - cz / c2a;
    ee = 2 * cz * cz - 1;
    const double c = ((4 - 3 * c2a) * f + 4) * c2a * f / 16;
    const double d = x;
    x = (1 - c) * ((ee * cy * c + cz) * sy * c + y) * sa * f + lambda;
    if (!std::isfinite(x)) break;
    // A non-finite step breaks out with converged false, giving NotConverged rather than a NaN
    // distance.
    converged = std::abs(d - x) < kGeodesicTolerance;
  }
  if (!converged) {
    line.status = NumericStatus::NotConverged;
    return line;
  }
  line.forwardAzimuth = AzimuthInRange(std::atan2(tu1, tu2));
  line.backAzimuth = AzimuthInRange(std::atan2(cu1 * sx, baz * cx - su1 * cu2) + kPi);
  double xx = std::sqrt((1 / (r * r) - 1) * c2a + 1) + 1;
  xx = (xx - 2) / xx;
  const double cc = (xx * xx / 4 + 1) / (1 - xx);
  const double dd = (0.375 * xx * xx - 1) * xx;
  const double ss = 1 - 2 * ee;
  line.distance =
      ((((4 * sy * sy - 3) * ss * cz * dd / 6 - ee * cy) * dd / 4 + cz) * sy * dd + y) * cc *
      e.a() * r;
  return line;
}

GeodesicEnd GeodeticDirect(const Ellipsoid& e, double lat1, double lon1, double azimuth,
                           double distance) {
  GeodesicEnd end;
  const double f = e.f(), r = 1 - f;
  double tu = r * std::tan(lat1);
  const double sf = std::sin(azimuth), cf = std::cos(azimuth);
  // baz first holds twice the arc from the line's equator crossing to the start; it is 0 for a
  // start due east or west (cos azimuth 0).
  double baz = cf != 0 ? 2 * std::atan2(tu, cf) : 0;
  const double cu = 1 / std::sqrt(tu * tu + 1), su = tu * cu;
  const double sa = cu * sf, c2a = 1 - sa * sa;
  double x = std::sqrt((1 / (r * r) - 1) * c2a + 1) + 1;
  x = (x - 2) / x;
  double c = (x * x / 4 + 1) / (1 - x);
  const double d = (0.375 * x * x - 1) * x;
  // tu is reused as the first estimate of the arc on the auxiliary sphere: the distance over b
  // times the series factor c, since r * a = b.
  tu = distance / (r * e.a() * c);
  double y = tu, sy = 0, cy = 0, cz = 0, ee = 0;
  bool converged = false;
  for (int pass = 0; pass < kGeodesicPasses && !converged; ++pass) {
    sy = std::sin(y);
    cy = std::cos(y);
    cz = std::cos(baz + y);
    ee = 2 * cz * cz - 1;
    const double c0 = y;
    y = (((4 * sy * sy - 3) * (2 * ee - 1) * cz * d / 6 + ee * cy) * d / 4 - cz) * sy * d + tu;
    if (!std::isfinite(y)) break;
    converged = std::abs(y - c0) < kGeodesicTolerance;
  }
  if (!converged) {
    end.status = NumericStatus::NotConverged;
    return end;
  }
  // baz is reused for a term of the end point's latitude and back azimuth.
  baz = cu * cy * cf - su * sy;
  end.latitude = std::atan2(su * cy + cu * sy * cf, r * std::hypot(sa, baz));
  x = std::atan2(sy * sf, cu * cy - su * sy * cf);
  c = ((4 - 3 * c2a) * f + 4) * c2a * f / 16;
  end.longitude =
      LongitudeInRange(lon1 + x - (1 - c) * ((ee * cy * c + cz) * sy * c + y) * sa * f);
  end.backAzimuth = AzimuthInRange(std::atan2(sa, baz) + kPi);
  return end;
}

double MarkToEllipsoid(const Ellipsoid& e, double chord, double h1, double h2, double azimuth,
                       double lat1) {
  const double c2 = std::cos(lat1) * std::cos(lat1);
  const double v2 = 1 + e.ep2() * c2;
  // The normal-section radius along this azimuth, written inline.
  const double radius = (e.a() * e.a() / e.b()) / std::sqrt(v2) /
                        (1 + e.ep2() * c2 * std::cos(azimuth) * std::cos(azimuth));
  const double dh = h2 - h1;
  // The same formula as the reduction by elevations with B = h1 and J = h2. The result is NaN when
  // |h2 - h1| exceeds the chord, or when k exceeds 2 * radius.
  const double k = std::sqrt((chord * chord - dh * dh) / ((1 + h1 / radius) * (1 + h2 / radius)));
  return 2 * radius * std::asin(k / (2 * radius));
}

}  // namespace trv
