#include "geodesy/geodetic/station_entry.h"

#include <cmath>
#include <numbers>

namespace trv {

StationEntry ReadStation(FieldSequence& s, EntryChoices& choices, const StationTexts& t,
                         const StationFieldNames& n, const StationEntryMessages& m,
                         double unit) {
  StationEntry entry;
  entry.rectangular = choices.read(t.kind, "StaGroup", {"geodetic", "rectangular"}, 0) == 1;
  if (entry.rectangular) {
    entry.geocentric.x = s.real(t.x, n.x, m.x, EmptyField::ReadError) * unit;
    entry.geocentric.y = s.real(t.y, n.y, m.y, EmptyField::ReadError) * unit;
    entry.geocentric.z = s.real(t.z, n.z, m.z, EmptyField::ReadError) * unit;
    return entry;
  }
  entry.latitudeField = n.latitude;
  entry.latitudeMessage = m.latitude;
  const bool south = choices.read(t.northSouth, n.northSouth, kNorthSouth, 0) == 1;
  const bool west = choices.read(t.eastWest, n.eastWest, kEastWest, 1) == 1;
  const double lat = s.angle(t.latD, t.latM, t.latS, n.latitude, m.latitude);
  const double lon = s.angle(t.lonD, t.lonM, t.lonS, n.longitude, m.longitude);
  entry.geodetic = {south ? -lat : lat, LongitudeInRange(west ? -lon : lon),
                    s.real(t.height, n.height, m.height, EmptyField::ReadError) * unit};
  return entry;
}

bool PlaceStation(const Ellipsoid& e, const StationEntry& entry, GeodeticStation& station,
                  ComputeStatus& status, const char* field) {
  if (!entry.rectangular) {
    if (!(std::abs(entry.geodetic.latitude) <= std::numbers::pi / 2)) {
      status.failure = entry.latitudeMessage;
      status.field = entry.latitudeField;
      return false;
    }
    station = StationAt(e, entry.geodetic);
    return true;
  }
  const GeodeticConversion c = XYZToGeodetic(e, entry.geocentric);
  if (c.status != NumericStatus::Ok) {
    status.failure = "These geocentric coordinates give no geodetic position.";
    status.field = field;
    return false;
  }
  station = {c.position, entry.geocentric};
  return true;
}

}  // namespace trv
