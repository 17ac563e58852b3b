#include "adjust/control/control_plan.h"

#include <cmath>

#include "adjust/control/control_geometry.h"
#include "geodesy/projection/plane_conversion.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The plane touching the ellipsoid at the geodetic position of the
// stations' geocentric centroid: its horizon.
Horizon CentroidHorizon(const ControlNetwork& net) {
  Vec3 c{};
  for (const ControlStation& s : net.stations)
    c = Plus(c, Times(1.0 / net.stations.size(), FramePosition(net.frame, s)));
  ControlStation centre;
  SetFromGeocentric(net.frame, c, centre);
  return GeometryOf(net.frame, centre).geodetic;
}

}  // namespace

std::vector<PlanPosition> ControlPlan(const ControlNetwork& net) {
  const double unit = net.unitLength();
  std::vector<PlanPosition> plan(net.stations.size());
  if (!net.geodetic()) {
    for (std::size_t s = 0; s < plan.size(); ++s)
      plan[s] = {net.stations[s].x / unit, net.stations[s].y / unit, 0};
    return plan;
  }
  if (net.zone) {
    const PlaneConversion c{{net.frame.datumName, net.frame.ellipsoid}, net.zone->params,
                            net.zone->name, PlaneUnits::Meters};
    bool all = true;
    for (std::size_t s = 0; s < plan.size() && all; ++s) {
      const auto g = ConvertForward(c, net.stations[s].longitude, net.stations[s].latitude);
      all = g.has_value();
      if (all) plan[s] = {g->x / unit, g->y / unit, g->convergence};
    }
    if (all) return plan;
  }
  if (plan.empty()) return plan;
  const Horizon h = CentroidHorizon(net);
  for (std::size_t s = 0; s < plan.size(); ++s) {
    const Vec3 p = FramePosition(net.frame, net.stations[s]);
    // Geodetic north at the station, seen on the plane: the meridians
    // converge toward the pole by the difference of longitude times sin(latitude).
    const double gamma = std::remainder(net.stations[s].longitude - h.longitude, 2 * kPi) *
                         std::sin(net.stations[s].latitude);
    plan[s] = {Dot(p, h.east) / unit, Dot(p, h.north) / unit, gamma};
  }
  return plan;
}

NetworkPlotData ControlPlotData(const ControlNetwork& net, const ControlSolution& solution) {
  const double unit = net.unitLength();
  const std::vector<PlanPosition> plan = ControlPlan(net);
  NetworkPlotData data;
  for (std::size_t s = 0; s < net.stations.size(); ++s) {
    NetworkPlotData::Station station{net.stations[s].name, plan[s].easting, plan[s].northing};
    const ControlStationResult& r = solution.stations[s];
    if (r.adjusted) {
      station.t = std::remainder(r.ellipse.azimuth - plan[s].convergence, kPi);
      if (station.t < 0) station.t += kPi;
      station.su = r.ellipse.su / unit;
      station.sv = r.ellipse.sv / unit;
    }
    data.stations.push_back(station);
  }
  for (const ControlObservation& o : net.observations) {
    switch (o.kind) {
      case ControlKind::SlopeDistance:
      case ControlKind::HorizontalDistance:
      case ControlKind::Gnss:
      case ControlKind::LocalVector:
        data.distances.emplace_back(o.from, o.to);
        break;
      case ControlKind::Direction:
      case ControlKind::Azimuth:
        data.azimuths.emplace_back(o.from, o.to);
        break;
      case ControlKind::Angle:
        data.angles.push_back({o.back, o.from, o.to});
        break;
      case ControlKind::Zenith:
      case ControlKind::HeightDifference:
      case ControlKind::Coordinates:
        break;
    }
  }
  return data;
}

}  // namespace trv
