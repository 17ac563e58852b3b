#pragma once
// The report of a control survey (".RPT" beside the field file), lengths in
// the file's unit: the frame, geoid and datum; the adjusted stations
// (latitude and longitude in D-M-S, ellipsoidal and orthometric heights,
// geocentric coordinates, grid coordinates with scale factor and convergence
// when a ZONE is named; x, y, h in a local frame) with their standard
// deviations; horizontal error ellipses and vertical precision at 95 %
// (2.4477 and 1.96 standard deviations); relative precision of the stations
// each observation joins (95 %, and the ellipse's semi-major axis in ppm of
// the distance); orientations; adjusted observations with residuals; and the
// statistical testing. A pre-analysis states the precisions and redundancy
// numbers only.

#include "adjust/control/control_network.h"
#include "adjust/control/control_solver.h"
#include "adjust/shared/adjustment_statistics.h"
#include "core/host/host.h"

namespace trv {

bool WriteControlReport(const ControlNetwork& net, const ControlSolution& solution,
                        StatisticsSection statistics, Host& host);

}  // namespace trv
