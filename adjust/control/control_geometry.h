#pragma once
// The geometry of a station in a control survey's frame: its position as a
// 3D vector, the axes of its horizon, and the Jacobian of the position by
// the station's three adjustment parameters.
//
// Geodetic frame: the position is geocentric (GeodeticToXYZ of latitude,
// longitude and ellipsoidal height); the horizon's axes are the geodetic east,
// north and up (the ellipsoidal normal) at the station. The parameters are
// corrections along those axes in metres, applied as curvilinear steps:
// latitude += dn / (M + h), longitude += de / ((N + h) cos latitude), h += du,
// so that a held latitude, longitude or height stays exactly as given.
//
// Local frame: a Cartesian frame x (east), y (north), z (up) whose x-y plane
// touches a sphere of radius R (6,371 km) at the frame's origin. A station is
// given as a surveyor gives it: x, y its horizontal position, the same all
// along its vertical, and h its height along that vertical. The horizontal
// position is the station's foot F on the sphere, x and y being F's
// orthographic coordinates on the tangent plane (F = (x, y, sqrt(R^2 - x^2 -
// y^2) - R)); the vertical is the sphere's radius through F, so the station
// lies at C + (R + h) / R (F - C), C = (0, 0, -R) the sphere's centre. Its
// vertical is thus the frame's turned by the earth-curvature angle
// asin(sqrt(x^2 + y^2) / R). Horizon axes and latitudes are those of the
// sphere with its north pole on the frame's y axis, a quarter circumference
// north of the origin (so "north" at every station lies in the plane through
// the station, the sphere's centre and that pole). The parameters are
// corrections of x, y and h themselves. Undefined where x^2 + y^2 >= R^2.
//
// The horizon of the instrument (observation frame) is the station's turned
// by the deflection of the vertical: astronomic latitude = latitude + xi,
// astronomic longitude = longitude + eta / cos(latitude); east = pole x up,
// north = up x east. The axes' derivatives by the position are exact for the
// sphere and the ellipsoid (via dlatitude = n.dP / (M + h), dlongitude =
// e.dP / ((N + h) cos latitude)). Undefined at the poles (cos latitude = 0).

#include <array>

#include "adjust/control/control_network.h"

namespace trv {

using Vec3 = std::array<double, 3>;

inline double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Vec3 Plus(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 Times(double s, const Vec3& a) { return {s * a[0], s * a[1], s * a[2]}; }

struct Horizon {
  Vec3 east{}, north{}, up{};
  double latitude = 0, longitude = 0;
};

struct StationGeometry {
  Vec3 position{};
  Horizon geodetic;     // of the normal
  Horizon astronomic;   // of the instrument (deflections applied)
  double meridianRadius = 0, primeRadius = 0;  // M + h and N + h
  double deflectionEta = 0;
  Matrix33 jacobian{};  // dP / dq: row = position component, column = parameter
  bool usable = true;   // false off the frame (a pole; x^2 + y^2 beyond the sphere)
};

StationGeometry GeometryOf(const ControlFrame& frame, const ControlStation& s);

// Adds the corrections (the station's three parameters) to its coordinates.
void ApplyStationCorrection(const ControlFrame& frame, ControlStation& s, const Vec3& dq);

// The gradient of a quantity by the station's parameters from its gradient
// by the position: J' g.
Vec3 ParameterGradient(const StationGeometry& g, const Vec3& byPosition);

// The derivative of the station's up vector (normal) along a position step:
// du = n (n.dP) / (M + h) + e (e.dP) / (N + h); returns d(a.u)/dP for a.
Vec3 NormalTurn(const StationGeometry& g, const Vec3& a);

// The position in the frame of a geodetic position (Geodetic frame) or of x,
// y, h (Local frame: in the sphere's own geocentric axes, X from the centre
// through the origin, Y along x, Z along y), and back; the inverse fails
// (false) off the frame.
Vec3 FramePosition(const ControlFrame& frame, const ControlStation& s);
bool SetFromGeocentric(const ControlFrame& frame, const Vec3& p, ControlStation& s);

// Ellipsoidal height of the station (height above the sphere in a local frame).
inline double EllipsoidalHeight(const ControlStation& s) { return s.height; }

}  // namespace trv
