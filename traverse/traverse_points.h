#pragma once
// The balanced stations of a traverse as exchange points named by their
// numbers, "1" to "n+1" as the report numbers them; a polygon's return to
// station 1 is not given twice. No elevations.

#include <vector>

#include "exchange/exchange_point.h"
#include "traverse/traverse_run.h"

namespace trv {

std::vector<ExchangePoint> TraversePoints(const TraverseRun& run);

}  // namespace trv
