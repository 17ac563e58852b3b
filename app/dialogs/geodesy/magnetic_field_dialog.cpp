#include "app/dialogs/geodesy/magnetic_field_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <map>

#include "app/dialogs/form/dialog_road.h"
#include "app/host/text_codec.h"
#include "core/install/program_files.h"
#include "geodesy/geomag/geomag_model.h"
#include "geodesy/geomag/magnetic_field.h"
#include "geodesy/geomag/model_list.h"

namespace trv::app {

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// The form's names of the computation's fields, for the focus after a bad one.
const std::map<std::string, std::string> kFormNames = {
    {"LATD", "latd"}, {"LOND", "LongD"},    {"ELEV", "EText"},
    {"YEAR", "YearBox"}, {"MONTH", "MonthBox"}, {"DAY", "DayBox"}};

std::string Index(int index, int base) { return index < 0 ? "" : std::to_string(base + index); }

}  // namespace

FormDescription MagneticFieldDescription(const std::vector<MagneticModelEntry>& offered) {
  std::vector<std::string> models;
  for (const auto& entry : offered) models.push_back(entry.listText);
  FormField model = FormField::Combo("ModelBox", "&Model:", models, -1);
  model.placeholder = "<select a data file>";
  FormField year = FormField::Combo("YearBox", "Date:", {}, -1);
  year.placeholder = "<select a year>";
  FormField month = FormField::Combo("MonthBox", "", {std::begin(kMonths), std::end(kMonths)}, -1);
  month.placeholder = "<select a month>";
  FormField day = FormField::Combo("DayBox", "", {}, -1);
  day.placeholder = "<select a day>";
  return {"Geomagnetic Field Calculation", MagneticField().helpTopic,
          {model,
           FormField::Dms("latd", "Latm", "Lats", "&Latitude:", {"N", "S"}, "NSGroup", 0),
           FormField::Dms("LongD", "LongM", "LongS", "L&ongitude:", {"E", "W"}, "EWGroup", 1),
           FormField::Text("EText", "&Elevation (m):")
               .withHint("Enter the orthometric height of the point"),
           year, month, day}};
}

MagneticFieldDialog::MagneticFieldDialog(Host& host, std::vector<std::string> folders,
                                         QWidget* parent)
    : MagneticFieldDialog(host, InstalledMagneticModels(folders), folders, parent) {}

MagneticFieldDialog::MagneticFieldDialog(Host& host, std::vector<MagneticModelEntry> models,
                                         std::vector<std::string> folders, QWidget* parent)
    : FieldForm(MagneticFieldDescription(models), host, parent), host_(host),
      folders_(std::move(folders)), models_(std::move(models)) {
  for (const char* name : {"YearBox", "MonthBox", "DayBox"}) showList(name, false);
  onChosen("ModelBox", [this](int i) { chooseModel(i); });
  onChosen("YearBox", [this](int i) { chooseYear(i); });
  onChosen("MonthBox", [this](int i) { chooseMonth(i); });
}

QComboBox* MagneticFieldDialog::list(const char* name) const {
  return qobject_cast<QComboBox*>(field(name));
}

void MagneticFieldDialog::showList(const char* name, bool shown) {
  QComboBox* box = list(name);
  box->setVisible(shown);
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() == box) label->setVisible(shown);
  }
}

bool MagneticFieldDialog::listShown(const char* name) const { return !list(name)->isHidden(); }

void MagneticFieldDialog::chooseModel(int index) {
  int years = 5;
  firstYear_ = 2005;
  const bool listed = index >= 0 && index < static_cast<int>(models_.size());
  if (listed) {
    firstYear_ = models_[index].firstYear;
    years = models_[index].years;
  }
  if (listed && models_[index].kind == ModelKind::Manual) {
    FileRequest request;
    request.title = "Se;ect Data File";
    request.filter = "Data files (*.dat)|*.dat|Coefficient files (*.cof)|*.cof|All files (*.*)|*.*";
    request.filterIndex = 2;
    request.mustExist = true;
    request.helpTopic = MagneticField().helpTopic;
    if (const auto chosen = host_.openFileName(request)) {
      manualPath_ = *chosen;
      const ModelLoad load = LoadModel(manualPath_);
      if (load.ok()) {
        firstYear_ = static_cast<int>(std::trunc(load.model.epoch));
        years = load.model.lifeSpan;
      }
    } else {
      manualPath_ = (folders_.empty() ? std::string{} : folders_.front() + "/") + "WMM2005.cof";
    }
  }
  QComboBox* box = list("YearBox");
  box->clear();
  for (int y = 0; y < years; ++y) box->addItem(QString::number(firstYear_ + y));
  box->setCurrentIndex(-1);
  showList("YearBox", true);
}

void MagneticFieldDialog::chooseYear(int) {
  showList("MonthBox", true);
  // February's days follow the year.
  if (listShown("DayBox")) addDays(list("MonthBox")->currentIndex() + 1);
}

void MagneticFieldDialog::chooseMonth(int index) {
  showList("DayBox", true);
  addDays(index + 1);
}

void MagneticFieldDialog::addDays(int month) {
  const int year = firstYear_ + std::max(list("YearBox")->currentIndex(), 0);
  QComboBox* box = list("DayBox");
  box->clear();
  for (int d = 1; d <= DaysInMonth(year, month); ++d) box->addItem(QString::number(d));
  box->setCurrentIndex(-1);
}

Outcome MagneticFieldDialog::pass(const FormValues& values, DialogSession& session) {
  const int model = values.choice("ModelBox");
  if (model < 0 || model >= static_cast<int>(models_.size())) {
    host_.message("Please select a magnetic model.");
    return Outcome::BadField("ModelBox");
  }
  std::string path = manualPath_;
  if (models_[model].kind != ModelKind::Manual) {
    const ModelFileSearch file = FindModelFile(models_[model], folders_);
    if (!file.ok()) return Outcome::NoSolution(file.failure);
    path = file.path;
  }
  FieldTexts texts;
  texts.set("COEFFICIENTS", path);
  for (const char* name : {"latd", "Latm", "Lats", "LongD", "LongM", "LongS"}) {
    static const std::map<std::string, std::string> kNames = {
        {"latd", "LATD"}, {"Latm", "LATM"}, {"Lats", "LATS"},
        {"LongD", "LOND"}, {"LongM", "LONM"}, {"LongS", "LONS"}};
    texts.set(kNames.at(name), values.text(name));
  }
  texts.set("NS", values.choice("NSGroup") == 1 ? "S" : "N");
  texts.set("EW", values.choice("EWGroup") == 1 ? "W" : "E");
  texts.set("ELEV", values.text("EText"));
  texts.set("YEAR", Index(values.choice("YearBox"), firstYear_));
  texts.set("MONTH", Index(values.choice("MonthBox"), 1));
  texts.set("DAY", Index(values.choice("DayBox"), 1));
  Outcome outcome = session.run(texts, host_);
  if (const auto it = kFormNames.find(outcome.field); it != kFormNames.end())
    outcome.field = it->second;
  return outcome;
}

DialogCommand MagneticFieldCommand(std::function<std::vector<std::string>()> folders) {
  return [folders](ShellServices& shell) {
    MagneticFieldDialog dialog(shell.host(), folders(), shell.mainWindow());
    DialogSession session = MagneticField().start();
    DialogRoad road;
    road.resultsCaption = MagneticField().caption;
    road.endOnNoSolution = true;
    RunDialogRoad(dialog, shell.host(), shell.state(), road,
                  [&](const FormValues& values) { return dialog.pass(values, session); });
  };
}

namespace {

// The program's data folder, then the application's data folders.
std::vector<std::string> ProgramFolders() {
  std::vector<std::string> folders = {
      DataDir(PathToStd(QCoreApplication::applicationDirPath())).string()};
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
    folders.push_back(PathToStd(dir));
  return folders;
}

// The tool button runs the menu command (the main window sees to it).
const CommandRegistrar command{"Magneticfieldparameterscomputations1Click",
                               MagneticFieldCommand(ProgramFolders)};

}  // namespace

}  // namespace trv::app
