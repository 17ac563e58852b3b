/*
 * Solves the direction-distance intersection through the shared intersection steps. The parser
 * reads both stations, the azimuth from station 1 and the distance from station 2. The ray from
 * station 1 at that azimuth is crossed with the circle of that radius about station 2, and the
 * text echoes the input before the two solutions. There is no backsight and no defaults step, so
 * the azimuth is used just as typed.
 */
#include "cogo/direction_distance.h"

#include "core/text/format.h"

namespace trv {

std::optional<DirectionDistanceInput> ParseDirectionDistance(
    const DirectionDistanceFields& fields, IntersectionDecimals& decimals, Reader& reader,
    Host& host, std::string& failedField) {
  FieldSequence f(reader, host);
  DirectionDistanceInput in;
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "Station 1", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "Station 2", decimals);
  in.az = f.angle(fields.az1d, fields.az1m, fields.az1s, "Z1D",
                  "Please re-enter angle at Station 1.");
  in.d = f.real(fields.d, "D", "Please re-enter distance from Station 2.", EmptyField::ReadError,
                &decimals.distances);
  in.decimals = decimals;
  return f.finish(in, failedField);
}

IntersectionResult ComputeDirectionDistance(const DirectionDistanceInput& in) {
  // This is the angle-distance solution with the azimuth taken straight from the fields.
  return RayCirclePoints(in.s1, in.az, in.s2, in.d, "Sorry, a solution could not be determined.");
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
  // The text reads both entries, so the result must hold two. A missing first solution is marked
  // with asterisks and a missing second one is not, so the two lines read differently.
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
  return RunIntersectionSteps(fields, decimals, reader, host, ParseDirectionDistance,
                              ComputeDirectionDistance, ComposeDirectionDistance);
}

}  // namespace trv
