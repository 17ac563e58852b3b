#pragma once
// TForwardForm and TForEntry, the forward computations: the set-up dialog
// (occupied station, backsight station or azimuth, filing option), then the
// course dialog once per course until it is cancelled. Each course's block
// goes to the results window, or is filed in the output file, which the
// viewer shows at the end.

#include <functional>
#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

namespace trv::app {

// Set-up: texts X1 Y1 X2 Y2, degree-minute-second boxes Zd Zm Zs, check box FWrite.
FormDescription ForwardSetupDescription();
// Course: text D, boxes A1d A1m A1s and Azd Azm Azs, radio group Opt
// (Traverse, Radial; Radial at first).
FormDescription ForwardCourseDescription();

void RunForwardCommand(EntryForm& setup, EntryForm& course, Host& host, AppState& state,
                       const std::function<void(const std::string&)>& showReport);

}  // namespace trv::app
