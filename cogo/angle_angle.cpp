/*
 * Solves the angle-angle intersection through the shared intersection steps. ParseAngleAngle reads
 * the stations, backsights and angles in field order, ComputeAngleAngle finds the point with the
 * sine rule, and ComposeAngleAngle writes the result text. RunAngleAngle hands all three to
 * RunIntersectionSteps. The decimals are copied into the input after every read, and the text
 * echoes the stations with their coordinate places but the intersection with three.
 */
#include "cogo/angle_angle.h"

#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {
const char* const kNoSolution = "Sorry, problem could not be solved.";

// The angle from one direction to another within 0..pi, and whether it had
// to be folded back from the far side (more than pi).
struct FoldedAngle {
  double angle;
  bool folded;
};
// Example: from 350° to 10° gives 20° once 2π is added, and is not folded. From 10° to 200° gives
// 190°, which is folded to 170°.
FoldedAngle Fold(double from, double to) {
  double a = to - from;
  if (to < from) a += kTwoPi;
  if (a > kPi) return {kTwoPi - a, true};
  return {a, false};
}
}  // namespace

void AngleAngleDefaults(AngleAngleFields& f) {
  // Defaults apply only while X2 is empty. A given X2 leaves all four fields as they are.
  if (!f.x2.empty()) return;
  f.x2 = f.xb1;
  f.y2 = f.yb1;
  f.xb2 = f.x1;
  f.yb2 = f.y1;
}

std::optional<AngleAngleInput> ParseAngleAngle(const AngleAngleFields& fields,
                                               IntersectionDecimals& decimals, Reader& reader,
                                               Host& host, std::string& failedField) {
  FieldSequence f(reader, host);
  AngleAngleInput in;
  in.s1 = ReadStation(f, fields.x1, fields.y1, "X1", "Y1", "Station 1", decimals);
  in.b1 = ReadStation(f, fields.xb1, fields.yb1, "XB1", "YB1", "backsight at Station 1", decimals);
  in.s2 = ReadStation(f, fields.x2, fields.y2, "X2", "Y2", "Station 2", decimals);
  in.b2 = ReadStation(f, fields.xb2, fields.yb2, "XB2", "YB2", "backsight at Station 2", decimals);
  in.a1 = f.angle(fields.a1d, fields.a1m, fields.a1s, "A1D", "Please re-enter angle at Station 1.");
  in.a2 = f.angle(fields.a2d, fields.a2m, fields.a2s, "A2D", "Please re-enter angle at Station 2.");
  in.decimals = decimals;
  return f.finish(in, failedField);
}

IntersectionResult ComputeAngleAngle(const AngleAngleInput& in) {
  // A zero distance gives no azimuth to the backsight, so there is no direction to turn the angle
  // from.
  if (DistanceTo(in.s1, in.b1) == 0 || DistanceTo(in.s2, in.b2) == 0) return {{}, kNoSolution};
  const double a = NormalizeAngle(AzimuthTo(in.s1, in.s2));
  const double f1 = NormalizeAngle(AzimuthTo(in.s1, in.b1) + in.a1);
  const double f2 = NormalizeAngle(AzimuthTo(in.s2, in.b2) + in.a2);
  const double d = DistanceTo(in.s1, in.s2);
  // alpha is the interior angle at station 1, from the base line to the first ray. beta is the
  // interior angle at station 2, from the second ray round to the base line reversed towards
  // station 1.
  const FoldedAngle alpha = Fold(a, f1);
  const FoldedAngle beta = Fold(f2, NormalizeAngle(a + kPi));
  // One ray folded and the other not: they leave to opposite sides of the
  // line between the stations, and the sine rule would give a point on the
  // second line only.
  if (alpha.folded != beta.folded) return {{}, kNoSolution};
  const double gamma = kPi - (alpha.angle + beta.angle);
  // gamma is the angle at the new point. A zero sine means the rays are parallel, and the division
  // below would fail.
  if (std::fabs(std::sin(gamma)) < 1e-12) return {{}, kNoSolution};
  // By the sine rule, the side from station 2 to the point is d·sin(alpha)/sin(gamma). Example:
  // stations 100 apart with alpha = beta = 45° give gamma = 90° and t ≈ 70.71 along f2.
  const double t = d * std::sin(alpha.angle) / std::sin(gamma);
  return Checked({{Along(in.s2, f2, t)}, {}}, kNoSolution);
}

std::string ComposeAngleAngle(const AngleAngleInput& in, const IntersectionResult& r) {
  const int c = in.decimals.coordinates;
  std::string t;
  t += "     Station 1, " + PointText(in.s1, c) + "\r\n";
  t += "     Backsight, " + PointText(in.b1, c) + "\r\n";
  t += "     Angle: " + FormatDMS(0, 1, false, in.a1) + "\r\n\r\n";
  t += "     Station 2, " + PointText(in.s2, c) + "\r\n";
  t += "     Backsight, " + PointText(in.b2, c) + "\r\n";
  t += "     Angle: " + FormatDMS(0, 1, false, in.a2) + "\r\n\r\n";
  // The intersection is always printed to three decimal places, whatever the coordinate setting.
  t += "     Intersection at " + PointText(*r.points[0], 3) + "\r\n";
  return t;
}

IntersectionRun RunAngleAngle(const AngleAngleFields& fields, IntersectionDecimals& decimals,
                              Reader& reader, Host& host) {
  return RunIntersectionSteps(fields, decimals, reader, host, ParseAngleAngle, ComputeAngleAngle,
                              ComposeAngleAngle);
}

}  // namespace trv
