#pragma once
// Plane geometry and guarded trigonometry. Angles are radians; azimuths are
// clockwise from north (the "d1" or north-type axis) towards east (the "d2"
// or east-type axis).

#include <numbers>

#include "core/numeric/numeric_status.h"

namespace trv {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kDegToRad = 0.017453292519943295;  // pi/180
inline constexpr double kRadToDeg = 57.29577951308232;     // 180/pi

// Azimuth of the line with north difference d1 and east difference d2, in
// [0, 2pi); 3pi/2 for a line of zero length.
double Azimuth(double d1, double d2);

// Azimuth(P1 - P0) - Azimuth(P2 - P0) within [-pi, pi]; points given as
// (north-type, east-type) pairs.
double AngleBetween(double n1, double e1, double n0, double e0, double n2, double e2);

// Distance between (x1, y1) and (x2, y2).
double Distance(double x1, double y1, double x2, double y2);

// The angle brought into [0, 2pi] by whole turns; a non-finite angle stays
// non-finite.
double NormalizeAngle(double angle);

// Degrees, minutes, seconds of an angle, each carrying the angle's sign.
struct DMS {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
};
// Reduces angles of 360 degrees or more; normalise also brings negative angles
// into 0..360. D and M are whole numbers.
DMS RadToDMS(double angle, bool normalise);

// x^y as exp(y ln x), for x > 0. A base at or below zero (or NaN) lies
// outside the logarithm's domain: DomainError; a result that overflows or is
// NaN: NotFinite. Either failure yields the value 0, with which the caller
// goes on once it has told the user.
struct PowerResult {
  double value = 0;
  NumericStatus status = NumericStatus::Ok;
};
PowerResult Power(double x, double y);

// sin x / cos x (finite for every finite x); 0 for a non-finite x.
double Tan(double x);

// Arc sine; |x| within 1e-12 past 1 counts as +-1; beyond that -1 (a marker
// callers test, not an angle).
double ArcSin(double x);
// pi/2 - ArcSin(x): pi for -1, 0 for 1, pi/2 + 1 beyond +-1 (a marker).
double ArcCos(double x);

// Direction of the point (x, y) in (-pi, pi]. Note the order: x first.
double ArcTan2(double x, double y);

}  // namespace trv
