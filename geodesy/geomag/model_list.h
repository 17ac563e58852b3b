#pragma once
// The models the geomagnetic field dialog offers, where their coefficient
// files are found, which one a date calls for, and the calendar of its date
// lists.
//
// The catalogue keeps the long-standing list in its order (WMM 2005 ... BGS
// 1600, then "Manual entry"), then the current models (WMM 2025, WMM 2020,
// IGRF 2025, IGRF 2020), then the models that close the years 1995-2024
// (WMM 2015, WMM 2010 and the definitive DGRF 2020 ... DGRF 95). The dialog
// and the command line offer only the models whose file is installed, with
// "Manual entry" after the long-standing ones.
//
// The model a date calls for (DefaultMagneticModel): of the models whose
// years cover it, the one of the newest first year; at the same first year
// the long-standing list's entry (its first), else the definitive model (a
// surveyor retracing an old bearing wants the definitive field), else the
// predictive one (its first). The end of a model's life span still counts as
// covered, so 1 January 2030 falls to WMM 2025.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace trv {

// In the order a date's default prefers them at the same first year.
enum class ModelKind {
  LongStanding,  // an entry of the long-standing list
  Definitive,    // a definitive model (DGRF) added to it
  Predictive,    // a predictive model (WMM, IGRF) added to it
  Manual,        // "Manual entry": a file the user picks
};

struct MagneticModelEntry {
  const char* listText;  // "WMM 2005"
  const char* fileName;  // "WMM2005.cof"; "" for Manual entry
  int firstYear;         // the first year of the year list
  int years;             // how many years the list offers
  ModelKind kind;
};

// Every model the program knows, in list order.
const std::vector<MagneticModelEntry>& MagneticModelList();

// The list as offered: the models whose file lies in one of folders, and Manual entry.
std::vector<MagneticModelEntry> InstalledMagneticModels(const std::vector<std::string>& folders);

// The position in list of the entry whose list text or file name is name,
// without regard to case or blanks ("WMM2025", "wmm 2025", "WMM2025.COF").
std::optional<std::size_t> FindMagneticModel(const std::vector<MagneticModelEntry>& list,
                                             const std::string& name);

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

// The position in list of the model a date (a decimal year, DecimalYear)
// calls for, by the rule above; nothing when no model of the list covers it.
std::optional<std::size_t> DefaultMagneticModel(const std::vector<MagneticModelEntry>& list,
                                                double time);

// Gregorian calendar: leap years, days of a month (1..12).
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The decimal year of a date as the model is evaluated at: year +
// (days before the month in a common year + day - 1) / 365, so 1 January is
// YYYY.0 and 29 February and 1 March give the same time. month is 1..12.
double DecimalYear(int year, int month, int day);

}  // namespace trv
