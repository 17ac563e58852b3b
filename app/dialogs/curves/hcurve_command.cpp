// "&Staking notes...": the curve dialog until its boxes read, then the report
// file, the notes and their files, and the report in the viewer.

#include "app/dialogs/curves/hcurve_dialog.h"
#include "app/shell/command_registry.h"
#include "curves/horizontal_curve_run.h"

namespace trv::app {
namespace {

void StakingNotes(ShellServices& shell) {
  Host& host = shell.host();
  FieldForm form(HorizontalCurveDescription(), host, shell.mainWindow());
  LinkRadiusAndDegree(form);
  for (;;) {
    const auto values = form.execute();
    if (!values) return;
    const FieldTexts texts = HorizontalCurveFieldTexts(*values);
    const HorizontalCurveReading reading = ReadHorizontalCurve(texts, host);
    if (!reading.job) {
      form.focusField(reading.failedField);
      continue;
    }
    const auto report = host.saveFileName(HorizontalCurveReportRequest());
    if (!report) return;
    if (WriteHorizontalCurve(*reading.job, *report, host)) shell.showReport(*report);
    return;
  }
}

const CommandRegistrar stakingNotes{"ArcDefinition1Click", DialogCommand{StakingNotes}};

}  // namespace
}  // namespace trv::app
