#include "traverse/inverse_course.h"

#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "traverse/inverse_fields.h"

namespace trv {

namespace {
const char* const kMessages[] = {
    "Enter X coordinate of first station.", "Enter Y coordinate of first station.",
    "Enter X coordinate of second station.", "Enter Y coordinate of second station."};

std::string Coordinates(double x, double y) {
  return "(" + FormatNumber(0, 3, x) + "," + FormatNumber(0, 3, y) + ")";
}
}  // namespace

std::optional<CourseInverseInput> ParseCourseInverse(const CourseInverseFields& fields,
                                                     Reader& reader, Host& host,
                                                     std::string& failedField) {
  const std::string* texts[] = {&fields.x1, &fields.y1, &fields.x2, &fields.y2};
  double values[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto value = ReadInverseCoordinate(reader, host, *texts[i], kMessages[i]);
    if (!value) {
      failedField = kCourseInverseFieldNames[i];
      return std::nullopt;
    }
    values[i] = *value;
  }
  return CourseInverseInput{values[0], values[1], values[2], values[3]};
}

CourseInverseResult ComputeCourseInverse(const CourseInverseInput& in) {
  CourseInverseResult r;
  const double dx = in.x2 - in.x1;
  const double dy = in.y2 - in.y1;
  r.distance = Distance(in.x1, in.y1, in.x2, in.y2);
  if (!std::isfinite(r.distance)) {
    r.failure = "The coordinates are too large to compute with.";
    r.badField = "X1";
  } else if (r.distance == 0) {
    // A zero-length line has no direction; an azimuth printed for it would be invented.
    r.failure = "The two stations coincide: there is no azimuth between them.";
    r.badField = "X2";
  } else {
    r.azimuth = Azimuth(dy, dx);
  }
  return r;
}

std::string ComposeCourseInverse(const CourseInverseInput& in, const CourseInverseResult& r) {
  std::string text;
  text += "     Occupied station coordinates: " + Coordinates(in.x1, in.y1) + "\r\n";
  text += "     Sighted station coordinates: " + Coordinates(in.x2, in.y2) + "\r\n\r\n";
  text += "     Distance: " + FormatNumber(0, 3, r.distance) + "\r\n";
  text += "     Azimuth: " + FormatDMS(0, 1, true, r.azimuth) + "\r\n";
  text += "     Bearing: " + FormatBearing(0, 1, r.azimuth) + "\r\n\r\n";
  return text;
}

std::optional<std::string> RunCourseInverse(const CourseInverseFields& fields, Reader& reader,
                                            Host& host, std::string& failedField) {
  const auto input = ParseCourseInverse(fields, reader, host, failedField);
  if (!input) return std::nullopt;
  const CourseInverseResult result = ComputeCourseInverse(*input);
  if (!result.ok()) {
    host.message(result.failure);
    failedField = result.badField;
    return std::nullopt;
  }
  return ComposeCourseInverse(*input, result);
}

}  // namespace trv
