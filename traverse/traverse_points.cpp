/*
 * Turns a run's balanced stations into exchange points named "1" upward, with northing from y and
 * easting from x; a polygon's repeated last station is dropped.
 */
#include "traverse/traverse_points.h"

#include <algorithm>
#include <string>

namespace trv {

std::vector<ExchangePoint> TraversePoints(const TraverseRun& run) {
  size_t count = std::min(run.x.size(), run.y.size());
  if (run.polygon && count > 1) --count;
  std::vector<ExchangePoint> points;
  for (size_t i = 0; i < count; ++i) {
    ExchangePoint p;
    p.name = std::to_string(i + 1);
    p.northing = run.y[i];
    p.easting = run.x[i];
    points.push_back(std::move(p));
  }
  return points;
}

}  // namespace trv
