#include "app/dialogs/form/dialog_road.h"

#include <algorithm>

#include "core/results/results.h"

namespace trv::app {

FileRequest ResultsFileRequest(std::string title, int helpTopic, std::string filter) {
  FileRequest r;
  r.title = std::move(title);
  r.filter = std::move(filter);
  r.filterIndex = 2;
  r.defaultExtension = "out";
  r.mustExist = false;
  r.helpTopic = helpTopic;
  return r;
}

std::string RunDialogRoad(EntryForm& form, Host& host, AppState& state, const DialogRoad& road,
                          const FormStep& step) {
  std::string filePath;  // chosen on the first OK
  bool firstOk = true;
  int filed = 0;
  while (auto values = form.execute()) {
    if (firstOk) {
      firstOk = false;
      if (!road.fileCheckBox.empty() && values->checked(road.fileCheckBox)) {
        filePath = host.saveFileName(road.fileRequest).value_or(std::string{});
      }
    }
    const Outcome outcome = step(*values);
    if (outcome.kind == Outcome::Kind::BadField) {
      const auto& clearing = road.badFieldsThatClear;
      if (std::find(clearing.begin(), clearing.end(), outcome.field) != clearing.end())
        form.clearFields(road.clearAfterNoSolution);
      form.focusField(outcome.field);
      continue;
    }
    if (outcome.kind == Outcome::Kind::NoSolution && !outcome.text.empty() && !filePath.empty()) {
      // Stopped short by design: what was composed stays in the file, unshown, and the run ends.
      if (!FileResult(host, filePath, outcome.text, road.fileHeading, {}, filed == 0))
        host.message(road.writeErrorMessage, MessageKind::Error);
      host.message(outcome.message);
      return {};
    }
    if (outcome.kind == Outcome::Kind::NoSolution) {
      host.message(outcome.message);
      if (road.endOnNoSolution) break;
      const auto& cleared = road.clearAfterNoSolution;
      if (!cleared.empty()) form.clearFields(cleared);
      const std::string focus =
          !outcome.field.empty() ? outcome.field : cleared.empty() ? std::string{} : cleared.front();
      if (!focus.empty()) form.focusField(focus);
      continue;
    }

    state.resultText = outcome.text;
    const int code = PresentResults(host, road.resultsCaption, state.resultText);
    if (code == ResultRetry) continue;
    if (filePath.empty()) break;
    if (!FileResult(host, filePath, state.resultText, road.fileHeading, road.fileRecordEnd,
                    filed == 0)) {
      host.message(road.writeErrorMessage, MessageKind::Error);
      if (filed == 0) filePath.clear();
      break;  // no more writing in this run; what was filed is still shown
    }
    ++filed;
    form.clearFields(road.clearAfterFiling);
  }
  return filed > 0 ? filePath : std::string{};
}

}  // namespace trv::app
