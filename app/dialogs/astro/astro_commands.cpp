// The Astronomical Observations menu: the solar and star shot reductions on
// the file road (the report opens in the viewer only when written), and the
// star position prediction, whose table is shown in the results window and,
// with "Write the table to a file.", written to a file opened in the viewer.

#include "app/dialogs/form/computation_dialog.h"
#include "app/shell/command_registry.h"
#include "astro/shot_reduction.h"
#include "astro/star_prediction.h"

namespace trv::app {
namespace {

FileComputation Reduction(ShotBody body) {
  return [body](ShellServices& shell, std::string& name) {
    return RunShotReduction(shell.host(), name, body);
  };
}

FormField Angle(const char* d, const char* m, const char* s, const char* label) {
  return FormField::Dms(d, m, s, label);
}

// A combo box that starts with nothing chosen: the computation then takes 30.
FormField Unchosen(const char* name, const char* label, std::vector<std::string> options) {
  FormField f = FormField::Combo(name, label, std::move(options), -1);
  f.placeholder = "<Select>";
  return f;
}

ComputationDialog PredictionDialog() {
  return {
      .computation = StarPrediction(),
      .form = {.caption = "Prediction of Position",
               .fields = {FormField::Dms("latd", "Latm", "Lats", "&Latitude:", {"N", "S"},
                                         "NSgroup", 0),
                          FormField::Dms("LongD", "LongM", "LongS", "L&ongitude:", {"E", "W"},
                                         "EWGroup", 1),
                          FormField::Heading("GHA"),
                          Angle("G0d", "G0m", "G0s", "@ &0 hrs:"),
                          Angle("G2d", "g2m", "G2s", "@&24 hrs:"),
                          FormField::Heading("Declination"),
                          Angle("D0d", "D0m", "D0s", "@ 0 &hrs:"),
                          Angle("D2d", "D2m", "D2s", "@2&4 hrs:"),
                          FormField::Heading("Estimated time of observation (UT):"),
                          FormField::Text("th", "Ho&urs:"), FormField::Text("tm", "&Minutes:"),
                          Angle("zd", "zm", "zs", "Estimated &azimuth of line:"),
                          Unchosen("IntBox", "&Repeat every:",
                                   {"1 minutes", "5 minutes", "10 minutes", "20 minutes",
                                    "30 minutes"}),
                          Unchosen("NumBox", "&Number of Intervals:", {"5", "10", "20", "30"}),
                          FormField::Check("FileBox", "&Write the table to a file.", true)}},
      .fileTitle = "Enter output file extension",
      .fileFilter = "Data files (*.dat)|*.dat|Output files (*.out)|*.out|all files|*.*",
      .keepsEntries = true};
}

const CommandRegistrar solar{"N1SolarReduction1Click", Reduction(ShotBody::Sun)};
const CommandRegistrar star{"N2StarShotReduction1Click", Reduction(ShotBody::Star)};
const CommandRegistrar predict{"N3PredictPosition1Click", ComputationCommand(PredictionDialog())};

}  // namespace
}  // namespace trv::app
