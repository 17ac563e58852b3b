#include "cogo/intersection/direction_distance.h"

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string x1, y1, x2, y2;
  std::string az1d, az1m, az1s;  // azimuth from station 1
  std::string d;                 // distance from station 2
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"Z1D", &Fields::az1d, Domain::AnyAngle()}, {"Z1M", &Fields::az1m, Domain::AnglePart()},
    {"Z1S", &Fields::az1s, Domain::AnglePart()}, {"D", &Fields::d, Domain::NonNegative()}};

struct Input {
  PlanePoint s1, s2;
  double az = 0, d = 0;
  IntersectionDecimals decimals;
};

Input Parse(const Fields& fields, FieldSequence& f, IntersectionDecimals& decimals) {
  Input in;
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "Station 1", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "Station 2", decimals);
  in.az = f.angle(fields.az1d, fields.az1m, fields.az1s, "Z1D",
                  "Please re-enter angle at Station 1.");
  in.d = f.real(fields.d, "D", "Please re-enter distance from Station 2.", EmptyField::ReadError,
                &decimals.distances);
  in.decimals = decimals;
  return in;
}

IntersectionResult Solve(const Input& in) {
  return ComputeDirectionDistance(in.s1, in.az, in.s2, in.d);
}

std::string Compose(const Input& in, const IntersectionResult& r) {
  const int c = in.decimals.coordinates;
  std::string t;
  t += "     Station 1, " + PointText(in.s1, c) + "\r\n";
  t += "     Azimuth: " + FormatDMS(0, 1, false, in.az) + "\r\n\r\n";
  t += "     Station 2, " + PointText(in.s2, c) + "\r\n";
  t += "     Distance: " + FormatNumber(0, in.decimals.distances, in.d) + "\r\n\r\n";
  t += "      Intersections at \r\n";
  t += r.points[0] ? "          " + PointText(*r.points[0], 3)
                   : "*** One solution resulted in negative distance. ***";
  t += "\r\n";
  t += r.points[1] ? "          " + PointText(*r.points[1], 3)
                   : "One solution resulted in negative distance.";
  t += "\r\n\r\n";
  return t;
}

}  // namespace

IntersectionResult ComputeDirectionDistance(PlanePoint s1, double az, PlanePoint s2, double d) {
  return RayCirclePoints(s1, az, s2, d, "Sorry, a solution could not be determined.");
}

const DialogComputation& DirectionDistance() {
  static const DialogComputation description{
      .caption = "Direction-Distance Intersection", .helpTopic = 42, .recordEnd = "\r\n\r\n",
      .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
