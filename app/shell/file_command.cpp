#include "app/shell/file_command.h"

#include <cstring>

#include "core/io/run_outputs.h"

namespace trv::app {

FileRequest OpenDialogState::request() const {
  FileRequest r;
  r.title = title;
  r.filter = kFileFilters;
  r.filterIndex = filterIndex;
  r.defaultName = defaultName;
  r.mustExist = mustExist;
  r.helpTopic = helpTopic;
  return r;
}

namespace {

// Puts the dialog back as the command found it, in every case.
class DialogRestore {
 public:
  DialogRestore(OpenDialogState& dialog, bool curveNotes) : dialog_(dialog), curveNotes_(curveNotes) {}
  ~DialogRestore() {
    dialog_.mustExist = false;
    dialog_.helpTopic = 1;
    dialog_.title.clear();
    if (curveNotes_) {
      // The vertical curve notes leave no pattern behind as the default name.
      dialog_.defaultName.clear();
      dialog_.filterIndex = 1;
    }
  }
  DialogRestore(const DialogRestore&) = delete;
  DialogRestore& operator=(const DialogRestore&) = delete;

 private:
  OpenDialogState& dialog_;
  bool curveNotes_;
};

}  // namespace

void RunFileCommand(const FileCommandSettings& settings, OpenDialogState& dialog,
                    ShellServices& shell, const FileComputation& computation) {
  DialogRestore restore(dialog, std::strcmp(settings.handler, "CurveDesign1Click") == 0);
  dialog.title = settings.title;
  if (settings.defaultName == DefaultName::CurrentFile) {
    dialog.defaultName = shell.state().currentFileName;
  } else if (settings.defaultName == DefaultName::Fixed) {
    dialog.defaultName = settings.fixedName;
  }
  if (settings.filterIndex > 0) dialog.filterIndex = settings.filterIndex;
  if (settings.mustExist) dialog.mustExist = true;
  dialog.helpTopic = settings.helpTopic;

  const std::optional<std::string> chosen = shell.host().openFileName(dialog.request());
  if (!chosen) return;
  dialog.defaultName = *chosen;
  std::string name = *chosen;
  if (RunCommitted(shell.host(), [&] { return computation(shell, name); })) shell.showReport(name);
}

}  // namespace trv::app
