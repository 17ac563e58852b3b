#include "geodesy/geodetic/hemisphere.h"

#include <cmath>

#include "core/text/format.h"

namespace trv {

std::string HemisphereSuffix(double angle, int decimals, const char* positive,
                             const char* negative) {
  if (FormatDMS(0, decimals, false, std::abs(angle)) == FormatDMS(0, decimals, false, 0.0))
    return {};
  return std::string(" ") + (angle < 0 ? negative : positive);
}

}  // namespace trv
