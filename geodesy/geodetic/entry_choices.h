#pragma once
// The choices of the geodetic dialogs as field texts: a radio group's index
// ("0", "1" ...) as the desktop hands it over, or the option's word as typed
// on the command line ("S", "survey-feet"; case, blanks and hyphens ignored),
// or the beginning of one option's word alone ("zenith", "rect").
// An empty text takes the dialog's default. A text that names no option is
// remembered, so that the computation can refuse it before computing.

#include <string>
#include <vector>

#include "core/computation/outcome.h"

namespace trv {

class EntryChoices {
 public:
  // The index of text among options, or fallback when text is empty or names
  // none of them (the first such field is remembered).
  int read(const std::string& text, const char* name, const std::vector<std::string>& options,
           int fallback);

  // The failure for the first unknown choice; ok() when there was none.
  const ComputeStatus& status() const { return status_; }

 private:
  ComputeStatus status_;
};

// The text as choices compare it: letters and digits only, in lower case.
std::string ChoiceKey(const std::string& text);

// The hemisphere and units choices every geodetic dialog offers.
inline const std::vector<std::string> kNorthSouth = {"N", "S"};
inline const std::vector<std::string> kEastWest = {"E", "W"};
inline const std::vector<std::string> kLinearUnits = {"meters", "survey feet", "SI feet"};

// Metres per unit of the linear units choice: 1, 1200/3937, 0.3048.
double MetresPerUnit(int units);

}  // namespace trv
