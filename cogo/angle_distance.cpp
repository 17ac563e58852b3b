#include "cogo/angle_distance.h"

#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

void AngleDistanceDefaults(AngleDistanceFields& f) {
  if (!f.x2.empty()) return;
  f.x2 = f.xb1;
  f.y2 = f.yb1;
}

std::optional<AngleDistanceInput> ParseAngleDistance(const AngleDistanceFields& fields,
                                                     IntersectionDecimals& decimals,
                                                     Reader& reader, Host& host,
                                                     std::string& failedField) {
  FieldSequence f(reader, host);
  AngleDistanceInput in;
  int* c = &decimals.coordinates;
  const auto coord = [&](const std::string& text, const char* name, const char* message) {
    return f.real(text, name, message, EmptyField::ReadError, c);
  };
  in.s1.x = coord(fields.x1, "X1", "Please re-enter x-coordinate for angle station.");
  in.s1.y = coord(fields.y1, "Y1", "Please re-enter y-coordinate for angle station.");
  in.b1.x = coord(fields.xb1, "XB1", "Please re-enter x-coordinate for backsight station.");
  in.b1.y = coord(fields.yb1, "YB1", "Please re-enter y-coordinate for backsight station.");
  in.s2.x = coord(fields.x2, "X2", "Please re-enter x-coordinate for distance station.");
  in.s2.y = coord(fields.y2, "Y2", "Please re-enter y-coordinate for distance station.");
  in.angle = f.angle(fields.a1d, fields.a1m, fields.a1s, "A1D", "Please re-enter angle.");
  in.d = f.real(fields.d2, "D2", "Please re-enter distance.", EmptyField::ReadError,
                &decimals.distances);
  if (!f.ok()) {
    failedField = f.failedField();
    return std::nullopt;
  }
  in.decimals = decimals;
  return in;
}

IntersectionResult ComputeAngleDistance(const AngleDistanceInput& in) {
  const char* const failure = "Sorry, a solution could not be determined.";
  // A backsight on the angle station gives the angle nothing to turn from.
  if (DistanceTo(in.s1, in.b1) == 0) return {{}, failure};
  const double f = NormalizeAngle(AzimuthTo(in.s1, in.b1) + in.angle);
  const auto t = RayCircle(in.s1, f, in.s2, in.d);
  if (!t) return {{}, failure};
  IntersectionResult r;
  for (const double ti : {t->t1, t->t2}) {
    if (ti >= 0) {
      r.points.push_back(Along(in.s1, f, ti));
    } else {
      r.points.push_back(std::nullopt);
    }
  }
  return Checked(r, failure);
}

std::string ComposeAngleDistance(const AngleDistanceInput& in, const IntersectionResult& r) {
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

IntersectionRun RunAngleDistance(const AngleDistanceFields& fields, IntersectionDecimals& decimals,
                                 Reader& reader, Host& host) {
  std::string failed;
  const auto input = ParseAngleDistance(fields, decimals, reader, host, failed);
  return FinishIntersection(input, failed, host, ComputeAngleDistance, ComposeAngleDistance);
}

}  // namespace trv
