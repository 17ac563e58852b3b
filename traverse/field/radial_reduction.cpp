/*
 * Reduces one radial shot to X, Y and, with elevations, Z, by the formulas in the header.
 */
#include "traverse/field/radial_reduction.h"

#include <cmath>

#include "traverse/field/vertical_angle.h"

namespace trv {

RadialPoint ReduceRadialShot(const RadialSetup& setup, const RadialShot& shot,
                             const RadialOptions& options) {
  // Without elevations v is 0, so the horizontal distance equals the slope distance and Z stays 0.
  const double v = options.elevations ? VerticalAngleFromReading(shot.verticalReading) : 0;
  const double horizontal = shot.distance * std::cos(v);
  const double azimuth = setup.backsightAzimuth + shot.angle;
  RadialPoint p;
  p.x = setup.x + horizontal * std::sin(azimuth);
  p.y = setup.y + horizontal * std::cos(azimuth);
  if (options.elevations) {
    p.z = setup.elevation + setup.instrumentHeight - shot.reflectorHeight +
          shot.distance * std::sin(v);
    if (options.curvatureRefraction) {
      // For example, a 500 m sight gives kilo = 0.5 and adds 0.0675 × 0.25 ≈ 0.017 m.
      const double kilo = shot.distance / 1000;
      p.z += (options.feet ? 0.0206 : 0.0675) * kilo * kilo;
    }
  }
  return p;
}

}  // namespace trv
