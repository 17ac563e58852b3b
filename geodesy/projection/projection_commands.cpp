/*
 * Turns a main-window projection command into a zone choice and a datum, then hands the run to
 * RunPlaneCommand. A UTM command presets the UTM entry. Any other command clears a selection that
 * is not a state plane entry. SelectZone then loops on the selector until it names a known zone.
 * State plane zones are forced to GRS 80 and UTM forward to WGS 84.
 */
#include "geodesy/projection/projection_commands.h"

#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/projection/zone_catalog.h"

namespace trv {

bool SelectZone(Host& host, AppState& state, const ZoneSelector& selector) {
  int entry = state.stateIndex;
  int zone = state.zoneIndex;
  for (;;) {
    const auto chosen = selector(entry, zone);
    // Cancelling or choosing an entry out of range clears both indices, so the next command starts
    // with nothing selected.
    if (!chosen || chosen->first < 0 || chosen->first >= kProjectionEntries) {
      state.stateIndex = state.zoneIndex = -1;
      return false;
    }
    std::tie(entry, zone) = *chosen;
    // An entry with a single zone takes zone 0 when no valid zone was picked.
    if (!IsKnownZone(entry, zone) && ZoneNames(entry).size() == 1) zone = 0;
    if (IsKnownZone(entry, zone)) break;
    host.message("Please select a zone.");
  }
  state.stateIndex = entry;
  state.zoneIndex = zone;
  return true;
}

void RunProjectionCommand(Host& host, AppState& state, ProjectionCommand command,
                          const ZoneSelector& selector, const PlaneCommandUi& ui) {
  const bool utm = command == ProjectionCommand::UtmForward ||
                   command == ProjectionCommand::UtmInverse;
  if (utm) {
    state.stateIndex = kUtmEntry;
  } else if (state.stateIndex >= kStatePlaneEntries) {
    state.stateIndex = state.zoneIndex = -1;
  }
  if (!SelectZone(host, state, selector)) return;
  // UTM inverse keeps whatever datum was set before.
  if (state.stateIndex < kStatePlaneEntries)
    state.datumIndex = kDatumGrs80;
  else if (command == ProjectionCommand::UtmForward)
    state.datumIndex = kDatumWgs84;

  const bool forward = command == ProjectionCommand::StatePlaneForward ||
                       command == ProjectionCommand::UtmForward;
  RunPlaneCommand(host, state, forward ? PlaneDirection::Forward : PlaneDirection::Inverse, ui);
}

}  // namespace trv
