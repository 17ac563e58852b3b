/*
 * Reduces one stadia shot to horizontal distance, rise, X, Y and elevation from the rod interval
 * and the vertical reading.
 */
#include "traverse/field/stadia_reduction.h"

#include <cmath>

#include "traverse/field/vertical_angle.h"

namespace trv {

StadiaPoint ReduceStadiaShot(const StadiaSetup& setup, const StadiaShot& shot,
                             const StadiaOptions& options) {
  StadiaPoint p;
  p.vertical = VerticalAngleFromReading(shot.verticalReading);
  const double cosA = std::cos(p.vertical);
  const double sinA = std::sin(p.vertical);
  // The stadia formulas with factor k and constant c; for example k = 100, interval 1.25 and a
  // level sight give 125 + c.
  p.distance = options.k * shot.interval * cosA * cosA + options.c * cosA;
  p.rise = options.k * shot.interval * sinA * cosA + options.c * sinA;
  const double azimuth = setup.backsightAzimuth + shot.angle;
  p.x = setup.x + p.distance * std::sin(azimuth);
  p.y = setup.y + p.distance * std::cos(azimuth);
  // The rod reading is subtracted here as the reflector height is in the radial reduction.
  p.elevation = setup.elevation + setup.instrumentHeight + p.rise - shot.rodReading;
  return p;
}

}  // namespace trv
