#include "cogo/triangle/triangle_three_sides.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"

namespace trv {

namespace {

struct Fields {
  std::string d1, d2, d3;
};

constexpr NamedField<Fields> kFields[] = {
    {"D1", &Fields::d1, Domain::NonNegative()}, {"D2", &Fields::d2, Domain::NonNegative()},
    {"D3", &Fields::d3, Domain::NonNegative()}};

struct Input {
  double a = 0, b = 0, c = 0;
};

Input Parse(const Fields& fields, FieldSequence& f) {
  Input in;
  in.a = f.real(fields.d1, "D1", "", EmptyField::Zero);
  in.b = f.real(fields.d2, "D2", "", EmptyField::Zero);
  in.c = f.real(fields.d3, "D3", "", EmptyField::Zero);
  return in;
}

TriangleResult Solve(const Input& in) { return ComputeThreeSides(in.a, in.b, in.c); }

std::string Compose(const Input&, const TriangleResult& r) {
  return TriangleHeading() + TriangleRowLines(r.rows) + TriangleAreaLine(r.rows) + "\r\n";
}

}  // namespace

TriangleResult ComputeThreeSides(double a, double b, double c) {
  if (!IsTriangle(a, b, c)) return TriangleNotSolved();
  TriangleResult r;
  const double angleC = ArcCos((a * a + b * b - c * c) / (2 * a * b));
  const double angleA = ArcCos((b * b + c * c - a * a) / (2 * b * c));
  r.rows = {a, b, c, angleA, kPi - (angleA + angleC), angleC};
  return r;
}

const DialogComputation& TriangleThreeSides() {
  static const DialogComputation description{.caption = "Oblique triangle Solution",
                                             .helpTopic = 48,
                                             .fields = FieldNames(kFields),
                                             .domains = FieldDomains(kFields),
                                             .filesResults = false,
                                             .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
