#pragma once
// The vertical curve notes dialog ("&Curve Stakeout..."): the shell names the
// report in its open dialog, then this dialog takes the curve and writes the
// notes to that report.

#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"

namespace trv::app {

FormDescription VerticalCurveForm();

// Runs the dialog for the report named in reportName (".OUT" added when its
// file name has no "."). An existing report is replaced only when the user
// agrees; nothing is created until the entries are all good. True, with
// reportName set to the report, when the notes were written; false (nothing
// to show) when the user declined or cancelled, or the report could not be
// written.
bool RunVerticalCurveDialog(EntryForm& form, Host& host, std::string& reportName);

}  // namespace trv::app
