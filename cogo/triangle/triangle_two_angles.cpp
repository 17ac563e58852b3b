#include "cogo/triangle/triangle_two_angles.h"

#include <cmath>

#include "cogo/triangle/oblique_triangle_dialog.h"
#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"

namespace trv {

namespace {

// A function, not a global: the description may be built while other files'
// globals are still being set up (the command line registers at start-up).
const ChoiceField& Option() {
  static const ChoiceField option{"OPTION", {"asa", "aas", "saa"}};
  return option;
}

struct Fields {
  std::string a1d, a1m, a1s;
  std::string a2d, a2m, a2s;
  std::string d1;
  std::string option;
};

constexpr NamedField<Fields> kFields[] = {
    {"A1D", &Fields::a1d, Domain::AngleWithin(0, 180)}, {"A1M", &Fields::a1m, Domain::AnglePart()},
    {"A1S", &Fields::a1s, Domain::AnglePart()}, {"A2D", &Fields::a2d, Domain::AngleWithin(0, 180)},
    {"A2M", &Fields::a2m, Domain::AnglePart()}, {"A2S", &Fields::a2s, Domain::AnglePart()},
    {"D1", &Fields::d1, Domain::NonNegative()}, {"OPTION", &Fields::option, Domain::Choice()}};

struct Input {
  double angle1 = 0, angle2 = 0, side = 0;
  int option = 0;  // -1: not one of the keywords
};

Input Parse(const Fields& fields, FieldSequence& f) {
  Input in;
  in.angle1 = f.angle(fields.a1d, fields.a1m, fields.a1s, "A1D", "Please re-enter first angle.");
  in.angle2 = f.angle(fields.a2d, fields.a2m, fields.a2s, "A2D", "Please re-enter second angle.");
  in.side = f.real(fields.d1, "D1", "", EmptyField::Zero);
  in.option = ChoiceIndex(Option(), fields.option);
  return in;
}

TriangleResult Solve(const Input& in) {
  if (in.option < 0) return TriangleNotSolved();
  return ComputeTwoAngles(in.angle1, in.angle2, in.side, static_cast<TwoAnglesOption>(in.option));
}

std::string Compose(const Input&, const TriangleResult& r) {
  return TriangleHeading() + TriangleRowLines(r.rows) + "\r\n" + TriangleAreaLine(r.rows, true) +
         "\r\n\r\n";
}

}  // namespace

TriangleResult ComputeTwoAngles(double angle1, double angle2, double side, TwoAnglesOption option) {
  if (!(angle1 > 0 && angle2 > 0 && angle1 + angle2 < kPi && side > 0 && std::isfinite(side)))
    return TriangleNotSolved();
  const double angle3 = kPi - angle1 - angle2;
  // The sine rule: side i = side given * sin(angle i) / sin(angle opposite
  // the side given); the side given is kept as typed.
  const double sines[3] = {std::sin(angle1), std::sin(angle2), std::sin(angle3)};
  const int given = option == TwoAnglesOption::AngleSideAngle   ? 2
                    : option == TwoAnglesOption::AngleAngleSide ? 0
                                                                : 1;
  double sides[3];
  for (int i = 0; i < 3; ++i) sides[i] = i == given ? side : side * sines[i] / sines[given];
  TriangleResult r;
  r.rows = {sides[0], sides[1], sides[2], angle1, angle2, angle3};
  if (!IsTriangle(r.rows.sideA, r.rows.sideB, r.rows.sideC)) r.failure = kTriangleNotSolved;
  return r;
}

const DialogComputation& TriangleTwoAngles() {
  static const DialogComputation description =
      ObliqueTriangleDialog(21, kFields, Option(), Parse, Solve, Compose);
  return description;
}

}  // namespace trv
