// trivanta-cli magnetic-field LAT=.. LON=.. HEIGHT=.. DATE=YYYY-MM-DD: the
// main magnetic field's elements and their annual changes at a point and a
// date, from a listed model (--model), a coefficient file (--coefficients) or
// the installed model the date calls for (geodesy/geomag/model_list.h).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/field_command.h"
#include "core/install/program_files.h"
#include "geodesy/geomag/magnetic_field.h"
#include "geodesy/geomag/model_list.h"

namespace trv::cli {
namespace {

// The program's data folder, installed or in the build tree.
std::vector<std::string> CoefficientFolders() { return {DataDir(RunningProgramDir()).string()}; }

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : text + " ") {
    if (ch != ' ' && ch != '\t') {
      word += ch;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// "D [M [S]]", negative toward south or west, into the three boxes and the
// hemisphere; false when there are more than three parts.
bool SetAngle(const std::string& text, const char* const (&names)[4], const char* negative,
              const char* positive, FieldTexts& texts) {
  std::vector<std::string> parts = Words(text);
  if (parts.size() > 3) return false;
  const bool minus = !parts.empty() && parts[0].size() > 1 && parts[0][0] == '-';
  if (minus) parts[0].erase(0, 1);
  for (std::size_t i = 0; i < 3; ++i) texts.set(names[i], i < parts.size() ? parts[i] : "");
  texts.set(names[3], minus ? negative : positive);
  return true;
}

// "YYYY-MM-DD" into the year, month and day, and the decimal year the model is
// chosen by (the year itself when the month is none; the computation says so).
bool SetDate(const std::string& text, FieldTexts& texts, int& year, double& time) {
  const auto first = text.find('-'), second = text.find('-', first + 1);
  if (first == std::string::npos || second == std::string::npos || first == 0) return false;
  const std::string y = text.substr(0, first), m = text.substr(first + 1, second - first - 1),
                    d = text.substr(second + 1);
  for (const auto* part : {&y, &m, &d}) {
    if (part->empty() || part->find_first_not_of("0123456789") != std::string::npos) return false;
  }
  if (y.size() > 6 || m.size() > 2 || d.size() > 2) return false;
  year = std::stoi(y);
  const int month = std::stoi(m), day = std::stoi(d);
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  time = DecimalYear(year, month, day);
  texts.set("YEAR", y);
  texts.set("MONTH", m);
  texts.set("DAY", d);
  return true;
}

int Run(CliContext& c) {
  if (!CheckFieldNames(c, {"LAT", "LON", "HEIGHT", "DATE"})) return ExitUsage;
  // An empty angle box counts as 0: a position left out must not become the equator.
  for (const char* name : {"LAT", "LON", "HEIGHT", "DATE"}) {
    if (!c.args.hasField(name)) return UsageError(c, std::string("give ") + name + "=");
  }
  if (c.args.has("model") && c.args.has("coefficients"))
    return UsageError(c, "give --model or --coefficients, not both");
  FieldTexts texts;
  const char* const lat[] = {"LATD", "LATM", "LATS", "NS"};
  const char* const lon[] = {"LOND", "LONM", "LONS", "EW"};
  if (!SetAngle(c.args.field("LAT"), lat, "S", "N", texts))
    return UsageError(c, "LAT is degrees, minutes and seconds at most");
  if (!SetAngle(c.args.field("LON"), lon, "W", "E", texts))
    return UsageError(c, "LON is degrees, minutes and seconds at most");
  texts.set("ELEV", c.args.field("HEIGHT"));
  int year = 0;
  double time = 0;
  if (!SetDate(c.args.field("DATE"), texts, year, time))
    return UsageError(c, "DATE must be a day of the calendar written YYYY-MM-DD");

  const std::vector<std::string> folders = CoefficientFolders();
  if (c.args.has("coefficients")) {
    texts.set("COEFFICIENTS", c.args.option("coefficients"));
  } else {
    const std::vector<MagneticModelEntry> models = InstalledMagneticModels(folders);
    std::optional<std::size_t> model;
    if (c.args.has("model")) {
      model = FindMagneticModel(models, c.args.option("model"));
      if (!model || models[*model].kind == ModelKind::Manual)
        return UsageError(c, "unknown model '" + c.args.option("model") +
                                 "' (see trivanta-cli help magnetic-field)");
    } else {
      model = DefaultMagneticModel(models, time);
      if (!model) {
        c.host.message("No installed model covers the year " + std::to_string(year) +
                       ": name one with --model or --coefficients.");
        return ExitFailed;
      }
    }
    const ModelFileSearch file = FindModelFile(models[*model], folders);
    if (!file.ok()) {
      c.host.message(file.failure);
      return ExitFailed;
    }
    texts.set("COEFFICIENTS", file.path);
  }
  return RunComputation(c, MagneticField(), texts,
                        RunFiles().addInput(texts.text("COEFFICIENTS")));
}

// The installed models, a few to a line.
std::string ModelNames() {
  std::string names, line;
  for (const auto& entry : InstalledMagneticModels(CoefficientFolders())) {
    if (entry.kind == ModelKind::Manual) continue;
    if (line.size() > 60) {
      names += line + ",\n";
      line.clear();
    }
    line += (line.empty() ? "  " : ", ") + std::string(entry.listText);
  }
  return names + line + "\n";
}

const CliRegistrar command{CliCommand{
    "magnetic-field", "Main magnetic field elements and their annual changes",
    "Usage: trivanta-cli magnetic-field LAT=D[ M S] LON=D[ M S] HEIGHT=M DATE=YYYY-MM-DD\n"
    "                                   [--model NAME | --coefficients FILE] [--output FILE]\n\n"
    "Prints the total, horizontal, north, east and vertical intensities, the\n"
    "inclination and the declination of the main field, with their annual\n"
    "changes. LAT and LON are degrees (with minutes and seconds if wanted),\n"
    "negative to the south and west; HEIGHT is in metres above the ellipsoid.\n"
    "--model names a model of the list below (with or without its blank, in\n"
    "any case, or by its file's name) and --coefficients a file of your own.\n"
    "Without either the date chooses: of the models whose years cover it, the\n"
    "newest; at the same first year the entry of the long-standing list (WMM\n"
    "2005 ... DGRF 00), else the definitive model (DGRF), else the predictive\n"
    "one. The end of a life span still counts (2030-01-01 is WMM 2025). With\n"
    "--output the results heading and the result are appended to FILE.\n\n"
    "Models:\n" + ModelNames() + "\nFields: LAT LON HEIGHT DATE\n",
    {"model", "coefficients", "output"},
    {},
    Run,
    {"LAT", "LON", "HEIGHT", "DATE"},
    &MagneticField()}};

}  // namespace
}  // namespace trv::cli
