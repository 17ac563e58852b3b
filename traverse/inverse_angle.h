#pragma once
// Angle inverse: the clockwise angle at an occupied station from a backsight
// to a foresight (sighted) station, with the distance, azimuth and bearing of
// both lines, from plane coordinates (X easting, Y northing). Exact to the
// rounding of doubles.
//
// Steps, as for the course inverse: ParseAngleInverse -> ComputeAngleInverse
// -> ComposeAngleInverse. A filed result is the text and a line end, without
// the results heading.

#include <optional>
#include <string>

#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

struct AngleInverseFields {
  std::string x1, y1;  // backsight station
  std::string x2, y2;  // occupied station
  std::string x3, y3;  // sighted (foresight) station
};

inline constexpr NamedField<AngleInverseFields> kAngleInverseFields[] = {
    {"X1", &AngleInverseFields::x1}, {"Y1", &AngleInverseFields::y1},
    {"X2", &AngleInverseFields::x2}, {"Y2", &AngleInverseFields::y2},
    {"X3", &AngleInverseFields::x3}, {"Y3", &AngleInverseFields::y3}};

struct AngleInverseInput {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

// Reads the fields in order; see ParseCourseInverse.
std::optional<AngleInverseInput> ParseAngleInverse(const AngleInverseFields& fields,
                                                   Reader& reader, Host& host,
                                                   std::string& failedField);

struct AngleInverseResult {
  double backDistance = 0, backAzimuth = 0;
  double foreDistance = 0, foreAzimuth = 0;
  double angle = 0;  // clockwise from backsight to foresight, (0, 2pi]
  std::string failure;
  std::string badField;
  bool ok() const { return failure.empty(); }
};

// A backsight or foresight on the occupied station has no direction, and
// coordinates too large for finite distances cannot be used: both fail.
AngleInverseResult ComputeAngleInverse(const AngleInverseInput& input);

// ResultText; its last line, the clockwise angle, has no line end.
std::string ComposeAngleInverse(const AngleInverseInput& input, const AngleInverseResult& result);

std::optional<std::string> RunAngleInverse(const AngleInverseFields& fields, Reader& reader,
                                           Host& host, std::string& failedField);

}  // namespace trv
