#include "core/ellipsoid/datum.h"

#include <charconv>
#include <cmath>

#include "core/ellipsoid/ellipsoid_table.h"
#include "core/text/format.h"
#include "core/text/number_grammar.h"
#include "core/text/reader.h"

namespace trv {

namespace {
constexpr const char* kSelectEllipse = "Please select an ellipse.";
constexpr const char* kNameMessage = "Please enter name for the ellipse.";
constexpr const char* kAxisMessage = "Please re-enter the semi-major axis of the ellipse.";
constexpr const char* kFlatteningMessage =
    "Please re-enter the denominator of the flattening for the ellipse.";

// The one number of a box, within its domain; nothing otherwise (after the
// read-error message when host is given and the text is no number).
std::optional<double> ReadField(Host* host, const std::string& text, const Domain& domain) {
  std::string working = text;
  std::optional<double> value;
  if (host) {
    Reader reader(*host);
    value = reader.ReadDouble(working);
  } else {
    TrimLeftSet(working, Delimiters);
    TrimRightSet(working, Delimiters);
    value = detail::ParseReal(working);
    working.clear();
  }
  if (!value || WordCount(working) > 0 || !domain.accepts(*value)) return std::nullopt;
  return value;
}

// The message for the first box that is not sound, or "" (the read errors
// through host when given).
std::string Problem(Host* host, const EllipseFields& fields) {
  if (fields.name.empty()) return kNameMessage;
  if (!ReadField(host, fields.semiMajorAxis, kSemiMajorAxisDomain)) return kAxisMessage;
  if (!ReadField(host, fields.inverseFlattening, kInverseFlatteningDomain))
    return kFlatteningMessage;
  return {};
}
}  // namespace

std::string EllipseFieldsProblem(const EllipseFields& fields) { return Problem(nullptr, fields); }

bool EnterEllipse(Host& host, AppState& state, const EllipseDialog& dialog) {
  state.currentEllipse = NamedEllipsoid{};
  EllipseFields fields;
  for (;;) {
    const auto entered = dialog(fields);
    if (!entered) {
      state.datumIndex = -1;
      host.message(kSelectEllipse);
      return false;
    }
    fields = *entered;
    if (const std::string problem = Problem(&host, fields); !problem.empty()) {
      host.message(problem);
      continue;
    }
    const double a = *ReadField(nullptr, fields.semiMajorAxis, kSemiMajorAxisDomain);
    const double inverseF = *ReadField(nullptr, fields.inverseFlattening, kInverseFlatteningDomain);
    state.currentEllipse = {fields.name, Ellipsoid::FromFlattening(a, 1.0 / inverseF)};
    return true;
  }
}

void SetDatum(Host& host, AppState& state, const EllipseDialog& dialog) {
  const int index = state.datumIndex;
  if (index >= 0 && index < kBuiltInEllipsoids) {
    state.currentEllipse = BuiltInEllipsoid(index);
  } else if (index == kUserDatum) {
    if (!EnterEllipse(host, state, dialog)) {
      state.datumIndex = kDatumWgs84;
      state.currentEllipse = BuiltInEllipsoid(kDatumWgs84);
    }
  }
  SaveDatum(host, state, state.datumIndex);
}

void GetEllipse(Host& host, AppState& state, int listIndex, const EllipseDialog& dialog) {
  state.datumIndex = listIndex;
  SetDatum(host, state, dialog);
}

void SaveDatum(Host& host, const AppState& state, int datumIndex) {
  host.writeSetting(kDatumSettingsGroup, "datum", std::to_string(datumIndex));
  if (datumIndex != kUserDatum) return;
  host.writeSetting(kDatumSettingsGroup, "ellipse", state.currentEllipse.name);
  const Ellipsoid& e = state.currentEllipse.ellipsoid;
  host.writeSetting(kDatumSettingsGroup, "a", Str(e.a(), 0, 3));
  host.writeSetting(kDatumSettingsGroup, "f", Str(e.f(), 0, 6));
  char full[64];
  const auto written = std::to_chars(full, full + sizeof full, e.f());
  if (written.ec == std::errc())
    host.writeSetting(kDatumSettingsGroup, kFullFlatteningKey, std::string(full, written.ptr));
}

bool EllipsoidReady(Host& host, const AppState& state) {
  if (state.datumIndex >= 0 && state.currentEllipse.ellipsoid.usable()) return true;
  host.message(kSelectEllipse);
  return false;
}

}  // namespace trv
