#include "curves/design/curve_design_vertical.h"

#include <algorithm>
#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"
#include "curves/design/design_speed.h"

namespace trv {

namespace {

struct SpeedRow {
  int mph;
  int minimum, desired;  // stopping sight distances, ft
};

constexpr SpeedRow kSpeeds[] = {{20, 125, 125}, {25, 150, 150}, {30, 200, 200}, {35, 225, 250},
                                {40, 275, 325}, {45, 325, 400}, {50, 400, 475}, {55, 450, 550},
                                {60, 525, 650}, {65, 550, 725}, {70, 625, 850}};

double CurveLength(bool sag, double a, double s) {
  double length;
  if (sag) {
    length = s * s * a / (3.5 * s + 400);
    if (s > length) length = 2 * s - (3.5 * s + 400) / a;
  } else {
    const double root = std::sqrt(3.5) + std::sqrt(0.5);
    const double k = 2 * root * root;
    length = a * s * s / (100 * k);
    if (s > length) length = 2 * s - 100 * k / a;
  }
  return std::max(length, 0.0);
}

struct Fields {
  std::string speed, g1, g2;
};

constexpr NamedField<Fields> kFields[] = {
    {"V", &Fields::speed, Domain::Count(20, 70)}, {"G1", &Fields::g1, Domain::Finite()},
    {"G2", &Fields::g2, Domain::Finite()}};

struct Input {
  int speed = 0;
  double g1 = 0, g2 = 0;
};

struct Result : ComputeStatus {
  VerticalCurveDesign design;
};

Input Parse(const Fields& fields, FieldSequence& f) {
  Input in;
  in.speed = ReadDesignSpeed(f, fields.speed, kSpeeds);
  in.g1 = f.real(fields.g1, "G1", "You must enter the incoming grade in a %, e.g. 4",
                 EmptyField::ReadError);
  in.g2 = f.real(fields.g2, "G2", "You must enter the outgoing grade in a %, e.g. 4",
                 EmptyField::ReadError);
  return in;
}

Result Solve(const Input& in) {
  Result r;
  if (in.g1 == in.g2) {
    r.failure = "Grades are equal: no vertical curve is needed.";
    r.field = "G2";
    return r;
  }
  r.design = DesignVerticalCurve(in.speed, in.g1, in.g2);
  return r;
}

std::string Compose(const Input& in, const Result& r) {
  const VerticalCurveDesign& d = r.design;
  std::string t;
  auto line = [&t](const std::string& s) { t += s + "\r\n"; };
  line(d.sag ? "SAG CURVE" : "CREST CURVE");
  line("     Design velocity = " + std::to_string(in.speed) + " mph");
  line("     g1% = " + FormatNumber(0, 4, in.g1) + "      g2% = " + FormatNumber(0, 4, in.g2));
  line("     Minimum Stopping Sight Distance: " + FormatNumber(0, 0, d.minimum.sightDistance) +
       " ft");
  line("             Minimum length of curve: " + FormatNumber(0, 0, d.minimum.length) + " ft");
  line("     Desired Stopping Sight Distance: " + FormatNumber(0, 0, d.desired.sightDistance) +
       " ft");
  line("             Desired length of curve: " + FormatNumber(0, 0, d.desired.length) + " ft");
  return t;
}

}  // namespace

VerticalCurveDesign DesignVerticalCurve(int speed, double g1, double g2) {
  VerticalCurveDesign d;
  const SpeedRow* row = FindSpeedRow(kSpeeds, speed);
  if (!row) return d;
  const double a = g2 - g1;
  d.sag = a > 0;
  d.minimum = {row->minimum, CurveLength(d.sag, std::fabs(a), row->minimum)};
  d.desired = {row->desired, CurveLength(d.sag, std::fabs(a), row->desired)};
  return d;
}

const DialogComputation& VerticalCurveDesignComputation() {
  static const DialogComputation description{.caption = "Vertical Curve Design",
                                             .helpTopic = 60,
                                             .fileHeading = false,
                                             .recordEnd = "",
                                             .fields = FieldNames(kFields),
                                             .domains = FieldDomains(kFields),
                                             .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
