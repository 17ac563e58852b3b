#pragma once
// Route stationing written as hundreds (feet) or thousands (metres), "+" and
// the remainder: 1234.56 -> "12+34.56", metric 1250 -> "1+250.00".
//
// The value is rounded to the printed decimals before it is split, so a
// remainder never reads 100 (1299.996 with 2 decimals is "13+00.00"). The
// whole part is the integer part (toward zero) and the remainder keeps the
// station's sign, so a station before 0+00 reads "-1+-67.95" and "0+-67.95".
// A remainder below 10 with decimals gets one leading "0" ("12+05.5"); a whole
// remainder is written as it is ("12+5"), and the entry below reads it back as
// 1205.

#include <optional>
#include <string>
#include <string_view>

#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

std::string StationText(double station, int decimals, bool metric);

// A station as typed in a station box: "12+34.56" (whole part and remainder)
// or a plain number "1234.56". The whole part counts hundreds (metric
// thousands); a "-" before it makes the whole station negative. The decimals
// typed are those of the remainder (or of the plain number). Nothing when the
// text is not a station, and nothing when the remainder reaches a whole
// hundred (metric thousand) that the whole part should carry ("1+250.00" in
// feet): remainderTooLarge, when given, tells that case apart.
struct StationEntry {
  double station = 0;
  int decimals = 0;
};
std::optional<StationEntry> ReadStation(std::string_view text, bool metric,
                                        bool* remainderTooLarge = nullptr);

// A station box read in its dialog's order (see FieldSequence): text that is
// no station shows the read-error message and then message, as a number box
// does; a remainder too large shows message alone. decimals is raised to the
// decimals typed. 0 after a failure, or once an earlier field failed.
double ReadStationField(FieldSequence& fields, Reader& reader, std::string_view text, bool metric,
                        const char* name, const std::string& message, int* decimals);

}  // namespace trv
