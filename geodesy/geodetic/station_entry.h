#pragma once
// A station as the geodetic dialogs take it: geodetic (latitude and
// longitude in degree, minute and second boxes with N/S and E/W choices,
// ellipsoid height) or rectangular (geocentric X, Y, Z), read in that order
// with each dialog's own messages, and placed on the ellipsoid.

#include <string>

#include "core/computation/outcome.h"
#include "core/text/dialog_fields.h"
#include "geodesy/geodetic/entry_choices.h"
#include "geodesy/geodetic/geodetic_line.h"

namespace trv {

struct StationTexts {
  const std::string& kind;  // "geodetic" (default) or "rectangular"
  const std::string &x, &y, &z;
  const std::string &latD, &latM, &latS, &northSouth;
  const std::string &lonD, &lonM, &lonS, &eastWest;
  const std::string& height;
};

struct StationFieldNames {
  const char *x, *y, *z, *latitude, *northSouth, *longitude, *eastWest, *height;
};

struct StationEntryMessages {
  const char *x, *y, *z, *latitude, *longitude, *height;
};

struct StationEntry {
  bool rectangular = false;
  GeodeticPosition geodetic;      // when not rectangular
  GeocentricPosition geocentric;  // when rectangular
  const char* latitudeField = "";
  const char* latitudeMessage = "";
};

// Reads the station, lengths multiplied by metresPerUnit. Every box is a
// number: an empty height is refused like a malformed one.
StationEntry ReadStation(FieldSequence& s, EntryChoices& choices, const StationTexts& texts,
                         const StationFieldNames& names, const StationEntryMessages& messages,
                         double metresPerUnit);

// The station in both forms. False, with the failure set on status, for a
// latitude beyond 90 degrees (its field's message), or when rectangular
// coordinates give no geodetic position (the centre of the Earth).
bool PlaceStation(const Ellipsoid& e, const StationEntry& entry, GeodeticStation& station,
                  ComputeStatus& status, const char* field);

}  // namespace trv
