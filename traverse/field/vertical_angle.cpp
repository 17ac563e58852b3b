#include "traverse/field/vertical_angle.h"

#include <cmath>
#include <numbers>

namespace trv {

double VerticalAngleFromReading(double reading) {
  const double degree = std::numbers::pi / 180;
  const double magnitude = std::fabs(reading);
  if (magnitude > 45 * degree && magnitude < 135 * degree) return 90 * degree - reading;
  if (magnitude > 225 * degree && magnitude < 315 * degree)
    return reading > 0 ? reading - 270 * degree : reading + 270 * degree;
  return reading;
}

}  // namespace trv
