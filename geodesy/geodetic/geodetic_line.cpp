#include "geodesy/geodetic/geodetic_line.h"

#include <cmath>

#include "core/text/format.h"
#include "geodesy/geodetic/entry_choices.h"
#include "geodesy/geodetic/hemisphere.h"

namespace trv {

GeodeticStation StationAt(const Ellipsoid& e, const GeodeticPosition& p) {
  return {p, GeodeticToXYZ(e, p)};
}

void MeasureBetween(GeodeticLine& line) {
  const GeocentricPosition& a = line.first.geocentric;
  const GeocentricPosition& b = line.second.geocentric;
  line.delta = {b.x - a.x, b.y - a.y, b.z - a.z};
  line.markToMark = std::sqrt(line.delta.x * line.delta.x + line.delta.y * line.delta.y +
                              line.delta.z * line.delta.z);
  line.heightDifference = line.second.geodetic.height - line.first.geodetic.height;
  line.local = XYZToLocal(line.first.geodetic.latitude, line.first.geodetic.longitude, line.delta);
}

void SolveBetween(const Ellipsoid& e, GeodeticLine& line) {
  MeasureBetween(line);
  const GeodeticPosition& p1 = line.first.geodetic;
  const GeodeticPosition& p2 = line.second.geodetic;
  const GeodesicLine g = GeodeticInverse(e, p1.latitude, p1.longitude, p2.latitude, p2.longitude);
  if (g.status != NumericStatus::Ok) {
    line.failure = kInverseNotConverged;
    return;
  }
  line.ellipsoidalDistance = g.distance;
  line.forwardAzimuth = g.forwardAzimuth;
  line.backAzimuth = g.backAzimuth;
}

namespace {

std::string StationLines(const GeodeticStation& s, double unit) {
  const GeodeticPosition& p = s.geodetic;
  std::string text;
  text += "       X = " + FormatNumber(15, 4, s.geocentric.x / unit) + "   LAT = " +
          FormatDMS(0, 5, false, std::abs(p.latitude)) +
          HemisphereSuffix(p.latitude, 5, "North", "South") + "\r\n";
  text += "       Y = " + FormatNumber(15, 4, s.geocentric.y / unit) + "   LON = " +
          FormatDMS(0, 5, false, std::abs(p.longitude)) +
          HemisphereSuffix(p.longitude, 5, "East", "West") + "\r\n";
  text += "       Z = " + FormatNumber(15, 4, s.geocentric.z / unit) + "   EHT = " +
          FormatNumber(0, 4, p.height / unit) + "\r\n\r\n";
  return text;
}

const char* UnitsLine(int units) {
  switch (units) {
    case 1: return "      Linear units U.S. Survey feet.\r\n";
    case 2: return "       Linear units SI feet.\r\n";
    default: return "      Linear units are meters.\r\n";
  }
}

}  // namespace

std::string GeodeticLineReport(const std::string& datumName, int units, const GeodeticLine& l) {
  const double u = MetresPerUnit(units);
  std::string text = "     DATUM: " + datumName + "\r\n";
  text += "       First Station :\r\n       ---------------\r\n";
  text += StationLines(l.first, u);
  text += "       Second Station : \r\n       ---------------- \r\n";
  text += StationLines(l.second, u);
  text += "       Delta height = " + FormatNumber(10, 4, l.heightDifference / u) + "\r\n";
  text += "       Ellipsoidal distance = " + FormatNumber(13, 4, l.ellipsoidalDistance / u) + "\r\n";
  text += "       Mark-to-Mark distance = " + FormatNumber(13, 4, l.markToMark / u) + "\r\n";
  text += "       Forward azimuth = " + FormatDMS(0, 4, true, l.forwardAzimuth) + "\r\n";
  text += "          Back azimuth = " + FormatDMS(0, 4, true, l.backAzimuth) + "\r\n\r\n";
  text += "       DX = " + FormatNumber(14, 4, l.delta.x / u) + "     DN = " +
          FormatNumber(14, 4, l.local.north / u) + "\r\n";
  text += "       DY = " + FormatNumber(14, 4, l.delta.y / u) + "     DE = " +
          FormatNumber(14, 4, l.local.east / u) + "\r\n";
  text += "       DZ = " + FormatNumber(14, 4, l.delta.z / u) + "     DU = " +
          FormatNumber(14, 4, l.local.up / u) + "\r\n\r\n";
  return text + UnitsLine(units);
}

}  // namespace trv
