#include "cogo/triangle/triangle_two_sides.h"

#include <cmath>

#include "cogo/triangle/oblique_triangle_dialog.h"
#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"

namespace trv {

namespace {

constexpr double kTiny = 1e-12;  // radians: a third angle this small is no triangle
constexpr auto NotSolved = TriangleNotSolved<TwoSidesResult>;

// A function, not a global: the description may be built while other files'
// globals are still being set up (the command line registers at start-up).
const ChoiceField& Option() {
  static const ChoiceField option{"OPTION", {"sas", "ssa", "ass"}};
  return option;
}

struct Fields {
  std::string d1, a1d, a1m, a1s, d2, option;
};

constexpr NamedField<Fields> kFields[] = {
    {"D1", &Fields::d1, Domain::NonNegative()}, {"A1D", &Fields::a1d, Domain::AngleWithin(0, 180)},
    {"A1M", &Fields::a1m, Domain::AnglePart()}, {"A1S", &Fields::a1s, Domain::AnglePart()},
    {"D2", &Fields::d2, Domain::NonNegative()}, {"OPTION", &Fields::option, Domain::Choice()}};

struct Input {
  double s1 = 0, angle = 0, s2 = 0;
  int option = 0;  // -1: not one of the keywords
};

Input Parse(const Fields& fields, FieldSequence& f) {
  Input in;
  in.s1 = f.real(fields.d1, "D1", "", EmptyField::ReadError);
  in.angle = f.angle(fields.a1d, fields.a1m, fields.a1s, "A1D", "");
  in.s2 = f.real(fields.d2, "D2", "", EmptyField::ReadError);
  in.option = ChoiceIndex(Option(), fields.option);
  return in;
}

TwoSidesResult Solve(const Input& in) {
  if (in.option < 0) return NotSolved();
  return ComputeTwoSides(in.s1, in.angle, in.s2, static_cast<TwoSidesOption>(in.option));
}

std::string Compose(const Input&, const TwoSidesResult& r) {
  std::string text = "           Possible Solution(s)          \r\n";
  for (const auto& rows : r.triangles)
    text += TriangleHeading() + TriangleRowLines(rows) + TriangleAreaLine(rows) + "\r\n\r\n";
  return text;
}

// The triangles with angle t opposite the side `opposite`, the side
// `adjacent` next to it, and so the angle opposite `adjacent` an arc sine or
// its supplement. Each is (angle opposite adjacent, third angle, third side).
struct AmbiguousSolution {
  double otherAngle, thirdAngle, thirdSide;
};
std::vector<AmbiguousSolution> Ambiguous(double t, double opposite, double adjacent) {
  std::vector<AmbiguousSolution> found;
  const double x = std::sin(t) * adjacent / opposite;
  if (!(std::fabs(x) <= 1 + 1e-12)) return found;
  const double e = ArcSin(std::fmin(x, 1.0));
  for (const double other : {e, kPi - e}) {
    const double third = kPi - (t + other);
    if (third > kTiny) found.push_back({other, third, std::sin(third) * opposite / std::sin(t)});
  }
  return found;
}

}  // namespace

TwoSidesResult ComputeTwoSides(double s1, double t, double s2, TwoSidesOption option) {
  if (!(s1 > 0 && s2 > 0 && std::isfinite(s1 + s2) && t > 0 && t < kPi)) return NotSolved();
  TwoSidesResult r;
  switch (option) {
    case TwoSidesOption::SideAngleSide: {
      const double c = std::sqrt(s1 * s1 + s2 * s2 - 2 * s1 * s2 * std::cos(t));
      const double e = std::atan2(s1 * std::sin(t), s2 - s1 * std::cos(t));
      r.triangles.push_back({s1, s2, c, t, e, kPi - (t + e)});
      break;
    }
    case TwoSidesOption::SideSideAngle:
      for (const auto& s : Ambiguous(t, s1, s2))
        r.triangles.push_back({s1, s2, s.thirdSide, t, s.otherAngle, s.thirdAngle});
      break;
    case TwoSidesOption::AngleSideSide:
      for (const auto& s : Ambiguous(t, s2, s1))
        r.triangles.push_back({s.thirdSide, s1, s2, t, s.thirdAngle, s.otherAngle});
      break;
  }
  if (r.triangles.empty()) return NotSolved();
  for (const auto& rows : r.triangles)
    if (!IsTriangle(rows.sideA, rows.sideB, rows.sideC)) return NotSolved();
  return r;
}

const DialogComputation& TriangleTwoSides() {
  static const DialogComputation description =
      ObliqueTriangleDialog(48, kFields, Option(), Parse, Solve, Compose);
  return description;
}

}  // namespace trv
