/*
 * Drives a control survey from data file to report and turns its adjusted stations into exchange
 * points. RunControlSurvey reads the network, adjusts it and writes the report in that order,
 * stopping at the first step that fails. On success it replaces dataPath with the report's name.
 * ControlSurveyPoints reads the network held in the result, and ControlPointsUnit names that
 * network's length unit for export.
 */
#include "adjust/control/control_adjustment.h"

#include "adjust/control/control_reader.h"
#include "adjust/control/control_report.h"
#include "core/io/text_file.h"
#include "geodesy/projection/plane_conversion.h"

namespace trv {

bool IsControlSurveyFile(const std::string& dataPath) {
  const TextFile file = ReadTextFile(dataPath);
  return file.status == TextFileStatus::Ok && IsControlSurvey(file.lines);
}

bool RunControlSurvey(std::string& dataPath, Host& host, AdjustedControlSurvey& result,
                      StatisticsSection statistics, bool preanalysis) {
  // The result is cleared first so that a failed run leaves no network or solution from an earlier
  // call.
  result = {};
  ControlNetwork& net = result.network;
  if (!ReadControlNetwork(dataPath, host, net)) return false;
  // The argument can only switch pre-analysis on: a network that already asks for it keeps it when
  // false is passed.
  net.preanalysis = net.preanalysis || preanalysis;
  if (!AdjustControlNetwork(net, host, result.solution)) return false;
  if (!WriteControlReport(net, result.solution, statistics, host)) return false;
  dataPath = net.reportName;
  return true;
}

std::optional<std::vector<ExchangePoint>> ControlSurveyPoints(const AdjustedControlSurvey& adjusted) {
  const ControlNetwork& net = adjusted.network;
  // A geodetic survey has no grid to project into without a zone, so no points come back.
  if (net.geodetic() && !net.zone) return std::nullopt;
  const double unit = net.unitLength();
  std::vector<ExchangePoint> points;
  for (const ControlStation& s : net.stations) {
    ExchangePoint p;
    p.name = s.name;
    if (net.geodetic()) {
      // Grid coordinates come out in metres and are divided by unitLength(), the metres in one
      // file unit, to give the file's unit.
      const PlaneConversion c{{net.frame.datumName, net.frame.ellipsoid}, net.zone->params,
                              net.zone->name, PlaneUnits::Meters};
      const auto g = ConvertForward(c, s.longitude, s.latitude);
      // One station that fails to project drops the whole list rather than leaving a gap.
      if (!g) return std::nullopt;
      p.easting = g->x / unit;
      p.northing = g->y / unit;
      // The undulation is subtracted from the ellipsoidal height only when it is known.
      p.elevation = (s.undulation ? s.height - *s.undulation : s.height) / unit;
    } else {
      p.easting = s.x / unit;
      p.northing = s.y / unit;
      p.elevation = s.height / unit;
    }
    points.push_back(std::move(p));
  }
  return points;
}

LengthUnit ControlPointsUnit(const ControlNetwork& net) {
  // Survey feet and SI feet map to their LandXML units, and any other unit falls back to metres.
  return net.lengthUnit == PlaneUnits::SurveyFeet ? LengthUnit::USSurveyFoot
         : net.lengthUnit == PlaneUnits::SiFeet   ? LengthUnit::Foot
                                                  : LengthUnit::Meter;
}

}  // namespace trv
