#include "cogo/intersection/angle_distance.h"

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string x1, y1;    // angle station
  std::string xb1, yb1;  // its backsight
  std::string x2, y2;    // distance station
  std::string a1d, a1m, a1s;
  std::string d2;        // distance from the distance station
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"XB1", &Fields::xb1, Domain::Finite()}, {"YB1", &Fields::yb1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"A1D", &Fields::a1d, Domain::AnyAngle()}, {"A1M", &Fields::a1m, Domain::AnglePart()},
    {"A1S", &Fields::a1s, Domain::AnglePart()}, {"D2", &Fields::d2, Domain::NonNegative()}};

// When the angle is about to be typed and the distance station has no X yet,
// the distance station is taken to be the backsight.
void DistanceFromBacksight(Fields& f) {
  if (!f.x2.empty()) return;
  f.x2 = f.xb1;
  f.y2 = f.yb1;
}

struct Input {
  PlanePoint s1, b1, s2;
  double angle = 0, d = 0;
  IntersectionDecimals decimals;
};

Input Parse(const Fields& fields, FieldSequence& f, IntersectionDecimals& decimals) {
  Input in;
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "angle station", decimals);
  in.b1 = ReadStation(f, fields.xb1, fields.yb1, "XB1", "YB1", "backsight station", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "distance station", decimals);
  in.angle = f.angle(fields.a1d, fields.a1m, fields.a1s, "A1D", "Please re-enter angle.");
  in.d = f.real(fields.d2, "D2", "Please re-enter distance.", EmptyField::ReadError,
                &decimals.distances);
  in.decimals = decimals;
  return in;
}

IntersectionResult Solve(const Input& in) {
  return ComputeAngleDistance(in.s1, in.b1, in.angle, in.s2, in.d);
}

std::string Compose(const Input& in, const IntersectionResult& r) {
  const int c = in.decimals.coordinates;
  const char* const negative = "One solution resulted in negative distance.";
  std::string t;
  t += "     Station 1, " + PointText(in.s1, c) + "\r\n";
  t += "     Backsight, " + PointText(in.b1, c) + "\r\n";
  t += "     Angle " + FormatDMS(0, 1, false, in.angle) + "\r\n\r\n";
  t += "     Station 2, " + PointText(in.s2, c) + "\r\n";
  t += "     Distance: " + FormatNumber(0, in.decimals.distances, in.d) + "\r\n\r\n";
  t += "     Intersections at \r\n";
  for (const auto& p : r.points) t += (p ? "           " + PointText(*p, 3) : negative) + "\r\n";
  t += "\r\n";
  return t;
}

}  // namespace

IntersectionResult ComputeAngleDistance(PlanePoint s1, PlanePoint b1, double angle, PlanePoint s2,
                                        double d) {
  const char* const failure = "Sorry, a solution could not be determined.";
  // A backsight on the angle station gives the angle nothing to turn from.
  if (DistanceTo(s1, b1) == 0) return NoIntersection(failure);
  const double f = NormalizeAngle(AzimuthTo(s1, b1) + angle);
  return RayCirclePoints(s1, f, s2, d, failure);
}

const DialogComputation& AngleDistance() {
  static const DialogComputation description{
      .caption = "Angle-Distance Intersection", .helpTopic = 43, .recordEnd = "\r\n\r\n",
      .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = Steps(kFields, Parse, Solve, Compose),
      .fillDefaults = Defaults(kFields, DistanceFromBacksight)};
  return description;
}

}  // namespace trv
