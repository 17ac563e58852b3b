#pragma once
// Radial survey reduction of one observed point: from an instrument station
// of known X (east) and Y (north), oriented by the azimuth of a backsight, a
// point is fixed by its slope distance S and its horizontal angle (clockwise
// from the backsight). With elevations the vertical or zenith angle reading
// (VerticalAngleFromReading) gives the vertical angle v; without, v = 0.
//
//   H = S cos v,  azimuth = backsight + angle,
//   X = Xs + H sin(azimuth),  Y = Ys + H cos(azimuth),
//   Z = elevation + hi - hr + S sin v  [+ c (S / 1000)^2]
//
// The optional curvature and refraction term uses the usual constants for a
// refraction coefficient near 0.14: c = 0.0675 m per km squared, or 0.0206 ft
// per thousand feet squared. It is applied to the slope distance, which for
// the short sights of a radial survey differs from the horizontal one by a
// negligible amount. Lengths in the file's unit, angles in radians.

#include <string>

namespace trv {

struct RadialOptions {
  bool feet = false;                 // the file's unit, for the correction only
  bool elevations = false;
  bool curvatureRefraction = false;
  bool script = false;
  double scale = 0;                  // map scale denominator, with the script
};

struct RadialSetup {
  std::string name;
  double x = 0, y = 0;
  double backsightAzimuth = 0;
  double elevation = 0, instrumentHeight = 0;  // with elevations
};

struct RadialShot {
  std::string name;
  double distance = 0;
  double angle = 0;                   // clockwise from the backsight
  double verticalReading = 0;         // vertical or zenith angle, with elevations
  double reflectorHeight = 0;         // with elevations
  std::string description;
};

struct RadialPoint {
  double x = 0, y = 0, z = 0;         // z only with elevations
};

RadialPoint ReduceRadialShot(const RadialSetup& setup, const RadialShot& shot,
                             const RadialOptions& options);

}  // namespace trv
