/*
 * Implements the check, the description and the row count of a Domain, and finds a field's domain
 * by name. accepts and describe go by kind_ and by whether each bound is open or closed. describe
 * shows angle bounds in degrees through BoundText, which formats them with FormatNumber.
 */
#include "core/text/domain.h"

#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

// A bound as the user would write it: "1E12" for the entry limit, else the
// shortest plain form ("0.5", "1,000").
std::string BoundText(double value) {
  if (std::fabs(value) >= kLargestEntry) return value < 0 ? "-1E12" : "1E12";
  // Finds the fewest decimals, up to 11, at which the value is within 1e-9 of a whole number: 0.5
  // fails at 0 and prints "0.5" at 1, and a degree bound that picked up rounding noise in radians
  // still prints whole.
  for (int decimals = 0; decimals < 12; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::fabs(std::round(value * scale) - value * scale) < 1e-9)
      return FormatNumber(0, decimals, value);
  }
  return FormatNumber(0, 12, value);
}

}  // namespace

bool Domain::accepts(double value) const {
  if (!numeric()) return true;
  if (!std::isfinite(value)) return false;
  if (kind_ == Kind::Count && value != std::trunc(value)) return false;
  const bool aboveLow = lowOpen_ ? value > low_ : value >= low_;
  const bool belowHigh = highOpen_ ? value < high_ : value <= high_;
  return aboveLow && belowHigh;
}

std::string Domain::describe() const {
  const bool angle = kind_ == Kind::Angle;
  const double scale = angle ? kRadToDeg : 1.0;
  const auto text = [&](double bound) {
    return BoundText(bound * scale) + (angle ? "\xB0" : "");
  };
  const std::string noun = kind_ == Kind::Count ? "a whole number" : angle ? "an angle" : "a number";
  if (!lowOpen_ && !highOpen_) return noun + " from " + text(low_) + " to " + text(high_);
  const std::string above = lowOpen_ ? " greater than " + text(low_) : " of " + text(low_) + " or more";
  return noun + above + (highOpen_ ? " and less than " : " and at most ") + text(high_);
}

std::optional<long> Domain::rowsOver(double span, double interval) const {
  // Span 100 at interval 20 gives floor(5) + 2 = 7 rows. A zero interval gives infinity and so
  // nothing, and so does any span when rowCap_ is 0, since rows is at least 2.
  const double rows = std::floor(std::fabs(span) / interval) + 2;
  if (!std::isfinite(rows) || rows > static_cast<double>(rowCap_)) return std::nullopt;
  return static_cast<long>(rows);
}

std::vector<std::string> FieldNamesOf(std::span<const FieldDomain> domains) {
  std::vector<std::string> names;
  for (const FieldDomain& d : domains) names.push_back(d.name);
  return names;
}

const Domain& DomainOf(std::span<const FieldDomain> domains, std::string_view name,
                       const Domain& fallback) {
  for (const FieldDomain& d : domains)
    if (name == d.name) return d.domain;
  return fallback;
}

std::string OutOfDomainMessage(const std::string& name, const Domain& domain) {
  return "Please re-enter " + name + ": it must be " + domain.describe() + ".";
}

}  // namespace trv
