#include "cogo/intersection/distance_distance.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string x1, y1, x2, y2, d1, d2;
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"D1", &Fields::d1, Domain::NonNegative()}, {"D2", &Fields::d2, Domain::NonNegative()}};

struct Input {
  PlanePoint s1, s2;
  double d1 = 0, d2 = 0;
  IntersectionDecimals decimals;  // as they stood after these fields were read
};

Input Parse(const Fields& fields, FieldSequence& f, IntersectionDecimals& decimals) {
  Input in;
  int* dists = &decimals.distances;
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "Station 1", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "Station 2", decimals);
  in.d1 = f.real(fields.d1, "D1", "Please re-enter distance from Station 1.", EmptyField::Message,
                 dists);
  in.d2 = f.real(fields.d2, "D2", "Please re-enter distance from Station 2.", EmptyField::Message,
                 dists);
  in.decimals = decimals;
  return in;
}

IntersectionResult Solve(const Input& in) {
  return ComputeDistanceDistance(in.s1, in.d1, in.s2, in.d2);
}

std::string Compose(const Input& in, const IntersectionResult& r) {
  const int c = in.decimals.coordinates;
  const int dd = in.decimals.distances;
  std::string t;
  t += "     Station 1, " + PointText(in.s1, c) + "\r\n";
  t += "     Distance 1: " + FormatNumber(0, dd, in.d1) + "\r\n\r\n";
  t += "     Station 2, " + PointText(in.s2, c) + "\r\n";
  t += "     Distance 2: " + FormatNumber(0, dd, in.d2) + "\r\n\r\n";
  t += "     Intersections at \r\n";
  t += "          " + PointText(*r.points[0], 3) + "\r\n";
  t += "          " + PointText(*r.points[1], 3) + "\r\n\r\n";
  return t;
}

}  // namespace

IntersectionResult ComputeDistanceDistance(PlanePoint s1, double d1, PlanePoint s2, double d2) {
  const double d = DistanceTo(s1, s2);
  if (!(d1 + d2 >= d && d2 <= d1 + d && d1 <= d2 + d && d1 != 0 && d != 0)) {
    return NoIntersection("Sorry, indeterminant solution");
  }
  const double cosTheta = (d1 * d1 + d * d - d2 * d2) / (2 * d * d1);
  // Past +-1 by more than rounding, ArcCos gives a marker, not an angle.
  if (!(std::fabs(cosTheta) <= 1 + 1e-12)) {
    return NoIntersection("Sorry, a solution could not be determined.");
  }
  const double theta = ArcCos(cosTheta);
  const double a = AzimuthTo(s1, s2);
  return Checked({Along(s1, a + theta, d1), Along(s1, a - theta, d1)},
                 "Sorry, a solution could not be determined.");
}

const DialogComputation& DistanceDistance() {
  static const DialogComputation description{
      .caption = "Distance-Distance Intersection", .helpTopic = 39, .recordEnd = "\r\n\r\n",
      .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
