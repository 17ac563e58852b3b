/*
 * Builds the fixed catalogue of models once, keeps only the entries whose files exist in the given
 * folders, and finds an entry by a name without regard to case or blanks. It also picks the
 * default model for a decimal year and supplies the calendar that turns a date into that decimal
 * year. FindMagneticModel and DefaultMagneticModel return positions in whichever list they are
 * given. On a tie the earlier entry wins, so the catalogue order built here decides the outcome.
 */
#include "geodesy/geomag/model_list.h"

#include <cctype>
#include <iterator>

#include "core/io/text_file.h"

namespace trv {

namespace {

// The long-standing entries come first, the generated DGRF rows next, then the rest.
// DefaultMagneticModel's tie rule depends on this order.
std::vector<MagneticModelEntry> BuildList() {
  constexpr ModelKind kOld = ModelKind::LongStanding;
  std::vector<MagneticModelEntry> list = {
      {"WMM 2005", "WMM2005.cof", 2005, 5, kOld}, {"IGRF2005", "IGRF2005.cof", 2005, 5, kOld},
      {"WMM 2000", "WMM2000.cof", 2000, 5, kOld}, {"IGRF 2000", "IGRF2000.cof", 2000, 5, kOld},
      {"WMM 95", "WMM-95.cof", 1995, 5, kOld},    {"USGS 95", "USGS-95.cof", 1995, 5, kOld},
      {"IGRF 95", "IGRF-95.cof", 1995, 5, kOld},  {"WMM 90", "WMM-90.cof", 1990, 5, kOld},
      {"DGRF 90", "DGRF-90.cof", 1990, 5, kOld}};
  // "DGRF 85" ... "DGRF 00": 1985 down to 1900.
  static const char* const kDgrf[][2] = {
      {"DGRF 85", "DGRF-85.cof"}, {"DGRF 80", "DGRF-80.cof"}, {"DGRF 75", "DGRF-75.cof"},
      {"DGRF 70", "DGRF-70.cof"}, {"DGRF 65", "DGRF-65.cof"}, {"DGRF 60", "DGRF-60.cof"},
      {"DGRF 55", "DGRF-55.cof"}, {"DGRF 50", "DGRF-50.cof"}, {"DGRF 45", "DGRF-45.cof"},
      {"DGRF 40", "DGRF-40.cof"}, {"DGRF 35", "DGRF-35.cof"}, {"DGRF 30", "DGRF-30.cof"},
      {"DGRF 25", "DGRF-25.cof"}, {"DGRF 20", "DGRF-20.cof"}, {"DGRF 15", "DGRF-15.cof"},
      {"DGRF 10", "DGRF-10.cof"}, {"DGRF 05", "DGRF-05.cof"}, {"DGRF 00", "DGRF-00.cof"}};
  // The year drops 5 per row: 18 rows run from 1985 down to 1985 − 5·17 = 1900.
  int year = 1985;
  for (const auto& row : kDgrf) {
    list.push_back({row[0], row[1], year, 5, kOld});
    year -= 5;
  }
  constexpr ModelKind kDefinitive = ModelKind::Definitive, kPredictive = ModelKind::Predictive;
  // Manual entry has no file name and is skipped by DefaultMagneticModel, so its years never
  // choose it.
  const MagneticModelEntry rest[] = {
      {"BGS 1910", "BGS1910.cof", 1910, 10, kOld}, {"BGS 1890", "BGS1890.cof", 1890, 20, kOld},
      {"BGS 1850", "BGS1850.cof", 1850, 40, kOld}, {"BGS 1800", "BGS1800.cof", 1800, 50, kOld},
      {"BGS 1750", "BGS1750.cof", 1750, 50, kOld}, {"BGS 1700", "BGS1700.cof", 1700, 50, kOld},
      {"BGS 1650", "BGS1650.cof", 1650, 50, kOld}, {"BGS 1600", "BGS1600.cof", 1600, 50, kOld},
      {"Manual entry", "", 2005, 5, ModelKind::Manual},
      // The current models, after the long-standing list.
      {"WMM 2025", "WMM2025.cof", 2025, 5, kPredictive},
      {"WMM 2020", "WMM2020.cof", 2020, 5, kPredictive},
      {"IGRF 2025", "IGRF2025.cof", 2025, 5, kPredictive},
      {"IGRF 2020", "IGRF2020.cof", 2020, 5, kPredictive},
      // The years between: WMM2015 is its revision 2 of 2018.
      {"WMM 2015", "WMM2015.cof", 2015, 5, kPredictive},
      {"WMM 2010", "WMM2010.cof", 2010, 5, kPredictive},
      {"DGRF 2020", "DGRF2020.cof", 2020, 5, kDefinitive},
      {"DGRF 2015", "DGRF2015.cof", 2015, 5, kDefinitive},
      {"DGRF 2010", "DGRF2010.cof", 2010, 5, kDefinitive},
      {"DGRF 2005", "DGRF2005.cof", 2005, 5, kDefinitive},
      {"DGRF 2000", "DGRF2000.cof", 2000, 5, kDefinitive},
      {"DGRF 95", "DGRF-95.cof", 1995, 5, kDefinitive}};
  list.insert(list.end(), std::begin(rest), std::end(rest));
  return list;
}

// Letters and digits in lower case, blanks left out.
std::string NameKey(const std::string& text) {
  std::string key;
  for (const char c : text)
    if (c != ' ' && c != '\t') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// An empty folder yields the bare name; a '/' is added only when the folder does not already end
// in one.
std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

const std::vector<MagneticModelEntry>& MagneticModelList() {
  static const std::vector<MagneticModelEntry> list = BuildList();
  return list;
}

std::vector<MagneticModelEntry> InstalledMagneticModels(const std::vector<std::string>& folders) {
  std::vector<MagneticModelEntry> installed;
  for (const auto& entry : MagneticModelList()) {
    // Manual entry is kept without a file test; every other entry needs its file in one of the
    // folders.
    if (entry.kind == ModelKind::Manual || FindModelFile(entry, folders).ok())
      installed.push_back(entry);
  }
  return installed;
}

std::optional<std::size_t> FindMagneticModel(const std::vector<MagneticModelEntry>& list,
                                             const std::string& name) {
  const std::string key = NameKey(name);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The file-name comparison is skipped for an entry without a file name, so a blank name cannot
    // match Manual entry that way.
    if (key == NameKey(list[i].listText) || (*list[i].fileName && key == NameKey(list[i].fileName)))
      return i;
  }
  return std::nullopt;
}

ModelFileSearch FindModelFile(const MagneticModelEntry& entry,
                              const std::vector<std::string>& folders) {
  // The first folder that holds the file wins, so folder order sets precedence.
  for (const auto& folder : folders) {
    const std::string path = InFolder(folder, entry.fileName);
    if (FileExists(path)) return {path, {}};
  }
  // The path in the failure uses the first folder, or the bare file name when no folders are
  // given.
  const std::string path = InFolder(folders.empty() ? "" : folders.front(), entry.fileName);
  return {path, "Sorry, the file " + path + " is cannot be found. Please reinstall software."};
}

std::optional<std::size_t> DefaultMagneticModel(const std::vector<MagneticModelEntry>& list,
                                                double time) {
  // At the same first year: the long-standing entry, then the definitive, then the predictive.
  const auto rank = [](ModelKind kind) { return static_cast<int>(kind); };
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const MagneticModelEntry& e = list[i];
    // Coverage includes both ends, firstYear ≤ time ≤ firstYear + years. At 2022.5, for example,
    // WMM 2020, IGRF 2020 and DGRF 2020 all cover the date, and DGRF 2020 wins on rank.
    if (e.kind == ModelKind::Manual || time < e.firstYear || time > e.firstYear + e.years) continue;
    if (best) {
      const MagneticModelEntry& b = list[*best];
      if (e.firstYear < b.firstYear) continue;
      // At the same first year only a strictly lower rank replaces the choice, so among equals the
      // earlier entry stays.
      if (e.firstYear == b.firstYear && rank(e.kind) >= rank(b.kind)) continue;
    }
    best = i;
  }
  return best;
}

// 1900 is not a leap year; 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Outside 1..12 the result is 0, which callers use to refuse any day.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

double DecimalYear(int year, int month, int day) {
  // Days before each month in a common year. For example, 1 March gives (59 + 0)/365 ≈ 0.1616, and
  // 31 December gives 364/365. A month outside 1..12 would index outside the table.
  static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return year + (kBefore[month - 1] + day - 1) / 365.0;
}

}  // namespace trv
