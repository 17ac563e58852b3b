#pragma once
// The current datum: loading CurrentEllipse for DatumIndex, the user's own
// ellipsoid ("Manual Entry") and the settings that keep the choice between runs.

#include <functional>
#include <optional>
#include <string>

#include "core/host/host.h"
#include "core/state/app_state.h"
#include "core/text/domain.h"

namespace trv {

// The settings section that holds "datum", "ellipse", "a", "f" and "flattening".
inline constexpr const char* kDatumSettingsGroup = "Trivanta";

// The texts of the ellipsoid dialog's three boxes.
struct EllipseFields {
  std::string name;
  std::string semiMajorAxis;      // metres
  std::string inverseFlattening;  // the denominator of the flattening
};

// What the boxes accept: a semi-major axis above 0, and a denominator of the
// flattening above 1 (which leaves a minor axis), each one number.
inline constexpr Domain kSemiMajorAxisDomain = Domain::Positive();
inline constexpr Domain kInverseFlatteningDomain =
    Domain::Between(1, kLargestEntry, Bound::Open, Bound::Closed);

// The re-entry message for the first box the ellipsoid dialog would refuse
// ("Please re-enter the semi-major axis of the ellipse."); empty when the
// three are sound. For a front end that takes the boxes at once.
std::string EllipseFieldsProblem(const EllipseFields& fields);

// Shows the ellipsoid dialog ("Ellipsoid Parameters") with the boxes as given
// and returns them as the user left them on OK; nothing on any other close.
using EllipseDialog = std::function<std::optional<EllipseFields>(const EllipseFields&)>;

// Asks for a user-defined ellipsoid until the entries are sound or the user
// cancels. A zero, negative or non-number axis, and a denominator that is not
// above 1 (which would leave no minor axis), are asked for again with the
// re-entry messages. Cancel sets DatumIndex to -1 and says "Please select an
// ellipse.". True when CurrentEllipse holds the new name, a and f.
bool EnterEllipse(Host& host, AppState& state, const EllipseDialog& dialog);

// Loads CurrentEllipse for DatumIndex: a built-in row (0..25), or the user's
// ellipsoid (26, falling back to WGS 84 when the dialog is cancelled); any other
// index leaves it as it was. Always ends by persisting the index (SaveDatum).
void SetDatum(Host& host, AppState& state, const EllipseDialog& dialog);

// The datum list's change handler: the chosen item becomes DatumIndex, then
// SetDatum (so "Manual Entry" opens the ellipsoid dialog at once).
void GetEllipse(Host& host, AppState& state, int listIndex, const EllipseDialog& dialog);

// Writes "datum" and, for the user's ellipsoid (index 26), "ellipse", "a"
// (three decimals) and "f" (the flattening, six decimals), and beside them
// "flattening": f in full, the shortest text that reads back as the same
// number. Six decimals of f keep only about four figures of it (1/298.257223563
// comes back as 1/298.2403817, which moves a geocentric Z at 45 degrees by
// 1.3 m), so the start-up restore takes the full value when it agrees with "f".
void SaveDatum(Host& host, const AppState& state, int datumIndex);

// The settings key of the full flattening.
inline constexpr const char* kFullFlatteningKey = "flattening";

// True when CurrentEllipse can be computed on. Otherwise (no datum chosen yet)
// says "Please select an ellipse." so the caller can ask again.
bool EllipsoidReady(Host& host, const AppState& state);

}  // namespace trv
