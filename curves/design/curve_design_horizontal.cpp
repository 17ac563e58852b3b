#include "curves/design/curve_design_horizontal.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"
#include "curves/design/design_speed.h"

namespace trv {

namespace {

struct SpeedRow {
  int mph;
  double friction;
  int sightDistance;  // ft, rounded for design
};

constexpr SpeedRow kSpeeds[] = {{20, 0.17, 125}, {30, 0.16, 200}, {40, 0.15, 325},
                                {50, 0.14, 475}, {60, 0.12, 650}, {65, 0.11, 725},
                                {70, 0.10, 850}};
constexpr int kSuperelevations[] = {2, 4, 6, 8, 10};
constexpr double kGravity = 32.2;  // ft/s^2

// Functions, not globals: the front ends read the description while their own
// statics are made, before this file's globals need exist.
const ChoiceField& ClimateChoice() {
  static const ChoiceField choice{"CLIMATE", {"northern", "southern"}};
  return choice;
}
const ChoiceField& LocationChoice() {
  static const ChoiceField choice{"LOCATION", {"city", "rural"}};
  return choice;
}

struct Fields {
  std::string speed, superelevation, climate, location;
};

constexpr NamedField<Fields> kFields[] = {
    {"V", &Fields::speed, Domain::Count(20, 70)},
    {"E", &Fields::superelevation, Domain::Between(0.02, 0.10)},
    {"CLIMATE", &Fields::climate, Domain::Choice()},
    {"LOCATION", &Fields::location, Domain::Choice()}};

struct Input {
  int speed = 0, superelevation = 0;
  bool southern = false, city = false;
};

struct Result : ComputeStatus {
  HorizontalCurveDesign design;
};

Input Parse(const Fields& fields, FieldSequence& f) {
  Input in;
  in.speed = ReadDesignSpeed(f, fields.speed, kSpeeds);
  const std::string eMessage = "You must select a design superelevation.";
  const double e = f.real(fields.superelevation, "E", eMessage, EmptyField::Message);
  const auto listed = std::find_if(std::begin(kSuperelevations), std::end(kSuperelevations),
                                   [e](int percent) { return std::fabs(e * 100 - percent) < 1e-9; });
  if (f.ok() && listed == std::end(kSuperelevations)) f.reject("E", eMessage);
  in.superelevation = listed == std::end(kSuperelevations) ? 0 : *listed;
  in.southern = ChoiceIndex(ClimateChoice(), fields.climate) == 1;
  // Rural unless the city is chosen.
  in.city = !fields.location.empty() && ChoiceIndex(LocationChoice(), fields.location) == 0;
  return in;
}

Result Solve(const Input& in) { return {{}, DesignHorizontalCurve(in.speed, in.superelevation, in.city)}; }

std::string Compose(const Input& in, const Result& r) {
  const HorizontalCurveDesign& d = r.design;
  std::string t;
  auto line = [&t](const std::string& s = {}) { t += s + "\r\n"; };
  if (d.superelevationLimited)
    line("Warning: Superelevations greater than 0.04 not recommended in city.");
  if (d.speedLimited) line("A superelevation of 0.04 and V>60 mph is not recommended.");
  line("Design parameters:");
  line("     Velocity: " + std::to_string(d.speed) + " mph      Superelevation: " +
       FormatNumber(0, 2, d.superelevation / 100.0) + " ft/ft");
  line("     Coefficient of side friction: " + FormatNumber(0, 2, d.friction));
  line();
  line(in.southern ? "     Southern Climate" : "     Northern Climate");
  line(in.city ? "     City conditions" : "     Rural conditions");
  line();
  line("Minimum curve radius: " + FormatNumber(0, 0, d.radius) + " ft");
  line("Minimum length of spiral: " + FormatNumber(0, 0, d.spiralLength) +
       " ft using modified SHORTT formula.");
  line();
  line("Minimum Stopping Sight Distance (SSD) rounded for design: " +
       std::to_string(d.sightDistance) + " ft.");
  return t;
}

}  // namespace

HorizontalCurveDesign DesignHorizontalCurve(int speed, int superelevation, bool city) {
  HorizontalCurveDesign d;
  d.speed = speed;
  d.superelevation = superelevation;
  if (city && d.superelevation > 4) {
    d.superelevationLimited = true;
    d.superelevation = 4;
  }
  if (city && d.superelevation == 4 && d.speed > 60) {
    d.speedLimited = true;
    d.speed = 60;
  }
  const SpeedRow* row = FindSpeedRow(kSpeeds, d.speed);
  if (!row) return d;
  d.friction = row->friction;
  d.sightDistance = row->sightDistance;
  const double e = d.superelevation / 100.0;
  const double v = d.speed * 5280.0 / 3600.0;  // ft/s
  d.radius = v * v / ((e + d.friction) * kGravity);
  d.spiralLength = (3.15 * d.speed / 2) * (d.speed * d.speed / d.radius - 15 * e);
  return d;
}

const DialogComputation& HorizontalCurveDesignComputation() {
  static const DialogComputation description{
      .caption = "Horizontal Curve Design Parameters",
      .helpTopic = 58,
      .fileHeading = false,
      .recordEnd = "",
      .fields = FieldNames(kFields), .domains = FieldDomains(kFields),
      .choices = {ClimateChoice(), LocationChoice()},
      .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
