#include "geodesy/geomag/model_list.h"

#include <algorithm>
#include <cctype>

#include "core/io/text_file.h"

namespace trv {

namespace {

std::vector<MagneticModelEntry> BuildList() {
  std::vector<MagneticModelEntry> list = {
      {"WMM 2005", "WMM2005.cof", 2005, 5}, {"IGRF2005", "IGRF2005.cof", 2005, 5},
      {"WMM 2000", "WMM2000.cof", 2000, 5}, {"IGRF 2000", "IGRF2000.cof", 2000, 5},
      {"WMM 95", "WMM-95.cof", 1995, 5},    {"USGS 95", "USGS-95.cof", 1995, 5},
      {"IGRF 95", "IGRF-95.cof", 1995, 5},  {"WMM 90", "WMM-90.cof", 1990, 5},
      {"DGRF 90", "DGRF-90.cof", 1990, 5}};
  // "DGRF 85" ... "DGRF 00": 1985 down to 1900.
  static const char* const kDgrf[][2] = {
      {"DGRF 85", "DGRF-85.cof"}, {"DGRF 80", "DGRF-80.cof"}, {"DGRF 75", "DGRF-75.cof"},
      {"DGRF 70", "DGRF-70.cof"}, {"DGRF 65", "DGRF-65.cof"}, {"DGRF 60", "DGRF-60.cof"},
      {"DGRF 55", "DGRF-55.cof"}, {"DGRF 50", "DGRF-50.cof"}, {"DGRF 45", "DGRF-45.cof"},
      {"DGRF 40", "DGRF-40.cof"}, {"DGRF 35", "DGRF-35.cof"}, {"DGRF 30", "DGRF-30.cof"},
      {"DGRF 25", "DGRF-25.cof"}, {"DGRF 20", "DGRF-20.cof"}, {"DGRF 15", "DGRF-15.cof"},
      {"DGRF 10", "DGRF-10.cof"}, {"DGRF 05", "DGRF-05.cof"}, {"DGRF 00", "DGRF-00.cof"}};
  int year = 1985;
  for (const auto& row : kDgrf) {
    list.push_back({row[0], row[1], year, 5});
    year -= 5;
  }
  const MagneticModelEntry rest[] = {
      {"BGS 1910", "BGS1910.cof", 1910, 10}, {"BGS 1890", "BGS1890.cof", 1890, 20},
      {"BGS 1850", "BGS1850.cof", 1850, 40}, {"BGS 1800", "BGS1800.cof", 1800, 50},
      {"BGS 1750", "BGS1750.cof", 1750, 50}, {"BGS 1700", "BGS1700.cof", 1700, 50},
      {"BGS 1650", "BGS1650.cof", 1650, 50}, {"BGS 1600", "BGS1600.cof", 1600, 50},
      {"Manual entry", "", 2005, 5},
      // The current models, after the historical list.
      {"WMM 2025", "WMM2025.cof", 2025, 5},  {"WMM 2020", "WMM2020.cof", 2020, 5},
      {"IGRF 2025", "IGRF2025.cof", 2025, 5}, {"IGRF 2020", "IGRF2020.cof", 2020, 5}};
  list.insert(list.end(), std::begin(rest), std::end(rest));
  return list;
}

bool SameText(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

const std::vector<MagneticModelEntry>& MagneticModelList() {
  static const std::vector<MagneticModelEntry> list = BuildList();
  return list;
}

std::optional<int> FindMagneticModel(const std::string& name) {
  const auto& list = MagneticModelList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (SameText(name, list[i].listText) || (*list[i].fileName && SameText(name, list[i].fileName)))
      return static_cast<int>(i);
  }
  return std::nullopt;
}

ModelFileSearch FindModelFile(const MagneticModelEntry& entry,
                              const std::vector<std::string>& folders) {
  for (const auto& folder : folders) {
    const std::string path = InFolder(folder, entry.fileName);
    if (FileExists(path)) return {path, {}};
  }
  const std::string path = InFolder(folders.empty() ? "" : folders.front(), entry.fileName);
  return {path, "Sorry, the file " + path + " is cannot be found. Please reinstall software."};
}

std::optional<int> DefaultMagneticModel(int year, const std::vector<std::string>& folders) {
  const auto& list = MagneticModelList();
  std::optional<int> best;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    if (!*e.fileName || year < e.firstYear || year >= e.firstYear + e.years) continue;
    if (best && list[*best].firstYear >= e.firstYear) continue;
    if (FindModelFile(e, folders).ok()) best = static_cast<int>(i);
  }
  return best;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

double DecimalYear(int year, int month, int day) {
  static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return year + (kBefore[month - 1] + day - 1) / 365.0;
}

}  // namespace trv
