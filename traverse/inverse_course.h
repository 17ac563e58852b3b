#pragma once
// Course inverse: the distance, azimuth and quadrant bearing from a first to a
// second station given by their plane coordinates (X easting, Y northing).
// Exact to the rounding of doubles; the azimuth is clockwise from north.
//
// The dialog and the command line drive the same four steps:
//   fields (texts as typed) -> ParseCourseInverse -> ComputeCourseInverse
//   -> ComposeCourseInverse (the results window's text).

#include <optional>
#include <string>

#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

struct CourseInverseFields {
  std::string x1, y1;  // first (occupied) station
  std::string x2, y2;  // second (sighted) station
};

// The fields in reading order, by the names the dialog and the command line use.
inline constexpr NamedField<CourseInverseFields> kCourseInverseFields[] = {
    {"X1", &CourseInverseFields::x1},
    {"Y1", &CourseInverseFields::y1},
    {"X2", &CourseInverseFields::x2},
    {"Y2", &CourseInverseFields::y2}};

struct CourseInverseInput {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Reads the fields in order. On the first bad one shows the read-error message
// and the field's own ("Enter X coordinate of first station." ...), sets
// failedField to its name and gives nothing.
std::optional<CourseInverseInput> ParseCourseInverse(const CourseInverseFields& fields,
                                                     Reader& reader, Host& host,
                                                     std::string& failedField);

struct CourseInverseResult {
  double distance = 0;
  double azimuth = 0;     // radians, 0..2pi
  std::string failure;    // the message when there is no inverse; empty on success
  std::string badField;   // the field to correct then
  bool ok() const { return failure.empty(); }
};

// Coinciding stations have no azimuth, and coordinates too large for a finite
// distance cannot be used: both fail with a message.
CourseInverseResult ComputeCourseInverse(const CourseInverseInput& input);

// ResultText: the two stations, the distance, azimuth and bearing, each line
// ended by CR LF, with an empty line after the stations and at the end.
std::string ComposeCourseInverse(const CourseInverseInput& input,
                                 const CourseInverseResult& result);

// Parse, compute and compose in one; nothing (after its messages) when a
// field is bad or the inverse cannot be computed.
std::optional<std::string> RunCourseInverse(const CourseInverseFields& fields, Reader& reader,
                                            Host& host, std::string& failedField);

}  // namespace trv
