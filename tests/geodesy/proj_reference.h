#pragma once
// PROJ, the reference library of the field, called through its C API (proj.h)
// as an independent source of expected values, at full double precision.

#include <map>
#include <string>
#include <vector>

namespace trv::test {

// True when PROJ can be used here: its database answers for EPSG:4326.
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

// Geodetic positions on an ellipsoid ("+ellps=GRS80") projected by PROJ; a
// position PROJ cannot project is left out.
std::vector<EastNorth> ProjForward(const std::string& definition, const std::vector<LonLat>& points,
                                   const std::string& ellipsoid = "+ellps=GRS80");

// PROJ's point scale factor (along the meridian) and meridian convergence
// (degrees) at a position, on the definition's ellipsoid (GRS 80 when it names none).
struct ProjFactors {
  double scale;
  double convergenceDegrees;
};
ProjFactors ProjFactorsAt(const std::string& definition, const LonLat& point);

}  // namespace trv::test
