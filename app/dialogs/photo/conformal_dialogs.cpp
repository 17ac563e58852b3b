#include "app/dialogs/photo/conformal_dialogs.h"

#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"
#include "core/io/run_outputs.h"
#include "photo/conformal/conformal_2d.h"
#include "photo/conformal/conformal_3d.h"

namespace trv::app {

FormDescription ThreeDDescription() {
  return {kConformal3DCaption,
          kConformal3DHelpTopic,
          {FormField::Group("Options", "Options",
                            {FormField::Check("MatrixBox", "Print &Matrices")
                                 .withHint("Print the equations, corrections and inverse."),
                             FormField::Check("StatsBox", "&Statistics")
                                 .withHint("Compute the standard deviations.")})}};
}

void RunThreeDCommand(EntryForm& form, Host& host,
                      const std::function<void(const std::string&)>& showReport) {
  const auto values = form.execute();
  if (!values) return;
  FileRequest request;
  request.title = kConformal3DFileTitle;
  request.filter = kConformal3DFileFilter;
  request.filterIndex = 1;
  request.defaultExtension = "dat";
  request.mustExist = true;
  request.helpTopic = kConformal3DHelpTopic;
  const auto name = host.openFileName(request);
  if (!name) return;
  Conformal3DRun run;
  const bool ok = RunCommitted(host, [&] {
    run = RunConformal3D(host, *name, {values->checked("MatrixBox"), values->checked("StatsBox")});
    return run.ok;
  });
  if (ok && showReport) showReport(run.reportPath);
}

namespace {

const CommandRegistrar conformal2d{"N2DConformalCoordTrans1Click",
                                   FileComputation{[](ShellServices& shell, std::string& name) {
                                     return RunConformal2D(shell.host(), name);
                                   }}};

const CommandRegistrar conformal3d{
    "N3DConformalCoordTrans1Click", DialogCommand{[](ShellServices& shell) {
      // Made for each use of the command and freed when it ends.
      FieldForm form(ThreeDDescription(), shell.host(), shell.mainWindow());
      RunThreeDCommand(form, shell.host(),
                       [&shell](const std::string& report) { shell.showReport(report); });
    }}};

}  // namespace
}  // namespace trv::app
