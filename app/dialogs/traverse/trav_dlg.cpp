#include "app/dialogs/traverse/trav_dlg.h"

#include "app/dialogs/form/field_form.h"
#include "app/plots/trav_graph.h"
#include "app/shell/command_registry.h"
#include "exchange/save_points.h"
#include "traverse/plot/station_plot.h"
#include "traverse/traverse_points.h"

namespace trv::app {

FormDescription TravDlgDescription() {
  const auto& texts = TraverseKindTexts();
  return {"Traverse Computations",
          kTraverseHelpTopic,
          {FormField::Radio("TravGroup", " Type of Traverse ", {texts.begin(), texts.end()}, -1)
               .withHint("Enter the type of data file."),
           FormField::Check("ScriptBox", "&Script file")
               .withHint("Create an AutoCad script file of the points.")}};
}

void RunTraverseCommand(EntryForm& form, Host& host, const TraverseCommandActions& actions) {
  for (;;) {
    const auto values = form.execute();
    if (!values) return;
    const int kind = values->choice("TravGroup");
    if (kind < 0 || kind >= kTraverseKindCount) {
      host.message("You must select one of the six types of traverses.", MessageKind::Plain, {});
      continue;
    }
    const auto traverseKind = static_cast<TraverseKind>(kind);
    FileRequest request;
    request.title = TraverseFileTitle(traverseKind);
    request.filter = kTraverseFileFilter;
    request.filterIndex = 1;
    request.defaultExtension = "dat";
    request.mustExist = true;
    request.helpTopic = kTraverseHelpTopic;
    const auto name = host.openFileName(request);
    if (!name) return;
    const bool script = values->checked("ScriptBox");
    const TraverseRun run = RunTraverse(host, *name, traverseKind, script);
    if (!run.ok) return;
    if (actions.showPlot) actions.showPlot(run);
    if (actions.offerPoints) actions.offerPoints(run, TraverseRunFiles(*name, script));
    if (actions.showReport) actions.showReport(run.reportPath);
    return;
  }
}

namespace {

const CommandRegistrar traverse{
    "TraverseComputations1Click", DialogCommand{[](ShellServices& shell) {
      // Made for each use of the command and freed when it ends.
      FieldForm form(TravDlgDescription(), shell.host(), shell.mainWindow());
      RunTraverseCommand(
          form, shell.host(),
          {[&shell](const TraverseRun& run) {
             ShowStationPlot(TraversePlot(run.x, run.y, run.polygon), shell.host(),
                             shell.mainWindow());
           },
           [&shell](const std::string& report) { shell.showReport(report); },
           [&shell](const TraverseRun& run, const RunFiles& files) {
             OfferPointsSave(shell.host(), files, TraversePoints(run), kTraverseHelpTopic);
           }});
    }}};

}  // namespace
}  // namespace trv::app
