#pragma once
// Setting up the zone of a projection entry for the forward and inverse
// computations, and the zone's title in reports.

#include <optional>
#include <string>

#include "core/host/host.h"
#include "geodesy/projection/user_projection.h"
#include "geodesy/projection/zone_params.h"

namespace trv {

// The zone's constants for the projection formulas. For the user-defined
// entry the stored projection is confirmed or asked for. Nothing when (entry,
// zone) names no zone of the lists or the user cancels the projection dialog.
std::optional<ZoneParams> SetupZone(Host& host, int entry, int zone,
                                    const ProjectionDialog& dialog);

// "State Plane Coordinate System: Texas North Central", "Universal Transverse
// Mercator", or the user-defined projection's parameters.
std::string ZoneTitle(int entry, int zone, const ZoneParams& params);

}  // namespace trv
