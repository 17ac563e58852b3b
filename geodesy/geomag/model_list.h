#pragma once
// The models the geomagnetic field dialog offers, where their coefficient
// files are found, and the calendar of its date lists.
//
// The list keeps its historical entries in their order (WMM 2005 ... BGS 1600,
// then "Manual entry"); the current models (WMM 2025, WMM 2020, IGRF 2025,
// IGRF 2020) follow them. An entry whose file is not installed gives the
// "cannot be found" message when chosen.

#include <optional>
#include <string>
#include <vector>

namespace trv {

struct MagneticModelEntry {
  const char* listText;  // "WMM 2005"
  const char* fileName;  // "WMM2005.cof"; "" for Manual entry
  int firstYear;         // the first year of the year list
  int years;             // how many years the list offers
};

// Every entry in list order; Manual entry has no file name.
const std::vector<MagneticModelEntry>& MagneticModelList();
inline constexpr int kManualModelEntry = 35;

// The entry whose list text (or file name, without regard to case) is name.
std::optional<int> FindMagneticModel(const std::string& name);

// The coefficient file of a listed model: the first of folders that holds
// it. Fails with "Sorry, the file PATH is cannot be found. Please reinstall
// software." naming it in the first folder.
struct ModelFileSearch {
  std::string path;
  std::string failure;
  bool ok() const { return failure.empty(); }
};
ModelFileSearch FindModelFile(const MagneticModelEntry& entry,
                              const std::vector<std::string>& folders);

// The newest model of the list with a file in folders whose years cover the
// date (first year <= year < first year + years); nothing when none does.
std::optional<int> DefaultMagneticModel(int year, const std::vector<std::string>& folders);

// Gregorian calendar: leap years, days of a month (1..12).
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The decimal year of a date as the model is evaluated at: year +
// (days before the month in a common year + day - 1) / 365, so 1 January is
// YYYY.0 and 29 February and 1 March give the same time.
double DecimalYear(int year, int month, int day);

}  // namespace trv
