#include "geodesy/projection/zone_setup.h"

#include "geodesy/projection/zone_catalog.h"

namespace trv {

std::optional<ZoneParams> SetupZone(Host& host, int entry, int zone,
                                    const ProjectionDialog& dialog) {
  std::optional<ZoneParams> params;
  if (entry == kUserProjectionEntry) {
    if (!IsKnownZone(entry, zone)) return std::nullopt;
    params = ObtainUserProjection(host, dialog);
    // The user gives k0; the table form is one part in D = 1/(1 - k0).
    if (params && params->isTM()) params->field[1] = 1.0 / (1.0 - params->field[1]);
  } else {
    params = BuiltInZone(entry, zone);
  }
  // k0 = 1 - 1/D; an exact scale of one has D infinite and gives 1.
  if (params && params->isTM()) params->field[1] = 1.0 - 1.0 / params->field[1];
  return params;
}

std::string ZoneTitle(int entry, int zone, const ZoneParams& params) {
  if (entry >= 0 && entry < kStatePlaneEntries)
    return "State Plane Coordinate System: " + StatePlaneZoneName(entry, zone);
  if (entry == kUtmEntry) return "Universal Transverse Mercator";
  return "User-Supplied projection \r\n " + UserProjectionParameters(params);
}

}  // namespace trv
