#pragma once
// The dialogs of the geodetic computations on an ellipsoid (geodetic forward
// and inverse, geocentric forward and inverse, radii, distance reduction) and
// of the two reductions without one (azimuth, orthometric heights to
// leveling). They only gather entries; the computations live in
// geodesy/geodetic.
//
// A datum dialog carries the datum list "DatumBox", preset from the current
// datum. A datum picked there becomes the current one at once (so "Manual
// Entry" asks for the ellipsoid then), and on OK the list's datum is made
// current (SetDatum) before the computation runs on its ellipsoid; with no
// datum chosen, "Please select an ellipse." and the dialog again.

#include <string>

#include "app/dialogs/form/computation_dialog.h"
#include "app/dialogs/form/entry_form.h"
#include "core/ellipsoid/datum.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

namespace trv::app {

ComputationDialog GeodeticForwardDialog();
ComputationDialog GeodeticInverseDialog();
ComputationDialog RadiiDialog();
ComputationDialog DistanceReductionDialog();
ComputationDialog AzimuthReductionDialog();
ComputationDialog HeightToLevelingDialog();
// The check box "ReadFileBox" (ticked) converts a data file instead of the
// point in the entry fields.
ComputationDialog GeocentricForwardDialog();
ComputationDialog GeocentricInverseDialog();

class FieldForm;

// The forward dialog names its observation boxes after the kind chosen in
// "ObsGroup" ("dn =", "dx =", "&Distance = " ...), shows the second box only
// for differences and the azimuth only for distances.
void FollowObservationKind(FieldForm& form);

// Runs a computation on an ellipsoid on the dialog road (form: the dialog's
// entries; ellipse: the ellipsoid dialog for "Manual Entry"). The geocentric
// dialogs' file mode ends the road: the report's path comes back in report.
// Returns the results file when results were filed.
std::string RunDatumComputation(EntryForm& form, Host& host, AppState& state,
                                const ComputationDialog& dialog, const EllipseDialog& ellipse,
                                std::string& report);

}  // namespace trv::app
