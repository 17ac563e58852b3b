/*
 * Reads and writes the program's settings: the datum, state and zone indices, the statistics flag
 * and, for the user ellipsoid, its name, axis and flattening. Stored text is trimmed and must
 * parse completely, and an unreadable or out-of-range index becomes -1.
 */
#include "app/shell/startup_settings.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/ellipsoid/datum.h"

namespace trv::app {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // Example: for "  12 " the first index is 2 and the last is 3, so substr(2, 2) gives "12".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> IntegerValue(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  const std::string text = Trimmed(*stored);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be an int, so "12x" or an empty string gives no value.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> RealValue(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  const std::string text = Trimmed(*stored);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Infinite or NaN results are refused too, so "inf" gives no value.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

int IndexIn(Host& host, const char* key, int low, int high) {
  const std::optional<int> value = IntegerValue(host.readSetting(kSettingsGroup, key));
  // A value outside [low, high] also gives -1; for example, a stored state of 53 becomes -1.
  return value && *value >= low && *value <= high ? *value : -1;
}

}  // namespace

void LoadSettings(Host& host, AppState& state) {
  state.datumIndex = IndexIn(host, "datum", -1, kUserEllipsoid);
  state.stateIndex = IndexIn(host, "state", -1, 52);
  state.zoneIndex = IndexIn(host, "zone", -1, 1 << 20);
  // Any stored value other than "0", including a missing one, turns statistics on.
  state.adjustmentStatistics = host.readSetting(kSettingsGroup, "statistics") != "0";
  // Only the user ellipsoid keeps its own parameters, so every other datum stops here.
  if (state.datumIndex != kUserEllipsoid) return;
  state.currentEllipse.name =
      host.readSetting(kSettingsGroup, "ellipse").value_or("select a datum");
  const std::optional<double> f = RealValue(host.readSetting(kSettingsGroup, "f"));
  const std::optional<double> full = RealValue(host.readSetting(kSettingsGroup, kFullFlatteningKey));
  // The full value only while it agrees with "f": a store whose "f" was written
  // without it (or edited by hand) keeps the "f" written.
  const bool fullAgrees = f && full && FixedText(*full, 6) == FixedText(*f, 6);
  // A missing "a" is passed as 0.0, and a missing "f" (with no agreeing full value) as 1.0.
  state.currentEllipse.ellipsoid =
      Ellipsoid::FromFlattening(RealValue(host.readSetting(kSettingsGroup, "a")).value_or(0.0),
                                fullAgrees ? *full : f.value_or(1.0));
}

void SaveSettings(Host& host, const AppState& state) {
  // Writing the datum, and whatever goes with it, is left to SaveDatum.
  SaveDatum(host, state, state.datumIndex);
  host.writeSetting(kSettingsGroup, "state", std::to_string(state.stateIndex));
  host.writeSetting(kSettingsGroup, "zone", std::to_string(state.zoneIndex));
}

void SaveStatisticsSetting(Host& host, const AppState& state) {
  host.writeSetting(kSettingsGroup, "statistics", state.adjustmentStatistics ? "1" : "0");
}

std::string FixedText(double value, int decimals) {
  // If the fixed text does not fit in 400 characters, to_chars fails and the result is "0".
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace trv::app
