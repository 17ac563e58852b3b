#include "traverse/plot/station_plot.h"

#include <algorithm>
#include <cmath>

namespace trv {

namespace {

// Ground to pixel: 400 pixels over the larger range, 25 pixels in from the
// left and 50 up from the bottom. Coincident stations (no range at all) are
// drawn at one pixel per unit rather than dividing by zero.
class StationScale {
 public:
  explicit StationScale(const std::vector<PlotStation>& stations) {
    double xmax = -9.99999999e30, ymax = -9.99999999e30;
    for (const auto& s : stations) {
      xmin_ = std::min(xmin_, s.x);
      ymin_ = std::min(ymin_, s.y);
      xmax = std::max(xmax, s.x);
      ymax = std::max(ymax, s.y);
    }
    const double range = std::max(xmax - xmin_, ymax - ymin_);
    scale_ = 400 / range;
    if (!(range > 0) || !std::isfinite(scale_)) scale_ = 1;
  }

  double scale() const { return scale_; }
  int labelOffset() const { return PixelRound(0.16 * scale_); }
  int px(double x) const { return PixelRound((x - xmin_) * scale_) + 25; }
  int py(double y) const { return kStationPlotHeight - (PixelRound((y - ymin_) * scale_) + 50); }

 private:
  double xmin_ = 9.99999999e30, ymin_ = 9.99999999e30;
  double scale_ = 1;
};

void AddScaleBar(PlotScene& scene, const StationScale& scale, PlotColor color,
                 const std::string& caption) {
  const int end = PixelRound(100 * scale.scale());
  scene.lines.push_back({10, 10, end, 10, color, LineStyle::Solid});
  scene.texts.push_back({end + 15, 5, "100 units", color});
  scene.texts.push_back({200, 435, caption, color});
}

PlotScene EmptyScene() {
  PlotScene scene;
  scene.width = kStationPlotWidth;
  scene.height = kStationPlotHeight;
  return scene;
}

}  // namespace

PlotScene TraversePlot(const std::vector<double>& x, const std::vector<double>& y, bool polygon) {
  PlotScene scene = EmptyScene();
  std::vector<PlotStation> stations;
  for (size_t i = 0; i < x.size() && i < y.size(); ++i) stations.push_back({x[i], y[i], {}});
  if (stations.empty()) return scene;
  const StationScale scale(stations);
  const int o = scale.labelOffset();
  const PlotColor pen = plot_colors::kBlue;
  int lastX = scale.px(stations[0].x), lastY = scale.py(stations[0].y);
  scene.texts.push_back({lastX + o, lastY, "1", pen});
  for (size_t i = 1; i < stations.size(); ++i) {
    const int px = scale.px(stations[i].x), py = scale.py(stations[i].y);
    scene.lines.push_back({lastX, lastY, px, py, pen, LineStyle::Solid});
    const bool closing = polygon && i + 1 == stations.size();
    if (!closing) scene.texts.push_back({px + o, py, std::to_string(i + 1), pen});
    lastX = px;
    lastY = py;
  }
  AddScaleBar(scene, scale, pen, "Traverse - Trivanta");
  return scene;
}

PlotScene RadialPlot(std::vector<PlotStation> stations) {
  if (stations.size() > kRadialPlotPoints) {
    stations[kRadialPlotPoints - 1] = stations.back();
    stations.resize(kRadialPlotPoints);
  }
  PlotScene scene = EmptyScene();
  if (stations.empty()) return scene;
  const StationScale scale(stations);
  const int o = scale.labelOffset();
  for (const auto& s : stations)
    scene.texts.push_back({scale.px(s.x) + o, scale.py(s.y), "*" + s.name.substr(0, 10),
                           plot_colors::kBlack});
  AddScaleBar(scene, scale, plot_colors::kBlack, "Radial Survey - Trivanta");
  return scene;
}

}  // namespace trv
