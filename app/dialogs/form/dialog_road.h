#pragma once
// The loop that every simple dialog computation runs:
//
//   show the entry dialog -> read and check the fields -> compose ResultText
//   -> results window (Retry shows the dialog again with the entries kept,
//   Clipboard copies, Print prints) -> end, or file the result and go again.
//
// The computation supplies one step: it parses the entries (showing its own
// "Please re-enter ..." messages through the host), computes, and returns the
// result text, or names the field that failed. Example:
//
//   FieldForm form(description, shell.host(), shell.mainWindow());
//   DialogRoad road;
//   road.resultsCaption = "Course Inverse";
//   road.fileCheckBox = "FileBox";              // ask for a results file on the first OK
//   road.fileRequest = ResultsFileRequest("Output file", 50);
//   road.clearAfterFiling = {"X1", "Y1", "X2", "Y2"};
//   std::string report = RunDialogRoad(form, shell.host(), shell.state(), road,
//       [&](const FormValues& v) {
//         Reader reader(shell.host());
//         std::string failed;
//         auto text = RunCourseInverse(FieldsFromForm(v, kCourseInverseFields), reader,
//                                      shell.host(), failed);
//         return text ? FormOutcome::Result(*text) : FormOutcome::Reenter(failed);
//       });
//   shell.showReport(report);                   // nothing happens when it is empty

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/form/entry_form.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

namespace trv::app {

// What one pass of the computation's step came to.
struct FormOutcome {
  enum class Kind { Result, Reenter, Stop };
  Kind kind = Kind::Stop;
  std::string text;   // Result: the result text (lines joined by CR LF)
  std::string field;  // Reenter: the field that takes the focus

  static FormOutcome Result(std::string text) { return {Kind::Result, std::move(text), {}}; }
  // The step has shown its messages; the dialog shows again, focus on the field.
  static FormOutcome Reenter(std::string field) { return {Kind::Reenter, {}, std::move(field)}; }
  // The computation has ended (it showed why); the dialog closes.
  static FormOutcome Stop() { return {}; }
};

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
  std::string writeErrorMessage = "Unable to write to file.";
};

// The save dialog of a results file: "*.out" offered first, an existing file
// allowed (it is replaced only after the usual question).
FileRequest ResultsFileRequest(
    std::string title, int helpTopic,
    std::string filter = "Data files|*.dat|Output files|*.out|all files|*.*");

using FormStep = std::function<FormOutcome(const FormValues&)>;

// Runs the loop; returns the results file when at least one result was filed
// in it, otherwise an empty name.
std::string RunDialogRoad(EntryForm& form, Host& host, AppState& state, const DialogRoad& road,
                          const FormStep& step);

}  // namespace trv::app
