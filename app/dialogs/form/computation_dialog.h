#pragma once
// A library dialog computation (core/computation/dialog_computation.h) as the
// desktop shows it. The results caption, help topic, filed heading, record end
// and field names come from the computation's description; the desktop adds
// only what is its own: the form's layout, the results file's save dialog,
// the boxes it clears, whether no solution ends the dialog, and what it
// remembers (its entries, and the computation's session, for the whole run).
//
//   ComputationDialog CourseInverseDialog() {
//     return {.computation = CourseInverse(),
//             .form = {.caption = "Inverse between two points", .fields = {...}},
//             .fileTitle = "File for Inverse Station Coordinates",
//             .keepsEntries = true};
//   }
//   const CommandRegistrar course{"CourseInverse1Click", ComputationCommand(CourseInverseDialog())};

#include <string>
#include <vector>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "app/shell/command_registry.h"
#include "core/computation/dialog_computation.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

class QObject;

namespace trv::app {

class FieldForm;

struct ComputationDialog {
  const DialogComputation& computation;
  // The layout (a "FileBox" check box asks for a results file); the help
  // topic is the computation's (FormOf).
  FormDescription form;
  std::string fileTitle = {};  // none for a dialog that files nothing
  std::string fileFilter = "Data files|*.dat|Output files|*.out|all files|*.*";
  std::vector<std::string> clearedAfterFiling = {};      // every text box when empty
  std::vector<std::string> clearedAfterNoSolution = {};  // none when empty
  bool endOnNoSolution = false;
  bool keepsEntries = false;    // the form is made once and kept, else made for each use
  std::string defaultsOn = {};  // the box whose focus fills in the computation's defaults
  std::vector<std::string> badFieldsThatClear = {};  // a bad entry here clears as no solution does
};

// The form's texts: each radio button or check box as the index chosen ("0",
// "1" ...), and the radio groups the computation names by keyword as the
// chosen button's keyword.
FieldTexts FieldTextsOf(const FormValues& values, const std::vector<ChoiceField>& choices = {});

// The dialog's form with the computation's help topic.
FormDescription FormOf(const ComputationDialog& dialog);

// Runs the computation on the dialog road in the given session (what the
// dialog remembers); returns the results file when results were filed in it
// (for the viewer), else "".
std::string RunComputationDialog(EntryForm& form, Host& host, AppState& state,
                                 const ComputationDialog& dialog, DialogSession& session);

// The command that shows the dialog, with one session for the whole run, and
// the results file, when results were filed, in the viewer afterwards.
DialogCommand ComputationCommand(ComputationDialog dialog);

// Fills in the computation's defaults whenever the box dialog.defaultsOn takes
// the focus (nothing when it names none). The filter belongs to the form.
QObject* InstallDefaultsOnEntry(FieldForm& form, const ComputationDialog& dialog);

}  // namespace trv::app
