#pragma once
// The four projection commands of the main window (state plane and UTM,
// forward and inverse): choose the zone, set the datum the command implies,
// then run the forward or inverse computation.

#include <functional>
#include <optional>
#include <utility>

#include "core/host/host.h"
#include "core/state/app_state.h"
#include "geodesy/projection/plane_command.h"

namespace trv {

enum class ProjectionCommand { StatePlaneForward, StatePlaneInverse, UtmForward, UtmInverse };

// Shows the zone selection dialog with an entry and zone preselected (each
// only when not negative); the chosen entry and zone (-1 when unchosen) on OK,
// nothing on any other close.
using ZoneSelector = std::function<std::optional<std::pair<int, int>>(int entry, int zone)>;

// The zone dialog until it names a zone: an entry with a single zone takes it,
// an entry with several asks "Please select a zone." and shows the dialog
// again. Sets StateIndex and ZoneIndex (both -1 when cancelled); false when no
// zone was chosen.
bool SelectZone(Host& host, AppState& state, const ZoneSelector& selector);

void RunProjectionCommand(Host& host, AppState& state, ProjectionCommand command,
                          const ZoneSelector& selector, const PlaneCommandUi& ui);

}  // namespace trv
