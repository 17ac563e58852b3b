#pragma once
// The loop that every simple dialog computation runs:
//
//   show the entry dialog -> read and check the fields -> compose ResultText
//   -> results window (Retry shows the dialog again with the entries kept,
//   Clipboard copies, Print prints) -> end, or file the result and go again.
//
// The step reads the entries and computes; it returns the computation's
// Outcome (core/computation/outcome.h): the result text, a bad field (its
// messages already shown) or no solution (the road shows its message). A
// library dialog computation is run on the road by RunComputationDialog
// (computation_dialog.h), which sets the road up from its description.

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/form/entry_form.h"
#include "core/computation/outcome.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

namespace trv::app {

struct DialogRoad {
  std::string resultsCaption;  // the results window's title, e.g. "Course Inverse"

  // Filing results. When fileCheckBox names a check box that is ticked on the
  // first OK, the user is asked for a results file then (a save dialog, so an
  // existing file is replaced only after the usual question). The file is
  // emptied when the first result is filed, so choosing a file and then
  // cancelling leaves it untouched. Each result not retried is appended (the
  // heading when fileHeading, the text, then fileRecordEnd), the
  // fields in clearAfterFiling (all text fields when empty) are cleared and the
  // dialog shows again; without a file the computation ends after its result.
  std::string fileCheckBox;
  FileRequest fileRequest;
  bool fileHeading = true;
  std::string fileRecordEnd = "\r\n";  // what follows each filed text (may be nothing)
  std::vector<std::string> clearAfterFiling;

  // A computation stopped short by design (text with its no solution): with
  // a results file the text is filed in it, the message shown and the run
  // ends without showing the file; without one it is a plain no solution.
  // No solution: its message is shown, then the dialog ends when
  // endOnNoSolution; otherwise the fields in clearAfterNoSolution (none when
  // empty) are cleared and the dialog shows again, the focus on the field the
  // computation named or else on the first field cleared.
  std::vector<std::string> clearAfterNoSolution;
  bool endOnNoSolution = false;

  // A bad field named here also clears the fields in clearAfterNoSolution
  // before the dialog shows again (the focus on the bad field).
  std::vector<std::string> badFieldsThatClear;

  std::string writeErrorMessage = "Unable to write to file.";
};

// The save dialog of a results file: "*.out" offered first, an existing file
// allowed (it is replaced only after the usual question).
FileRequest ResultsFileRequest(
    std::string title, int helpTopic,
    std::string filter = "Data files|*.dat|Output files|*.out|all files|*.*");

using FormStep = std::function<Outcome(const FormValues&)>;

// Runs the loop; returns the results file when at least one result was filed
// in it, otherwise an empty name.
std::string RunDialogRoad(EntryForm& form, Host& host, AppState& state, const DialogRoad& road,
                          const FormStep& step);

}  // namespace trv::app
