/*
 * Formats a distance as a route station. RoundFixed gives the rounded magnitude's whole and
 * fraction digits, and the whole digits are zero-padded and split before their last 2 (English) or
 * 3 (metric). A sign is added only when the rounded value is nonzero.
 */
#include "curves/station_text.h"

#include <algorithm>
#include <cmath>

#include "core/text/decimal_rounding.h"
#include "core/text/format.h"

namespace trv {

std::string StationText(double distance, int decimals, StationUnits units) {
  if (!std::isfinite(distance)) return Str(distance, 0, decimals);
  const detail::FixedDigits digits = detail::RoundFixed(std::fabs(distance), decimals);
  const std::size_t station = units == StationUnits::Metric ? 3 : 2;  // digits after "+"
  std::string whole = digits.whole;
  // Padding example: 5.25 in English units becomes "005", giving "0+05.25".
  if (whole.size() < station + 1) whole.insert(0, station + 1 - whole.size(), '0');
  std::string stations = whole.substr(0, whole.size() - station);
  stations.erase(0, std::min(stations.find_first_not_of('0'), stations.size() - 1));
  std::string text = stations + "+" + whole.substr(whole.size() - station);
  if (decimals > 0) text += "." + digits.fraction;
  return (distance < 0 && !digits.isZero() ? "-" : "") + text;
}

}  // namespace trv
