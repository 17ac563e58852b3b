#include "cogo/quadratic/quadratic.h"

#include <algorithm>
#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string a, b, c;
};

constexpr NamedField<Fields> kFields[] = {
    {"A", &Fields::a, Domain::Finite()}, {"B", &Fields::b, Domain::Finite()},
    {"C", &Fields::c, Domain::Finite()}};

struct Input {
  double a = 0, b = 0, c = 0;
  int decimalsA = 0, decimalsB = 0, decimalsC = 0;
};

Input Parse(const Fields& fields, FieldSequence& f) {
  Input in;
  in.a = f.real(fields.a, "A", "Please re-enter numerical value for a.", EmptyField::ReadError,
                &in.decimalsA);
  in.b = f.real(fields.b, "B", "Please re-enter numerical value for b.", EmptyField::ReadError,
                &in.decimalsB);
  in.c = f.real(fields.c, "C", "Please re-enter numerical value for c.", EmptyField::ReadError,
                &in.decimalsC);
  return in;
}

QuadraticResult Solve(const Input& in) { return ComputeQuadratic(in.a, in.b, in.c); }

std::string Compose(const Input& in, const QuadraticResult& r) {
  const int most = std::max({in.decimalsA, in.decimalsB, in.decimalsC});
  std::string t = "         Enter numerical values:\r\n";
  t += "             a = " + FormatNumber(0, in.decimalsA, in.a) + "\r\n";
  t += "             b = " + FormatNumber(0, in.decimalsB, in.b) + "\r\n";
  t += "             c = " + FormatNumber(0, in.decimalsC, in.c) + "\r\n";
  t += "\r\n         Solutions:\r\n";
  t += "             1 = " + FormatNumber(0, most, r.root1) + "\r\n";
  t += "             2 = " + FormatNumber(0, most, r.root2) + "\r\n";
  return t;
}

}  // namespace

QuadraticResult ComputeQuadratic(double a, double b, double c) {
  QuadraticResult r;
  if (a == 0) {
    r.failure = "Please re-enter numerical value for a.";
    r.field = "A";
    return r;
  }
  double d = b * b - 4 * a * c;
  if (d < 0 && -d <= 1e-12 * std::max(b * b, std::fabs(4 * a * c))) d = 0;
  if (d < 0 || !std::isfinite(d)) {
    r.failure =
        "Error -- Numerical values resulted in indeterminate solution\r\n\r\nPlease try again";
    return r;
  }
  const double q = -(b + (b >= 0 ? std::sqrt(d) : -std::sqrt(d))) / 2;
  if (q == 0) return r;  // b = c = 0: the double root 0
  // q/a is -(b + sqrt d)/2a when b >= 0 and -(b - sqrt d)/2a when b < 0.
  if (b >= 0) {
    r.root1 = q / a;
    r.root2 = c / q;
  } else {
    r.root1 = c / q;
    r.root2 = q / a;
  }
  if (!std::isfinite(r.root1) || !std::isfinite(r.root2))
    r.failure =
        "Error -- Numerical values resulted in indeterminate solution\r\n\r\nPlease try again";
  return r;
}

const DialogComputation& Quadratic() {
  static const DialogComputation description{.caption = "Quadratic Equation Solver",
                                             .helpTopic = 73,
                                             .fields = FieldNames(kFields),
                                             .domains = FieldDomains(kFields),
                                             .filesResults = false,
                                             .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
