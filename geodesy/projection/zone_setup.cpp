#include "geodesy/projection/zone_setup.h"

#include "geodesy/projection/zone_catalog.h"

namespace trv {

std::optional<ZoneParams> SetupZone(Host& host, int entry, int zone,
                                    const ProjectionDialog& dialog) {
  if (entry != kUserProjectionEntry) return BuiltInZone(entry, zone);
  if (!IsKnownZone(entry, zone)) return std::nullopt;
  return ObtainUserProjection(host, dialog);
}

std::string ZoneTitle(int entry, int zone, const ZoneParams& params) {
  if (entry >= 0 && entry < kStatePlaneEntries)
    return "State Plane Coordinate System: " + StatePlaneZoneName(entry, zone);
  if (entry == kUtmEntry) return "Universal Transverse Mercator";
  return "User-Supplied projection \r\n " + UserProjectionParameters(params);
}

}  // namespace trv
