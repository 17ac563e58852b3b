#include "traverse/inverse_course.h"

#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "traverse/inverse_steps.h"

namespace trv {

namespace {
const char* const kMessages[] = {
    "Enter X coordinate of first station.", "Enter Y coordinate of first station.",
    "Enter X coordinate of second station.", "Enter Y coordinate of second station."};
}  // namespace

std::optional<CourseInverseInput> ParseCourseInverse(const CourseInverseFields& fields,
                                                     Reader& reader, Host& host,
                                                     std::string& failedField) {
  FieldSequence sequence(reader, host);
  const auto v = ReadReals(sequence, fields, kCourseInverseFields, kMessages, EmptyField::Zero);
  return sequence.finish(CourseInverseInput{v[0], v[1], v[2], v[3]}, failedField);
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
  text += "     Occupied station coordinates: " + InverseStationText(in.x1, in.y1) + "\r\n";
  text += "     Sighted station coordinates: " + InverseStationText(in.x2, in.y2) + "\r\n\r\n";
  text += "     Distance: " + FormatNumber(0, 3, r.distance) + "\r\n";
  text += "     Azimuth: " + FormatDMS(0, 1, true, r.azimuth) + "\r\n";
  text += "     Bearing: " + FormatBearing(0, 1, r.azimuth) + "\r\n\r\n";
  return text;
}

std::optional<std::string> RunCourseInverse(const CourseInverseFields& fields, Reader& reader,
                                            Host& host, std::string& failedField) {
  return RunInverseSteps(fields, reader, host, failedField, ParseCourseInverse,
                         ComputeCourseInverse, ComposeCourseInverse);
}

}  // namespace trv
