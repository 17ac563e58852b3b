#pragma once
// The projection entries and their zones: the 50 states, Puerto Rico and the
// Virgin Islands (the State Plane Coordinate System of 1983), UTM and the
// user-defined projection; the zone names of each entry's list, the titles
// printed in reports, and the defining constants of every built-in zone.

#include <optional>
#include <string>
#include <vector>

#include "geodesy/projection/zone_params.h"

namespace trv {

inline constexpr int kStatePlaneEntries = 51;   // 0..49 states, 50 Puerto Rico
inline constexpr int kPuertoRicoEntry = 50;
inline constexpr int kUtmEntry = 51;
inline constexpr int kUserProjectionEntry = 52;
inline constexpr int kProjectionEntries = 53;
inline constexpr int kAlaskaEntry = 1;

// The 53 entries of the state/projection list, "Alabama" .. "Manual Entry".
const std::vector<std::string>& ProjectionEntryNames();

// The zone list of an entry ("East", "West", "1N" ..); empty outside 0..52.
const std::vector<std::string>& ZoneNames(int entry);

// True when (entry, zone) names a zone of the lists.
bool IsKnownZone(int entry, int zone);

// The zone's name as reports print it, e.g. "Texas North Central" or
// "Missouri Centra;" (entries 0..50 only).
std::string StatePlaneZoneName(int entry, int zone);

// The defining constants of a built-in zone (entries 0..51); a transverse
// Mercator scale published as one part in D is k0 = 1 - 1/D. Nothing for an
// unknown zone or the user-defined entry.
std::optional<ZoneParams> BuiltInZone(int entry, int zone);

// Finds an entry and zone by a name such as "Texas North Central",
// "Alaska - Zone 1", "Connecticut" or "17N" (case and blanks ignored).
std::optional<std::pair<int, int>> FindZoneByName(const std::string& name);

}  // namespace trv
