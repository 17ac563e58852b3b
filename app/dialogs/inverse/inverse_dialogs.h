#pragma once
// The course inverse (TCoordInverse) and angle inverse (TAngleInverse) dialogs:
// their field forms and their entry loops on the dialog road. The arithmetic
// and the result texts are the traverse library's; these only wire the fields.

#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

namespace trv::app {

FormDescription CourseInverseForm();
FormDescription AngleInverseForm();

// Runs the entry loop on a form made from the description above; returns the
// output file when results were filed in one (for the viewer), else "".
std::string CourseInverseDialog(EntryForm& form, Host& host, AppState& state);
std::string AngleInverseDialog(EntryForm& form, Host& host, AppState& state);

}  // namespace trv::app
