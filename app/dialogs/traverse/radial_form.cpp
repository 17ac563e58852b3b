#include "app/dialogs/traverse/radial_form.h"

#include "app/dialogs/form/data_file_request.h"
#include "app/dialogs/form/field_form.h"
#include "app/dialogs/traverse/map_scale_field.h"
#include "app/plots/trav_graph.h"
#include "app/shell/command_registry.h"
#include "exchange/save_points.h"
#include "traverse/plot/station_plot.h"

namespace trv::app {

FormDescription RadialFormDescription() {
  return {"Radial Survey Notes Reduction",
          kRadialHelpTopic,
          {FormField::Radio("UnitsGroup", "Units", {"Feet", "Meters"}, 1),
           FormField::Check("ElevBox", "Elevations").withHint("Check to compute elevations"),
           FormField::Check("CRBox", "Curvature and Refraction Correction")
               .withHint("Compute an Earth curvature and refraction correction"),
           FormField::Check("AcadBox", "Create AutoCad Script file"),
           FormField::Text("mstext", "Map Scale, 1: ")}};
}

void RunRadialCommand(EntryForm& form, Host& host, const RadialCommandActions& actions) {
  RadialOptions options;
  for (;;) {
    const auto values = form.execute();
    if (!values) return;
    options.feet = values->choice("UnitsGroup") == 0;
    options.elevations = values->checked("ElevBox");
    options.curvatureRefraction = values->checked("CRBox");
    options.script = values->checked("AcadBox");
    if (!options.script || ReadMapScaleField(form, host, *values, options.scale)) break;
  }
  const auto name = host.openFileName(DataFileRequest(
      " Radial Survey Data Reduction ", "Data files (*.dat)|*.dat|All files (*.*)|*.*",
      kRadialHelpTopic));
  if (!name) return;
  const RadialRun run = RunRadial(host, *name, options);
  if (run.complete && run.showReport && actions.showPlot) actions.showPlot(run);
  if (!run.showReport) return;
  if (actions.offerPoints)
    actions.offerPoints(run, RadialRunFiles(*name, options.script), options.feet);
  if (actions.showReport) actions.showReport(run.reportPath);
}

namespace {

const CommandRegistrar radial{
    "RadialReductions1Click", DialogCommand{[](ShellServices& shell) {
      FieldForm form(RadialFormDescription(), shell.host(), shell.mainWindow());
      RunRadialCommand(form, shell.host(),
                       {[&shell](const RadialRun& run) {
                          ShowStationPlot(RadialPlot(run.stations), shell.host(),
                                          shell.mainWindow());
                        },
                        [&shell](const std::string& report) { shell.showReport(report); },
                        [&shell](const RadialRun& run, const RunFiles& files, bool feet) {
                          OfferPointsSave(shell.host(), files, run.exchangePoints,
                                          kRadialHelpTopic,
                                          feet ? LengthUnit::Foot : LengthUnit::Meter);
                        }});
    }}};

}  // namespace
}  // namespace trv::app
