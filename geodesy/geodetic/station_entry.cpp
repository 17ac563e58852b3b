#include "geodesy/geodetic/station_entry.h"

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
  const bool south = choices.read(t.northSouth, n.latitude, kNorthSouth, 0) == 1;
  const bool west = choices.read(t.eastWest, n.longitude, kEastWest, 1) == 1;
  const double lat = s.angle(t.latD, t.latM, t.latS, n.latitude, m.latitude);
  const double lon = s.angle(t.lonD, t.lonM, t.lonS, n.longitude, m.longitude);
  entry.geodetic = {south ? -lat : lat, LongitudeInRange(west ? -lon : lon),
                    s.real(t.height, n.height, m.height, EmptyField::Zero) * unit};
  return entry;
}

bool PlaceStation(const Ellipsoid& e, const StationEntry& entry, GeodeticStation& station,
                  ComputeStatus& status, const char* field) {
  if (!entry.rectangular) {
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
