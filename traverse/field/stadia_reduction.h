#pragma once
// Stadia reduction of one shot from an instrument set-up. The rod interval s
// (or, from three wire readings u, m, l: s = |u - l|, rod reading m, and the
// wire discrepancy |(u - m) - (m - l)|), the horizontal angle h clockwise from
// the backsight and the vertical or zenith angle reading (see
// VerticalAngleFromReading, giving alpha) fix the point:
//
//   D = K s cos^2(alpha) + C cos(alpha)          horizontal distance
//   V = K s sin(alpha) cos(alpha) + C sin(alpha) vertical difference
//   X = X0 + D sin(A), Y = Y0 + D cos(A), A = backsight azimuth + h
//   elevation = (station elevation + hi) + V - r
//
// K is the instrument (stadia interval) factor, usually 100, and C the stadia
// constant (about 0 for internal-focusing telescopes, about 1 ft for older
// external-focusing transits). Stadia is a tenth-of-a-foot method: the
// distance is good to about 1 part in 500. Angles in radians.

#include <string>

namespace trv {

struct StadiaOptions {
  double k = 100;
  double c = 0;
  double maxDiscrepancy = 0.02;  // three-wire shots only
  bool threeWire = false;
  bool script = false;
  double scale = 0;              // map scale denominator, with the script
};

struct StadiaSetup {
  std::string name;
  double x = 0, y = 0, backsightAzimuth = 0;
  double elevation = 0, instrumentHeight = 0;
};

struct StadiaShot {
  std::string name;
  double interval = 0;     // s
  double rodReading = 0;   // r, the middle wire
  double upper = 0, middle = 0, lower = 0;  // three-wire readings as read
  double discrepancy = 0;  // 0 for interval-format shots
  double angle = 0;
  double verticalReading = 0;
  std::string description;
};

struct StadiaPoint {
  double vertical = 0;  // alpha
  double distance = 0;  // D
  double rise = 0;      // V
  double x = 0, y = 0, elevation = 0;
};

StadiaPoint ReduceStadiaShot(const StadiaSetup& setup, const StadiaShot& shot,
                             const StadiaOptions& options);

}  // namespace trv
