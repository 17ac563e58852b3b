#include "cogo/intersection/angle_angle.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

const char* const kNoSolution = "Sorry, problem could not be solved.";

struct Fields {
  std::string x1, y1, xb1, yb1;  // station 1 and its backsight
  std::string x2, y2, xb2, yb2;  // station 2 and its backsight
  std::string a1d, a1m, a1s;     // angle at station 1
  std::string a2d, a2m, a2s;     // angle at station 2
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"XB1", &Fields::xb1, Domain::Finite()}, {"YB1", &Fields::yb1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"XB2", &Fields::xb2, Domain::Finite()}, {"YB2", &Fields::yb2, Domain::Finite()},
    {"A1D", &Fields::a1d, Domain::AnyAngle()}, {"A1M", &Fields::a1m, Domain::AnglePart()},
    {"A1S", &Fields::a1s, Domain::AnglePart()}, {"A2D", &Fields::a2d, Domain::AnyAngle()},
    {"A2M", &Fields::a2m, Domain::AnglePart()}, {"A2S", &Fields::a2s, Domain::AnglePart()}};

// When the first angle is about to be typed and station 2 has no X yet, the
// two stations are taken to sight each other: station 2 becomes the first
// backsight and the second backsight becomes station 1.
void SightEachOther(Fields& f) {
  if (!f.x2.empty()) return;
  f.x2 = f.xb1;
  f.y2 = f.yb1;
  f.xb2 = f.x1;
  f.yb2 = f.y1;
}

struct Input {
  PlanePoint s1, b1, s2, b2;
  double a1 = 0, a2 = 0;
  IntersectionDecimals decimals;
};

Input Parse(const Fields& fields, FieldSequence& f, IntersectionDecimals& decimals) {
  Input in;
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "Station 1", decimals);
  in.b1 = ReadStation(f, fields.xb1, fields.yb1, "XB1", "YB1", "backsight at Station 1", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "Station 2", decimals);
  in.b2 = ReadStation(f, fields.xb2, fields.yb2, "XB2", "YB2", "backsight at Station 2", decimals);
  in.a1 = f.angle(fields.a1d, fields.a1m, fields.a1s, "A1D", "Please re-enter angle at Station 1.");
  in.a2 = f.angle(fields.a2d, fields.a2m, fields.a2s, "A2D", "Please re-enter angle at Station 2.");
  in.decimals = decimals;
  return in;
}

IntersectionResult Solve(const Input& in) {
  return ComputeAngleAngle(in.s1, in.b1, in.a1, in.s2, in.b2, in.a2);
}

std::string Compose(const Input& in, const IntersectionResult& r) {
  const int c = in.decimals.coordinates;
  std::string t;
  t += "     Station 1, " + PointText(in.s1, c) + "\r\n";
  t += "     Backsight, " + PointText(in.b1, c) + "\r\n";
  t += "     Angle: " + FormatDMS(0, 1, false, in.a1) + "\r\n\r\n";
  t += "     Station 2, " + PointText(in.s2, c) + "\r\n";
  t += "     Backsight, " + PointText(in.b2, c) + "\r\n";
  t += "     Angle: " + FormatDMS(0, 1, false, in.a2) + "\r\n\r\n";
  t += "     Intersection at " + PointText(*r.points[0], 3) + "\r\n";
  return t;
}

// The angle from one direction to another within 0..pi, and whether it had
// to be folded back from the far side (more than pi).
struct FoldedAngle {
  double angle;
  bool folded;
};
FoldedAngle Fold(double from, double to) {
  double a = to - from;
  if (to < from) a += kTwoPi;
  if (a > kPi) return {kTwoPi - a, true};
  return {a, false};
}

}  // namespace

IntersectionResult ComputeAngleAngle(PlanePoint s1, PlanePoint b1, double a1, PlanePoint s2,
                                     PlanePoint b2, double a2) {
  if (DistanceTo(s1, b1) == 0 || DistanceTo(s2, b2) == 0) return NoIntersection(kNoSolution);
  const double a = NormalizeAngle(AzimuthTo(s1, s2));
  const double f1 = NormalizeAngle(AzimuthTo(s1, b1) + a1);
  const double f2 = NormalizeAngle(AzimuthTo(s2, b2) + a2);
  const double d = DistanceTo(s1, s2);
  const FoldedAngle alpha = Fold(a, f1);
  const FoldedAngle beta = Fold(f2, NormalizeAngle(a + kPi));
  // One ray folded and the other not: they leave to opposite sides of the
  // line between the stations, and the sine rule would give a point on the
  // second line only.
  if (alpha.folded != beta.folded) return NoIntersection(kNoSolution);
  const double gamma = kPi - (alpha.angle + beta.angle);
  if (std::fabs(std::sin(gamma)) < 1e-12) return NoIntersection(kNoSolution);
  const double t = d * std::sin(alpha.angle) / std::sin(gamma);
  return Checked({Along(s2, f2, t)}, kNoSolution);
}

const DialogComputation& AngleAngle() {
  static const DialogComputation description{
      .caption = "Angle-Angle Intersection", .helpTopic = 41, .recordEnd = "\r\n",
      .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = Steps(kFields, Parse, Solve, Compose),
      .fillDefaults = Defaults(kFields, SightEachOther)};
  return description;
}

}  // namespace trv
