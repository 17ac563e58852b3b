#pragma once
// TTravDlg, "Traverse Computations": the kind of traverse and the drawing
// script option, then the data file; after a successful computation the
// balanced traverse is plotted and, once the plot is closed, the stations may
// be saved as a point file; then the report opens in the viewer.

#include <functional>
#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"
#include "traverse/traverse_run.h"

namespace trv::app {

// The dialog's fields: the radio group "TravGroup" (no kind chosen at first)
// and the check box "ScriptBox".
FormDescription TravDlgDescription();

struct TraverseCommandActions {
  std::function<void(const TraverseRun&)> showPlot;      // modal; returns when closed
  std::function<void(const std::string&)> showReport;    // the ".OUT" in the viewer
  // "Save points as...", given the run and its files.
  std::function<void(const TraverseRun&, const RunFiles&)> offerPoints = {};
};

// The command: the dialog until a kind is chosen (or cancelled), the open
// dialog, the computation, the plot and the report. Nothing is shown after a
// failed computation.
void RunTraverseCommand(EntryForm& form, Host& host, const TraverseCommandActions& actions);

}  // namespace trv::app
