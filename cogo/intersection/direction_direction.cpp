#include "cogo/intersection/direction_direction.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string x1, y1, x2, y2;
  std::string az1d, az1m, az1s;  // azimuth from station 1: degrees, minutes, seconds
  std::string az2d, az2m, az2s;
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"Z1D", &Fields::az1d, Domain::AnyAngle()}, {"Z1M", &Fields::az1m, Domain::AnglePart()},
    {"Z1S", &Fields::az1s, Domain::AnglePart()}, {"Z2D", &Fields::az2d, Domain::AnyAngle()},
    {"Z2M", &Fields::az2m, Domain::AnglePart()}, {"Z2S", &Fields::az2s, Domain::AnglePart()}};

struct Input {
  PlanePoint s1, s2;
  double az1 = 0, az2 = 0;
  IntersectionDecimals decimals;
};

Input Parse(const Fields& fields, FieldSequence& f, IntersectionDecimals& decimals) {
  Input in;
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "Station 1", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "Station 2", decimals);
  in.az1 = f.angle(fields.az1d, fields.az1m, fields.az1s, "Z1D",
                   "Please re-enter Azimuth from Station 1.");
  in.az2 = f.angle(fields.az2d, fields.az2m, fields.az2s, "Z2D",
                   "Please re-enter Azimuth from Station 2.");
  in.decimals = decimals;
  return in;
}

IntersectionResult Solve(const Input& in) {
  return ComputeDirectionDirection(in.s1, in.az1, in.s2, in.az2);
}

std::string Compose(const Input& in, const IntersectionResult& r) {
  const int c = in.decimals.coordinates;
  std::string t;
  t += "     Station 1, " + PointText(in.s1, c) + "\r\n";
  t += "     Azimuth 1: " + FormatDMS(0, 1, false, in.az1) + "\r\n\r\n";
  t += "     Station 2, " + PointText(in.s2, c) + "\r\n";
  t += "     Azimuth 2: " + FormatDMS(0, 1, false, in.az2) + "\r\n\r\n";
  t += "     Intersections at \r\n";
  t += "           " + PointText(*r.points[0], 3) + "\r\n\r\n";
  return t;
}

}  // namespace

IntersectionResult ComputeDirectionDirection(PlanePoint s1, double az1, PlanePoint s2,
                                             double az2) {
  const double a = AzimuthTo(s1, s2);
  const double d = DistanceTo(s1, s2);
  const double alpha = az1 - a;
  const double beta = NormalizeAngle(a + kPi - az2);
  const double gamma = kPi - (alpha + beta);
  // Opposite directions (Az2 = Az1 + 180 degrees) leave gamma near pi, not 0:
  // the sine is what vanishes for every pair of parallel lines.
  if (az2 + kPi == az1 || std::fabs(az2 - az1) < 1e-12 ||
      std::fabs(gamma) < 1e-12 || std::fabs(std::sin(gamma)) < 1e-12) {
    return NoIntersection("Sorry, entered lines are parallel - no solution.");
  }
  const double t = d * std::sin(beta) / std::sin(gamma);
  return Checked({Along(s1, az1, t)}, "Sorry, a solution could not be determined.");
}

const DialogComputation& DirectionDirection() {
  static const DialogComputation description{
      .caption = "Direction-Direction Intersection", .helpTopic = 40, .recordEnd = "",
      .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
