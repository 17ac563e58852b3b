#pragma once
// The traverse and radial plots: stations scaled to fit 400 pixels over the
// larger of the east and north ranges, north up, with a bar 100 ground units
// long. The picture is 567 by 475 pixels.

#include <string>
#include <vector>

#include "core/plot/plot_scene.h"

namespace trv {

inline constexpr int kStationPlotWidth = 567;
inline constexpr int kStationPlotHeight = 475;
// A radial plot holds the setup station and 199 points; later points take the
// last place in turn, so the last point read is always drawn.
inline constexpr int kRadialPlotPoints = 200;

struct PlotStation {
  double x = 0;  // east
  double y = 0;  // north
  std::string name;
};

// Stations 1..n+1 joined in order and numbered; a polygon's last station (the
// return to station 1) is not numbered again.
PlotScene TraversePlot(const std::vector<double>& x, const std::vector<double>& y, bool polygon);

// The setup station first, then the reduced points: each marked "*" with its
// name, no lines.
PlotScene RadialPlot(std::vector<PlotStation> stations);

}  // namespace trv
