#include "adjust/field/field_adjustment.h"

#include "adjust/field/field_reader.h"
#include "adjust/field/field_report.h"
#include "adjust/shared/report_layout.h"
#include "core/io/run_outputs.h"

namespace trv {

bool RunFieldNetwork(std::string& dataPath, Host& host, AdjustedFieldNetwork& result,
                     StatisticsSection statistics) {
  result = {};
  FieldNetwork& net = result.network;
  if (!ReadFieldNetwork(dataPath, host, net)) return false;
  if (!AdjustFieldNetwork(net, host, result.solution)) return false;
  if (!WriteFieldReport(net, result.solution, statistics, host)) return false;
  // A report that says the solution may be bad is the run's result, though
  // the run fails.
  if (!result.solution.converged)
    host.outputs().keepWritten(NoConvergenceLine(result.solution.iterations));
  dataPath = net.reportName;
  return true;
}

NetworkPlotData FieldPlotData(const AdjustedFieldNetwork& adjusted) {
  const FieldNetwork& net = adjusted.network;
  NetworkPlotData data;
  for (std::size_t p = 0; p < net.points.size(); ++p) {
    const FieldPointResult& r = adjusted.solution.points[p];
    NetworkPlotData::Station s{net.points[p].name, net.points[p].easting, net.points[p].northing};
    if (r.planeAdjusted) {
      s.t = r.ellipse.azimuth;
      s.su = r.ellipse.su;
      s.sv = r.ellipse.sv;
    }
    data.stations.push_back(s);
  }
  for (const FieldObservation& o : net.observations) {
    switch (o.kind) {
      case FieldKind::Distance:
      case FieldKind::Slope:
        data.distances.emplace_back(o.from, o.to);
        break;
      case FieldKind::Angle:
        data.angles.push_back({o.back, o.from, o.to});
        break;
      case FieldKind::Azimuth:
      case FieldKind::Direction:
        data.azimuths.emplace_back(o.from, o.to);
        break;
      case FieldKind::HeightDifference:
        break;
    }
  }
  return data;
}

std::vector<ExchangePoint> FieldNetworkPoints(const AdjustedFieldNetwork& adjusted) {
  const FieldNetwork& net = adjusted.network;
  bool heightsAdjusted = false;
  for (const FieldPointResult& r : adjusted.solution.points)
    heightsAdjusted = heightsAdjusted || r.heightAdjusted;
  std::vector<ExchangePoint> points;
  points.reserve(net.points.size());
  for (const FieldPoint& pt : net.points) {
    ExchangePoint p;
    p.name = pt.name;
    p.northing = pt.northing;
    p.easting = pt.easting;
    if (heightsAdjusted && pt.hasHeight) p.elevation = pt.height;
    points.push_back(std::move(p));
  }
  return points;
}

LengthUnit FieldPointsUnit(const FieldNetwork& net) {
  return net.lengthUnit == FieldLengthUnit::Feet ? LengthUnit::Foot : LengthUnit::Meter;
}

}  // namespace trv
