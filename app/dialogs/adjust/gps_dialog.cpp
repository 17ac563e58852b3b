#include "app/dialogs/adjust/gps_dialog.h"

#include "adjust/lsq_adjustment.h"
#include "app/dialogs/form/data_file_request.h"
#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"
#include "core/io/run_outputs.h"

namespace trv::app {

FormDescription GpsDialogDescription() {
  return {"GPS Baseline Vector Adjustment",
          kGpsHelpTopic,
          {FormField::Check("GeoBox", "Create file of adjusted geocentric coordinates.")
               .withHint("This file can be converted to geodetic coordinates.")}};
}

void RunGpsCommand(EntryForm& form, Host& host, StatisticsSection statistics,
                   const std::function<void(const std::string&)>& showReport) {
  const auto values = form.execute();
  if (!values) return;
  const auto name = host.openFileName(DataFileRequest(
      "GPS Baseline Vector Adjustment",
      "Data file (*.dat)|*.dat|Output files (*.out)|*.out|Text files|*.txt|all files *.*|*.*",
      kGpsHelpTopic));
  if (!name) return;
  std::string fileName = *name;
  AdjustmentHooks hooks;
  hooks.statistics = statistics;
  if (!RunCommitted(
          host, [&] { return RunGpsAdjustment(host, fileName, values->checked("GeoBox"), hooks); }))
    return;
  if (showReport) showReport(fileName);
}

namespace {

const CommandRegistrar gps{
    "GPSmenuClick", DialogCommand{[](ShellServices& shell) {
      FieldForm form(GpsDialogDescription(), shell.host(), shell.mainWindow());
      RunGpsCommand(form, shell.host(),
                    shell.state().adjustmentStatistics ? StatisticsSection::Appended
                                                       : StatisticsSection::Omitted,
                    [&shell](const std::string& report) { shell.showReport(report); });
    }}};

}  // namespace
}  // namespace trv::app
