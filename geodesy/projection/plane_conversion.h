#pragma once
// Conversion of points between geodetic coordinates and the plane coordinates
// of a projection zone: one point typed in a dialog (the result text) or every
// point of a data file (the ".OUT" report). Plane coordinates may be in metres,
// US survey feet (1200/3937 m) or international feet (0.3048 m); the mapping
// radius is always in metres.

#include <optional>
#include <string>

#include "core/host/host.h"
#include "core/state/app_state.h"
#include "geodesy/projection/user_projection.h"
#include "geodesy/projection/zone_params.h"

namespace trv {

enum class PlaneUnits { Meters = 0, SurveyFeet = 1, SiFeet = 2 };

// Metres per unit, and the label written after a plane coordinate.
double UnitLength(PlaneUnits units);
const char* UnitLabel(PlaneUnits units);

enum class PlaneDirection { Forward, Inverse };

// What a run converts with.
struct PlaneConversion {
  NamedEllipsoid datum;  // the ellipsoid and the name the heading prints
  ZoneParams zone;
  std::string zoneTitle;
  PlaneUnits units = PlaneUnits::Meters;
};

// A converted point; x and y in metres.
struct ConvertedPoint {
  double x = 0;
  double y = 0;
  double longitude = 0;
  double latitude = 0;
  double scale = 0;
  double convergence = 0;
  double radius = 0;
};

// Nothing when the position has no finite image (a pole, an absurd latitude).
std::optional<ConvertedPoint> ConvertForward(const PlaneConversion& c, double lon, double lat);
// x and y in the run's units.
std::optional<ConvertedPoint> ConvertInverse(const PlaneConversion& c, double x, double y);

// The dialog's point entries.
struct GeodeticEntry {
  DmsText latitude;
  bool south = false;
  DmsText longitude;
  bool west = true;
};

struct GridEntry {
  std::string x;
  std::string y;
};

// Reads the entries in the dialog's order and converts; the first bad entry
// shows its re-entry message and gives nothing.
std::optional<ConvertedPoint> ConvertGeodeticEntry(Host& host, const PlaneConversion& c,
                                               const GeodeticEntry& entry);
std::optional<ConvertedPoint> ConvertGridEntry(Host& host, const PlaneConversion& c,
                                           const GridEntry& entry);

// The result text of one point (lines ended by CR LF).
std::string PlaneResultText(const PlaneConversion& c, const ConvertedPoint& p);

// Converts every point of a data file into the report beside it (".OUT").
// False, after its message, when the file cannot be used or a line cannot be
// read or converted (the lines before it stay in the report); reportPath is
// then still the report's name.
bool ConvertPlaneFile(Host& host, const PlaneConversion& c, PlaneDirection direction,
                      const std::string& dataPath, std::string& reportPath);

}  // namespace trv
