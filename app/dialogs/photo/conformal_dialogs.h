#pragma once
// TThreeD, "3 D Conformal Coordinate Transformation": the two options (print
// the matrices, compute the statistics), then the data file; the report opens
// in the viewer only after a successful computation.

#include <functional>
#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"

namespace trv::app {

// The group box "Options" with the check boxes "MatrixBox" and "StatsBox",
// both clear.
FormDescription ThreeDDescription();

// The command: the dialog (nothing more when cancelled), the open dialog, the
// computation, and showReport with the report's path when it was written.
void RunThreeDCommand(EntryForm& form, Host& host,
                      const std::function<void(const std::string&)>& showReport);

}  // namespace trv::app
