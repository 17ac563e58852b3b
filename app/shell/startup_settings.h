#pragma once
// The settings the main window reads at start and writes back at the end:
// "datum", "state" and "zone" in the "Trivanta" group, and for a user-defined
// ellipsoid (datum 26) its "ellipse" name, "a", "f" and the full "flattening"
// (core/ellipsoid/datum.h). Values are text.

#include <string>

#include "core/host/host.h"
#include "core/state/app_state.h"

namespace trv::app {

inline constexpr const char* kSettingsGroup = "Trivanta";
inline constexpr int kUserEllipsoid = 26;

// Reads the indices (-1 when missing, not an integer, or outside the range the
// program knows: datum -1..26, state -1..52, zone -1 and up) and, for datum 26,
// the ellipsoid's name, a and f (defaults "select a datum", 0 and 1); f is
// the full "flattening" when that is stored and rounds to the "f" stored.
void LoadSettings(Host& host, AppState& state);

// Writes the indices as decimal text and, for datum 26, the ellipsoid with
// a to 3 decimals and f to 6 ("6378137.000", "0.003353") and f in full
// (SaveDatum).
void SaveSettings(Host& host, const AppState& state);

// "statistics": whether the adjustment reports end with their statistical
// testing; on unless stored as "0". Written when the user toggles it.
void SaveStatisticsSetting(Host& host, const AppState& state);

// Fixed-point text with the given decimals, independent of the locale.
std::string FixedText(double value, int decimals);

}  // namespace trv::app
