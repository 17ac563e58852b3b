#pragma once
// PROJ, the reference library of the field, run through its command-line
// tools (projinfo, cs2cs, proj) as an independent source of expected values.

#include <map>
#include <string>
#include <vector>

namespace trv::test {

bool ProjToolsAvailable();

// "+proj=... +x_0=... " of an EPSG coordinate reference system, reduced to the
// projection on GRS 80 (no datum shift, no units or type keys).
std::string ProjDefinition(int epsgCode);

// The "+key=value" pairs of a definition.
std::map<std::string, std::string> ProjParameters(const std::string& definition);

struct LonLat {
  double lon;  // degrees, east positive
  double lat;
};

struct EastNorth {
  double e;
  double n;
};

// Geodetic positions on an ellipsoid ("+ellps=GRS80") projected by PROJ.
std::vector<EastNorth> ProjForward(const std::string& definition, const std::vector<LonLat>& points,
                                   const std::string& ellipsoid = "+ellps=GRS80");

// PROJ's point scale factor and meridian convergence (degrees) at a position.
struct ProjFactors {
  double scale;
  double convergenceDegrees;
};
ProjFactors ProjFactorsAt(const std::string& definition, const LonLat& point);

}  // namespace trv::test
