#pragma once
// The stations of an adjusted control survey in plan, in the file's length
// unit: x and y in a local frame; grid easting and northing in the survey's
// ZONE (when every station has an image in it); otherwise east and north on
// the plane that touches the
// ellipsoid below the stations' centroid (orthographic: the stations'
// geocentric positions projected along its normal, a view from above; for a
// picture, not for coordinates). With each station its convergence, the
// angle from geodetic north to the plan's north (clockwise), so that an
// error ellipse oriented from geodetic north can be drawn on the plan.

#include <vector>

#include "adjust/control/control_network.h"
#include "adjust/control/control_solver.h"
#include "adjust/network/network_plot.h"

namespace trv {

struct PlanPosition {
  double easting = 0, northing = 0;
  double convergence = 0;  // radians
};

std::vector<PlanPosition> ControlPlan(const ControlNetwork& net);

// The plot's data: every station in plan with its standard error ellipse
// (unknown stations), slope and horizontal distances and GNSS and local
// vectors as distance lines, directions and azimuths as sight lines.
NetworkPlotData ControlPlotData(const ControlNetwork& net, const ControlSolution& solution);

}  // namespace trv
