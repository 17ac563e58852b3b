#pragma once
// The horizontal and vertical curve design dialogs: the dialog, then the
// report named in a save dialog (an existing file is replaced only after the
// usual question), written and shown.

#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/computation/dialog_computation.h"
#include "core/host/host.h"

namespace trv::app {

struct DesignDialog {
  const DialogComputation& computation;
  FormDescription form;
  std::string fileTitle;  // the report's save dialog
};

DesignDialog HorizontalCurveDesignDialog();
DesignDialog VerticalCurveDesignDialog();

// The form with the computation's help topic.
FormDescription DesignFormOf(const DesignDialog& dialog);

// Shows the dialog until its entries are good, then asks for the report and
// writes it: the report's name, or "" when the user cancelled or the report
// could not be written.
std::string RunDesignDialog(EntryForm& form, Host& host, const DesignDialog& dialog);

}  // namespace trv::app
