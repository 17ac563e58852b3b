/*
 * Computes the per-station geometry of a control frame, converts stations to and from frame
 * positions, and applies parameter corrections. GeometryOf is evaluated from the station's current
 * coordinates, so it must be called again after ApplyStationCorrection moves a station.
 * ParameterGradient and NormalTurn read the Jacobian, horizon and radii it stores. The geodetic
 * frame goes through the ellipsoid conversions; the local frame goes through the sphere with X
 * from its centre through the origin.
 */
#include "adjust/control/control_geometry.h"

#include <cmath>

#include "geodesy/geodetic/ellipsoid_geometry.h"

namespace trv {

namespace {

Horizon HorizonAt(double latitude, double longitude) {
  const double sp = std::sin(latitude), cp = std::cos(latitude);
  const double sl = std::sin(longitude), cl = std::cos(longitude);
  Horizon h;
  h.latitude = latitude;
  h.longitude = longitude;
  // At latitude 0 and longitude 0 these give east (0, 1, 0), north (0, 0, 1) and up (1, 0, 0).
  h.east = {-sl, cl, 0};
  h.north = {-sp * cl, -sp * sl, cp};
  h.up = {cp * cl, cp * sl, sp};
  return h;
}

// The local frame as a sphere's geocentric system: X from the centre through
// the origin, Y along the frame's x, Z along its y (toward the pole). The
// station's foot on the sphere is (X0, x, y) with X0 = sqrt(R^2 - x^2 - y^2);
// the station lies (R + h) / R times as far out.
double FootX(const ControlFrame& f, const ControlStation& s) {
  const double r = f.sphereRadius;
  // The clamp keeps a point beyond the sphere's rim from producing NaN: its foot gets X0 = 0.
  return std::sqrt(std::fmax(r * r - s.x * s.x - s.y * s.y, 0.0));
}

}  // namespace

Vec3 FramePosition(const ControlFrame& frame, const ControlStation& s) {
  if (frame.kind == ControlFrameKind::Geodetic) {
    const GeocentricPosition p = GeodeticToXYZ(frame.ellipsoid, {s.latitude, s.longitude, s.height});
    return {p.x, p.y, p.z};
  }
  // The foot is scaled out from the centre by (R + h) / R, so h = 0 lies on the sphere.
  const double out = (frame.sphereRadius + s.height) / frame.sphereRadius;
  return {out * FootX(frame, s), out * s.x, out * s.y};
}

bool SetFromGeocentric(const ControlFrame& frame, const Vec3& p, ControlStation& s) {
  if (frame.kind == ControlFrameKind::Geodetic) {
    const GeodeticConversion g = XYZToGeodetic(frame.ellipsoid, {p[0], p[1], p[2]});
    if (g.status != NumericStatus::Ok) return false;
    s.latitude = g.position.latitude;
    s.longitude = g.position.longitude;
    s.height = g.position.height;
    return true;
  }
  const double r = std::sqrt(Dot(p, p));
  // The inverse fails in the half-space X <= 0 and at the centre; the negated tests also reject
  // NaN.
  if (!(p[0] > 0) || !(r > 0)) return false;
  // Scaling p back to the sphere's surface gives the foot, whose Y and Z are x and y.
  s.x = p[1] * frame.sphereRadius / r;
  s.y = p[2] * frame.sphereRadius / r;
  s.height = r - frame.sphereRadius;
  return true;
}

StationGeometry GeometryOf(const ControlFrame& frame, const ControlStation& s) {
  StationGeometry g;
  if (frame.kind == ControlFrameKind::Geodetic) {
    g.position = FramePosition(frame, s);
    g.geodetic = HorizonAt(s.latitude, s.longitude);
    // Both radii are taken at the station's height, as the curvilinear steps in
    // ApplyStationCorrection need.
    g.meridianRadius = frame.ellipsoid.meridianRadius(s.latitude) + s.height;
    g.primeRadius = frame.ellipsoid.primeVerticalRadius(s.latitude) + s.height;
    // The parameters are metric steps along east, north and up, so the Jacobian's columns are
    // those axes.
    for (int r = 0; r < 3; ++r)
      g.jacobian[r] = {g.geodetic.east[r], g.geodetic.north[r], g.geodetic.up[r]};
  } else {
    const double r = frame.sphereRadius, out = (r + s.height) / r;
    const double x0 = r * r - s.x * s.x - s.y * s.y;
    // Usable is first set from the unclamped x0 and is later combined with the pole and finiteness
    // tests.
    g.usable = x0 > 0;
    const double foot = std::sqrt(std::fmax(x0, 0.0));
    g.position = {out * foot, out * s.x, out * s.y};
    // The sphere latitude is asin(y / R), so y = R (a quarter circle north) is its pole.
    g.geodetic = HorizonAt(std::asin(s.y / r), std::atan2(s.x, foot));
    g.meridianRadius = g.primeRadius = r + s.height;
    // dP/dx and dP/dy move the foot and scale it out; dP/dh is the vertical.
    g.jacobian = {{{-out * s.x / foot, -out * s.y / foot, foot / r},
                   {out, 0, s.x / r},
                   {0, out, s.y / r}}};
  }
  const double cp = std::cos(g.geodetic.latitude);
  // Geometry at a pole or with a non-finite position is flagged rather than used.
  g.usable = g.usable && std::fabs(cp) > 1e-12 && std::isfinite(g.position[0]);
  g.deflectionEta = s.eta;
  // Zero deflection copies the geodetic horizon; otherwise eta is turned into a longitude offset
  // by dividing by cos latitude.
  g.astronomic = (s.xi == 0 && s.eta == 0)
                     ? g.geodetic
                     : HorizonAt(g.geodetic.latitude + s.xi, g.geodetic.longitude + s.eta / cp);
  return g;
}

void ApplyStationCorrection(const ControlFrame& frame, ControlStation& s, const Vec3& dq) {
  if (frame.kind == ControlFrameKind::Geodetic) {
    const double m = frame.ellipsoid.meridianRadius(s.latitude) + s.height;
    const double n = frame.ellipsoid.primeVerticalRadius(s.latitude) + s.height;
    // Both radii and the cosine use the latitude from before the step. As a worked case, a 1 m
    // east step at latitude 60 degrees, with N + h about 6.39e6 m, moves the longitude by 1 /
    // 3.19e6, about 3.1e-7 rad.
    s.longitude += dq[0] / (n * std::cos(s.latitude));
    s.latitude += dq[1] / m;
    s.height += dq[2];
  } else {
    s.x += dq[0];
    s.y += dq[1];
    s.height += dq[2];
  }
}

Vec3 ParameterGradient(const StationGeometry& g, const Vec3& byPosition) {
  Vec3 out{};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c] += g.jacobian[r][c] * byPosition[r];
  return out;
}

Vec3 NormalTurn(const StationGeometry& g, const Vec3& a) {
  const Vec3& n = g.geodetic.north;
  const Vec3& e = g.geodetic.east;
  // A position step turns the normal only through its north and east parts, each divided by its
  // radius of curvature.
  return Plus(Times(Dot(a, n) / g.meridianRadius, n), Times(Dot(a, e) / g.primeRadius, e));
}

}  // namespace trv
