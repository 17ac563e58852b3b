#pragma once
// The file road: a command sets up the shared open-file dialog (title, help
// topic, default name, filter index, file-must-exist), the user picks the data
// file, the computation runs on it as one run (core/io/run_outputs.h) and
// the report it names is shown. Whatever happens, also when the computation
// throws, the dialog is restored afterwards.

#include <string>

#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"

namespace trv::app {

// The shared open-file dialog between uses: what the last command left.
struct OpenDialogState {
  std::string title;        // empty: the system's own title
  int filterIndex = 1;
  std::string defaultName;  // the last file chosen, or what a command set
  bool mustExist = false;
  int helpTopic = 1;

  FileRequest request() const;
};

// Runs one file command. The report is shown only when the computation says
// so; a cancelled dialog runs nothing.
void RunFileCommand(const FileCommandSettings& settings, OpenDialogState& dialog,
                    ShellServices& shell, const FileComputation& computation);

}  // namespace trv::app
