#include "cogo/direction_distance.h"

#include "core/text/format.h"

namespace trv {

std::optional<DirectionDistanceInput> ParseDirectionDistance(
    const DirectionDistanceFields& fields, IntersectionDecimals& decimals, Reader& reader,
    Host& host, std::string& failedField) {
  FieldSequence f(reader, host);
  DirectionDistanceInput in;
  int* c = &decimals.coordinates;
  in.s1.x = f.real(fields.x1, "X1", "Please re-enter x-coordinate for Station 1.",
                   EmptyField::ReadError, c);
  in.s1.y = f.real(fields.y1, "Y1", "Please re-enter y-coordinate for Station 1.",
                   EmptyField::ReadError, c);
  in.s2.x = f.real(fields.x2, "X2", "Please re-enter x-coordinate for Station 2.",
                   EmptyField::ReadError, c);
  in.s2.y = f.real(fields.y2, "Y2", "Please re-enter y-coordinate for Station 2.",
                   EmptyField::ReadError, c);
  in.az = f.angle(fields.az1d, fields.az1m, fields.az1s, "Z1D",
                  "Please re-enter angle at Station 1.");
  in.d = f.real(fields.d, "D", "Please re-enter distance from Station 2.", EmptyField::ReadError,
                &decimals.distances);
  if (!f.ok()) {
    failedField = f.failedField();
    return std::nullopt;
  }
  in.decimals = decimals;
  return in;
}

IntersectionResult ComputeDirectionDistance(const DirectionDistanceInput& in) {
  const char* const failure = "Sorry, a solution could not be determined.";
  const auto t = RayCircle(in.s1, in.az, in.s2, in.d);
  if (!t) return {{}, failure};
  IntersectionResult r;
  for (const double ti : {t->t1, t->t2}) {
    if (ti >= 0) {
      r.points.push_back(Along(in.s1, in.az, ti));
    } else {
      r.points.push_back(std::nullopt);
    }
  }
  return Checked(r, failure);
}

std::string ComposeDirectionDistance(const DirectionDistanceInput& in,
                                     const IntersectionResult& r) {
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

IntersectionRun RunDirectionDistance(const DirectionDistanceFields& fields,
                                     IntersectionDecimals& decimals, Reader& reader, Host& host) {
  std::string failed;
  const auto input = ParseDirectionDistance(fields, decimals, reader, host, failed);
  return FinishIntersection(input, failed, host, ComputeDirectionDistance,
                            ComposeDirectionDistance);
}

}  // namespace trv
