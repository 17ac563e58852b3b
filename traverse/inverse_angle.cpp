#include "traverse/inverse_angle.h"

#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "traverse/inverse_fields.h"

namespace trv {

namespace {
const char* const kMessages[] = {
    "Enter X coordinate of backsight station.", "Enter Y coordinate of backsight station.",
    "Enter X coordinate of occupied station.",  "Enter Y coordinate of occupied station.",
    "Enter X coordinate of sighted station.",   "Enter Y coordinate of sighted station."};

std::string Coordinates(double x, double y) {
  return "(" + FormatNumber(0, 3, x) + "," + FormatNumber(0, 3, y) + ")";
}

std::string Line(double distance, double azimuth) {
  return "Distance: " + FormatNumber(0, 3, distance) +
         "     Azimuth: " + FormatDMS(0, 1, true, azimuth) +
         "      Bearing: " + FormatBearing(0, 1, azimuth);
}
}  // namespace

std::optional<AngleInverseInput> ParseAngleInverse(const AngleInverseFields& fields,
                                                   Reader& reader, Host& host,
                                                   std::string& failedField) {
  const std::string* texts[] = {&fields.x1, &fields.y1, &fields.x2,
                                &fields.y2, &fields.x3, &fields.y3};
  double values[6] = {};
  for (int i = 0; i < 6; ++i) {
    const auto value = ReadInverseCoordinate(reader, host, *texts[i], kMessages[i]);
    if (!value) {
      failedField = kAngleInverseFieldNames[i];
      return std::nullopt;
    }
    values[i] = *value;
  }
  return AngleInverseInput{values[0], values[1], values[2], values[3], values[4], values[5]};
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
  text += "     Backsight station coordinates: " + Coordinates(in.x1, in.y1) + "\r\n";
  text += "     Occupied station coordinates: " + Coordinates(in.x2, in.y2) + "\r\n";
  text += "     Sighted station coordinates: " + Coordinates(in.x3, in.y3) + "\r\n\r\n";
  text += "     Backsight, " + Line(r.backDistance, r.backAzimuth) + "\r\n";
  text += "     Foresight, " + Line(r.foreDistance, r.foreAzimuth) + "\r\n\r\n";
  text += "     Clockwise Angle: " + FormatDMS(0, 1, true, r.angle);
  return text;
}

std::optional<std::string> RunAngleInverse(const AngleInverseFields& fields, Reader& reader,
                                           Host& host, std::string& failedField) {
  const auto input = ParseAngleInverse(fields, reader, host, failedField);
  if (!input) return std::nullopt;
  const AngleInverseResult result = ComputeAngleInverse(*input);
  if (!result.ok()) {
    host.message(result.failure);
    failedField = result.badField;
    return std::nullopt;
  }
  return ComposeAngleInverse(*input, result);
}

}  // namespace trv
