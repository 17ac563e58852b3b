// "&Staking notes...": the curve dialog until its boxes read, then the report
// file, the notes and their files, and the report in the viewer.

#include "app/dialogs/curves/hcurve_dialog.h"
#include "app/shell/command_registry.h"

namespace trv::app {
namespace {

void StakingNotes(ShellServices& shell) {
  FieldForm form(HorizontalCurveDescription(), shell.host(), shell.mainWindow());
  LinkRadiusAndDegree(form);
  const std::string report = RunHorizontalCurveDialog(form, shell.host());
  if (!report.empty()) shell.showReport(report);
}

const CommandRegistrar stakingNotes{"ArcDefinition1Click", DialogCommand{StakingNotes}};

}  // namespace
}  // namespace trv::app
