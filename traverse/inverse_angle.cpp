#include "traverse/inverse_angle.h"

#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "traverse/inverse_steps.h"

namespace trv {

namespace {
const char* const kMessages[] = {
    "Enter X coordinate of backsight station.", "Enter Y coordinate of backsight station.",
    "Enter X coordinate of occupied station.",  "Enter Y coordinate of occupied station.",
    "Enter X coordinate of sighted station.",   "Enter Y coordinate of sighted station."};

std::string Line(double distance, double azimuth) {
  return "Distance: " + FormatNumber(0, 3, distance) +
         "     Azimuth: " + FormatDMS(0, 1, true, azimuth) +
         "      Bearing: " + FormatBearing(0, 1, azimuth);
}
}  // namespace

std::optional<AngleInverseInput> ParseAngleInverse(const AngleInverseFields& fields,
                                                   Reader& reader, Host& host,
                                                   std::string& failedField) {
  FieldSequence sequence(reader, host);
  const auto v = ReadReals(sequence, fields, kAngleInverseFields, kMessages, EmptyField::Zero);
  return sequence.finish(AngleInverseInput{v[0], v[1], v[2], v[3], v[4], v[5]}, failedField);
}

AngleInverseResult ComputeAngleInverse(const AngleInverseInput& in) {
  AngleInverseResult r;
  r.backDistance = Distance(in.x2, in.y2, in.x1, in.y1);
  r.foreDistance = Distance(in.x2, in.y2, in.x3, in.y3);
  if (!std::isfinite(r.backDistance) || !std::isfinite(r.foreDistance)) {
    r.failure = "The coordinates are too large to compute with.";
    r.badField = "X1";
    return r;
  }
  // A line of zero length has no azimuth, so the angle would be invented.
  if (r.backDistance == 0) {
    r.failure = "The backsight and occupied stations coincide: there is no angle.";
    r.badField = "X1";
    return r;
  }
  if (r.foreDistance == 0) {
    r.failure = "The sighted and occupied stations coincide: there is no angle.";
    r.badField = "X3";
    return r;
  }
  r.backAzimuth = Azimuth(in.y1 - in.y2, in.x1 - in.x2);
  r.foreAzimuth = Azimuth(in.y3 - in.y2, in.x3 - in.x2);
  r.angle = r.foreAzimuth - r.backAzimuth;
  if (r.foreAzimuth <= r.backAzimuth) r.angle += kTwoPi;
  return r;
}

std::string ComposeAngleInverse(const AngleInverseInput& in, const AngleInverseResult& r) {
  std::string text;
  text += "     Backsight station coordinates: " + InverseStationText(in.x1, in.y1) + "\r\n";
  text += "     Occupied station coordinates: " + InverseStationText(in.x2, in.y2) + "\r\n";
  text += "     Sighted station coordinates: " + InverseStationText(in.x3, in.y3) + "\r\n\r\n";
  text += "     Backsight, " + Line(r.backDistance, r.backAzimuth) + "\r\n";
  text += "     Foresight, " + Line(r.foreDistance, r.foreAzimuth) + "\r\n\r\n";
  text += "     Clockwise Angle: " + FormatDMS(0, 1, true, r.angle);
  return text;
}

std::optional<std::string> RunAngleInverse(const AngleInverseFields& fields, Reader& reader,
                                           Host& host, std::string& failedField) {
  return RunInverseSteps(fields, reader, host, failedField, ParseAngleInverse,
                         ComputeAngleInverse, ComposeAngleInverse);
}

}  // namespace trv
