/*
 * Writes and reads route stations split into hundreds (metric thousands) and a signed remainder.
 * StationText rounds the magnitude to the report's decimals and splits the digits of that text.
 * ReadStation parses both parts back into one distance, together with the decimals typed.
 * ReadStationField wraps ReadStation in a FieldSequence, so a station box fails or passes in order
 * with the other boxes.
 */
#include "curves/shared/station_text.h"

#include <cmath>
#include <algorithm>
#include <charconv>

#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

std::string StationText(double station, int decimals, bool metric) {
  // Rounded first, in the report's own rounding, then split on the digits.
  const std::string rounded = Str(std::fabs(station), 0, decimals);
  const std::size_t point = rounded.find('.');
  const std::string whole = rounded.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : rounded.substr(point);
  const std::size_t digits = metric ? 3 : 2;
  // A value that rounds to zero prints no sign: −0.001 with 2 decimals gives "0+00.00".
  const bool negative = station < 0 && rounded.find_first_not_of("0.") != std::string::npos;
  const std::string sign = negative ? "-" : "";

  std::string hundreds = "0", remainder = whole;
  if (whole.size() > digits) {
    hundreds = whole.substr(0, whole.size() - digits);
    remainder = whole.substr(whole.size() - digits);
  }
  // All-zero digits make find_first_not_of return npos, so the min keeps the last digit: "00"
  // becomes "0".
  remainder.erase(0, std::min(remainder.find_first_not_of('0'), remainder.size() - 1));
  remainder += fraction;
  // Traced for 1200 with 2 decimals: remainder "00" becomes "0", then "0.00", then "00.00", giving
  // "12+00.00".
  if (remainder == "0" || (remainder.size() > 1 && remainder[1] == '.')) remainder = "0" + remainder;
  // A remainder of zero carries no sign: -100 is "-1+00.00", not "-1+-00.00".
  const bool remainderZero = remainder.find_first_not_of("0.") == std::string::npos;
  return (hundreds == "0" ? "" : sign) + hundreds + "+" + (remainderZero ? "" : sign) + remainder;
}

std::optional<StationEntry> ReadStation(std::string_view text, bool metric,
                                        bool* remainderTooLarge) {
  if (remainderTooLarge) *remainderTooLarge = false;
  const auto number = [](std::string part) -> std::optional<double> {
    TrimLeftSet(part, " \t");
    TrimRightSet(part, " \t");
    if (part.empty()) return std::nullopt;
    // from_chars reads "." whatever the locale; it takes no "+" sign.
    const char* first = part.data() + (part[0] == '+' ? 1 : 0);
    const char* last = part.data() + part.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
  };
  StationEntry entry;
  const std::size_t plus = text.find('+');
  std::string remainderText(plus == std::string_view::npos ? text : text.substr(plus + 1));
  const auto remainder = number(remainderText);
  if (!remainder) return std::nullopt;
  TrimLeftSet(remainderText, " \t");
  entry.decimals = std::max(0, TokenDecimals(remainderText));
  if (plus == std::string_view::npos) {
    entry.station = *remainder;
    return entry;
  }
  std::string wholeText(text.substr(0, plus));
  const auto whole = number(wholeText);
  if (!whole) return std::nullopt;
  TrimLeftSet(wholeText, " \t");
  const double unit = metric ? 1000.0 : 100.0;
  // The typed remainder is checked before it is combined, so "1+150" in feet is refused.
  if (std::fabs(*remainder) >= unit) {
    if (remainderTooLarge) *remainderTooLarge = true;
    return std::nullopt;
  }
  const double magnitude = std::fabs(*whole) * unit + std::fabs(*remainder);
  // The sign is read from the text, so "-0+67.95" gives −67.95 even though −0 reads as zero;
  // "-1+67.95" gives −(100 + 67.95) = −167.95.
  entry.station = (wholeText[0] == '-' || *remainder < 0) ? -magnitude : magnitude;
  return entry;
}

double ReadStationField(FieldSequence& fields, Reader& reader, std::string_view text, bool metric,
                        const char* name, const std::string& message, int* decimals) {
  if (!fields.ok()) return 0;
  bool tooLarge = false;
  const auto entry = ReadStation(text, metric, &tooLarge);
  if (!entry) {
    // The read-error message of the number the box failed to give.
    if (!tooLarge) reader.ReadError(ReadKind::Real, text);
    fields.reject(name, message);
    return 0;
  }
  // Range check against the sequence's domain for name; a failure leaves fields not ok.
  const double station = fields.within(entry->station, name, message);
  if (!fields.ok()) return 0;
  // Decimals only rise, so the report keeps the most decimals typed in any box.
  if (decimals && entry->decimals > *decimals) *decimals = entry->decimals;
  return station;
}

}  // namespace trv
