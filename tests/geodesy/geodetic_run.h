#pragma once
// Runs a geodetic dialog computation on GRS 80 (or another ellipsoid) with
// field texts by name, as a front end would after settling the datum.

#include <cmath>
#include <map>
#include <string>

#include "core/ellipsoid/ellipsoid_table.h"
#include "tests/support/dialog_computation_run.h"

namespace trv::test {

inline NamedEllipsoid Grs80() { return BuiltInEllipsoid(kDatumGrs80); }

inline ComputationRun RunOn(const DialogComputation& computation,
                            const std::map<std::string, std::string>& fields,
                            const NamedEllipsoid& datum = Grs80()) {
  FieldTexts texts;
  for (const auto& [name, text] : fields) texts.set(name, text);
  DialogSession session = computation.startOn ? computation.startOn(datum) : computation.start();
  return RunIn(session, texts);
}

// The line of text that starts with prefix (without its CR LF); empty when none.
inline std::string LineStarting(const std::string& text, const std::string& prefix) {
  const size_t at = text.find("\n" + prefix);
  if (at == std::string::npos) return text.rfind(prefix, 0) == 0 ? text.substr(0, text.find('\r')) : "";
  return text.substr(at + 1, text.find('\r', at + 1) - at - 1);
}

// The number (thousands grouped with ",") that follows label in text; NaN when none.
inline double NumberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return std::nan("");
  std::string digits;
  for (size_t i = at + label.size(); i < text.size() && text[i] != '\r'; ++i)
    if (text[i] != ',' && text[i] != ' ') digits += text[i];
  return std::stod(digits);
}

}  // namespace trv::test
