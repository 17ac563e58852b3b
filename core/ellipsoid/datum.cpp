#include "core/ellipsoid/datum.h"

#include <charconv>
#include <cmath>

#include "core/ellipsoid/ellipsoid_table.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {
constexpr const char* kSelectEllipse = "Please select an ellipse.";

std::optional<double> ReadField(Host& host, const std::string& text) {
  Reader reader(host);
  std::string working = text;
  return reader.ReadDouble(working);
}
}  // namespace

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
    if (fields.name.empty()) {
      host.message("Please enter name for the ellipse.");
      continue;
    }
    const auto a = ReadField(host, fields.semiMajorAxis);
    if (!a || !std::isfinite(*a) || *a <= 0) {
      host.message("Please re-enter the semi-major axis of the ellipse.");
      continue;
    }
    const auto inverseF = ReadField(host, fields.inverseFlattening);
    if (!inverseF || !std::isfinite(*inverseF) || *inverseF <= 1) {
      host.message("Please re-enter the denominator of the flattening for the ellipse.");
      continue;
    }
    state.currentEllipse = {fields.name, Ellipsoid::FromFlattening(*a, 1.0 / *inverseF)};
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
