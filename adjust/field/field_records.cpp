#include "adjust/field/field_records.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text/domain.h"
#include "core/text/format.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

std::vector<std::string> FieldTokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  for (char ch : line) {
    if (ch == '#') break;
    if (ch == ' ' || ch == '\t' || ch == ',' || ch == '\r') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += ch;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

std::optional<double> FieldNumber(const std::string& text) {
  double value = 0;
  const char* first = text.data();
  if (!text.empty() && text[0] == '+') ++first;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

double FieldNumberOf(const std::string& text, const std::string& what) {
  const auto value = FieldNumber(text);
  if (!value) throw FieldLineFault(what + " \"" + text + "\" is not a number.");
  if (!Domain::Finite().accepts(*value))
    throw FieldLineFault(what + " \"" + text + "\" must be " + Domain::Finite().describe() + ".");
  return *value;
}

FieldRecord SplitFieldRecord(const std::vector<std::string>& tokens) {
  FieldRecord f;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const auto eq = tokens[i].find('=');
    if (eq == std::string::npos)
      f.positional.push_back(tokens[i]);
    else
      f.options[UpperCase(tokens[i].substr(0, eq))] = tokens[i].substr(eq + 1);
  }
  return f;
}

void ExpectFieldRecord(const FieldRecord& f, std::size_t count, const std::string& record,
                       const std::vector<std::string>& allowed, std::size_t most) {
  if (f.positional.size() < count)
    throw FieldLineFault(record + " needs " + std::to_string(count) + " fields; the line has " +
                         std::to_string(f.positional.size()) + ".");
  // A field too many is most often a number written with thousands separators.
  if (f.positional.size() > most)
    throw FieldLineFault(record + " takes " + std::to_string(most) + " fields; the line has " +
                         std::to_string(f.positional.size()) +
                         " (numbers are written without thousands separators).");
  for (const auto& [key, value] : f.options) {
    bool known = false;
    for (const auto& a : allowed) known = known || a == key;
    if (!known) throw FieldLineFault(record + " takes no option " + key + "=.");
  }
}

double FieldAngle(const std::string& text, const std::string& what, FieldAngleUnit unit) {
  if (unit == FieldAngleUnit::Gons) return FieldNumberOf(text, what) * kPi / 200.0;
  // D-M-S, or decimal degrees; a leading minus sign applies to the whole angle.
  const bool negative = !text.empty() && text[0] == '-';
  const std::string body = negative ? text.substr(1) : text;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto dash = body.find('-', start);
    parts.push_back(body.substr(start, dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  if (parts.size() > 3) throw FieldLineFault(what + " \"" + text + "\" is not an angle.");
  double degrees = 0, scale = 1;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const auto value = FieldNumber(parts[k]);
    if (!value || *value < 0 || (k > 0 && *value >= 60))
      throw FieldLineFault(what + " \"" + text + "\" is not an angle.");
    degrees += *value / scale;
    scale *= 60;
  }
  return (negative ? -degrees : degrees) * kPi / 180.0;
}

double FieldAngularSigma(const std::string& text, FieldAngleUnit unit) {
  const double value = FieldNumberOf(text, "the standard deviation");
  if (value <= 0) throw FieldLineFault("a standard deviation must be greater than 0.");
  return unit == FieldAngleUnit::Gons ? value * 1e-3 * kPi / 200.0
                                      : value * kPi / (180.0 * 3600.0);
}

void ReadFieldUnits(const FieldRecord& f, FieldLengthUnit& length, FieldAngleUnit& angle) {
  for (const std::string& word : f.positional) {
    const std::string w = UpperCase(word);
    if (w == "METRES" || w == "METERS" || w == "M") length = FieldLengthUnit::Metres;
    else if (w == "FEET" || w == "FT") length = FieldLengthUnit::Feet;
    else if (w == "DEGREES" || w == "DEG") angle = FieldAngleUnit::Degrees;
    else if (w == "GONS" || w == "GON" || w == "GRADS") angle = FieldAngleUnit::Gons;
    else throw FieldLineFault("unknown unit " + word + " (METRES, FEET, DEGREES or GONS).");
  }
}

void ReadFieldInstrument(const FieldRecord& f, FieldAngleUnit unit, FieldInstrument& ins,
                         FieldInstrumentExtras* extras) {
  const auto& p = f.positional;
  auto value = [&](std::size_t k, const std::string& key) {
    if (k >= p.size()) throw FieldLineFault("INSTRUMENT " + key + " needs its value.");
    const double v = FieldNumberOf(p[k], "the value of " + key);
    if (v < 0) throw FieldLineFault("INSTRUMENT " + key + " cannot be negative.");
    return v;
  };
  for (std::size_t k = 0; k < p.size();) {
    const std::string key = UpperCase(p[k]);
    if (key == "DIRECTION" || key == "ZENITH" || key == "AZIMUTH") {
      const double s = FieldAngularSigma(p.size() > k + 1 ? p[k + 1] : std::string("?"), unit);
      (key == "DIRECTION" ? ins.direction : key == "ZENITH" ? ins.zenith : ins.azimuth) = s;
      k += 2;
    } else if (key == "DISTANCE") {
      ins.distanceConstant = value(k + 1, key);
      ins.distancePpm = value(k + 2, key);
      k += 3;
    } else if (key == "CENTRING" || key == "CENTERING") {
      ins.centringInstrument = value(k + 1, key);
      ins.centringTarget = value(k + 2, key);
      k += 3;
    } else if (key == "HEIGHT") {
      ins.heightDifference = value(k + 1, key);
      k += 2;
    } else if (extras && std::find(extras->keys.begin(), extras->keys.end(), key) !=
                             extras->keys.end()) {
      extras->values[key] = value(k + 1, key);
      k += 2;
    } else {
      std::string known = "DIRECTION, ZENITH, AZIMUTH, DISTANCE, CENTRING";
      if (extras)
        for (const std::string& extra : extras->keys) known += ", " + extra;
      throw FieldLineFault("unknown INSTRUMENT key " + p[k] + " (" + known + " or HEIGHT).");
    }
  }
}

std::string FieldTitleOf(const std::string& line) {
  std::string rest = line.substr(line.find_first_not_of(" \t"));
  rest = rest.substr(5);  // "TITLE"
  const auto start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  rest = rest.substr(start);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
    rest.pop_back();
  return rest;
}

}  // namespace trv
