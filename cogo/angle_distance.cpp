/*
 * Solves the angle-distance intersection through the shared intersection steps. ParseAngleDistance
 * reads the angle station, the backsight, the distance station, the angle and the distance in
 * field order. ComputeAngleDistance turns the angle into an azimuth and crosses that ray with the
 * circle about the distance station. ComposeAngleDistance echoes the input and lists each
 * solution. RunAngleDistance hands the three steps to RunIntersectionSteps.
 */
#include "cogo/angle_distance.h"

#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

void AngleDistanceDefaults(AngleDistanceFields& f) {
  // Only an empty X2 triggers the default. A given X2 keeps Y2 as typed, even when Y2 is empty.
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
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "angle station", decimals);
  in.b1 = ReadStation(f, fields.xb1, fields.yb1, "XB1", "YB1", "backsight station", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "distance station", decimals);
  in.angle = f.angle(fields.a1d, fields.a1m, fields.a1s, "A1D", "Please re-enter angle.");
  in.d = f.real(fields.d2, "D2", "Please re-enter distance.", EmptyField::ReadError,
                &decimals.distances);
  // The decimals are copied only after every field is read, so the input carries whatever those
  // reads set.
  in.decimals = decimals;
  return f.finish(in, failedField);
}

IntersectionResult ComputeAngleDistance(const AngleDistanceInput& in) {
  const char* const failure = "Sorry, a solution could not be determined.";
  // A backsight on the angle station gives the angle nothing to turn from.
  if (DistanceTo(in.s1, in.b1) == 0) return {{}, failure};
  // The backsight azimuth plus the clockwise angle gives the ray's azimuth. A backsight at 30°
  // with an angle of 90° gives 120°.
  const double f = NormalizeAngle(AzimuthTo(in.s1, in.b1) + in.angle);
  // The same failure text covers a ray line that misses the circle.
  return RayCirclePoints(in.s1, f, in.s2, in.d, failure);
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
  // An empty entry stands for a solution behind the angle station, and the message is printed in
  // its place.
  for (const auto& p : r.points) t += (p ? "           " + PointText(*p, 3) : negative) + "\r\n";
  t += "\r\n";
  return t;
}

IntersectionRun RunAngleDistance(const AngleDistanceFields& fields, IntersectionDecimals& decimals,
                                 Reader& reader, Host& host) {
  return RunIntersectionSteps(fields, decimals, reader, host, ParseAngleDistance,
                              ComputeAngleDistance, ComposeAngleDistance);
}

}  // namespace trv
