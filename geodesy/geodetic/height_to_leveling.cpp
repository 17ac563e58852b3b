#include "geodesy/geodetic/height_to_leveling.h"

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string h1, g1, h2, g2;
};

constexpr NamedField<Fields> kFields[] = {
    {"H1", &Fields::h1, Domain::Finite()}, {"G1", &Fields::g1, Domain::Positive()},
    {"H2", &Fields::h2, Domain::Finite()}, {"G2", &Fields::g2, Domain::Positive()}};

const char* const kMessages[] = {
    "Please re-enter orthometric height for station 1.",
    "Please re-enter the gravity value for station 1.",
    "Please re-enter orthometric height for station 2.",
    "Please re-enter the gravity value for station 2."};

struct Input {
  double h1 = 0, g1 = 0, h2 = 0, g2 = 0;  // metres, mGal
};

Input Parse(const Fields& f, FieldSequence& s) {
  const auto v = ReadReals(s, f, kFields, kMessages, EmptyField::ReadError);
  return {v[0], v[1], v[2], v[3]};
}

struct Result : ComputeStatus {
  double difference = 0;
};

Result Solve(const Input& in) {
  Result r;
  if (!(in.g1 > 0) || !(in.g2 > 0)) {
    // Without gravity there is no geopotential number to divide.
    r.failure = in.g1 > 0 ? kMessages[3] : kMessages[1];
    r.field = in.g1 > 0 ? "G2" : "G1";
    return r;
  }
  const double g1 = in.g1 / 1e6, g2 = in.g2 / 1e6;
  const double c1 = in.h1 * (g1 + 4.24e-8 * in.h1);
  const double c2 = in.h2 * (g2 + 4.24e-8 * in.h2);
  r.difference = 2 * (c2 - c1) / (g1 + g2);
  return r;
}

std::string Compose(const Input& in, const Result& r) {
  std::string text = "     Conversion from Orhtometric Heights to Leveling Height Differences\r\n";
  text += "     Station 1                      Station 2\r\n";
  text += "     ~~~~~~~~~                      ~~~~~~~~~\r\n";
  text += "     Height: " + FormatNumber(10, 3, in.h1) + " meters      Height: " +
          FormatNumber(10, 3, in.h2) + " meters\r\n";
  text += "     Gravity: " + FormatNumber(9, 1, in.g1) + " mgals       Gravity: " +
          FormatNumber(9, 1, in.g2) + " mgals\r\n";
  text += "     --------------------------------------------------------\r\n";
  text += "     Estimated leveling height difference: " + FormatNumber(0, 3, r.difference) +
          " meters\r\n";
  return text;
}

}  // namespace

const DialogComputation& HeightToLeveling() {
  static const DialogComputation description{
      .caption = "Conversion from Orhtometric Heights to Leveling Height Differences",
      .helpTopic = 70, .fileHeading = true, .recordEnd = "\r\n", .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields),
      .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
