#include "app/dialogs/photo/trilateration_command.h"

#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"
#include "core/io/run_outputs.h"
#include "core/io/file_names.h"
#include "photo/trilateration/trilateration.h"

namespace trv::app {

void RunTrilaterationCommand(Host& host, std::string& fileName,
                             const std::function<void(const std::string&)>& showReport) {
  FileRequest open;
  open.title = " Photo Coordinates by Trilateration - Observation File ";
  open.filter = kFileFilters;
  open.filterIndex = 1;
  open.defaultName = fileName;
  open.helpTopic = kTrilaterationHelpTopic;
  const auto observations = host.openFileName(open);
  if (!observations) return;
  fileName = *observations;

  FileRequest save = open;
  save.title = " Photo Coordinates by Trilateration - Output File ";
  save.filterIndex = 2;
  save.defaultName = ChangeFileExt(*observations, ".OUT");
  save.defaultExtension = "OUT";
  save.mustExist = false;
  // The save dialog only confirms the run: the report and points files are
  // always named after the observation file, as the help page says.
  if (!host.saveFileName(save)) return;

  const TrilaterationInput input{*observations, ""};
  if (!RunCommitted(host, [&] { return RunTrilateration(host, input); })) return;
  if (showReport) showReport(TrilaterationRunFiles(input).output(OutputRole::Report));
}

namespace {

const CommandRegistrar trilateration{
    "TrilatClick", DialogCommand{[](ShellServices& shell) {
      RunTrilaterationCommand(shell.host(), shell.state().currentFileName,
                              [&shell](const std::string& report) { shell.showReport(report); });
    }}};

}  // namespace
}  // namespace trv::app
