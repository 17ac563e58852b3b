#pragma once
// Angle-distance intersection: the angle station turns a clockwise angle from
// its backsight; the points on that ray at distance D from the distance
// station are found as a line crossing a circle. Solutions behind the angle
// station are reported as such. Exact to the rounding of doubles.

#include <optional>
#include <string>
#include <string_view>

#include "cogo/intersection.h"
#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

struct AngleDistanceFields {
  std::string x1, y1;       // angle station
  std::string xb1, yb1;     // its backsight
  std::string x2, y2;       // distance station
  std::string a1d, a1m, a1s;
  std::string d2;           // distance from the distance station
};

inline constexpr NamedField<AngleDistanceFields> kAngleDistanceFields[] = {
    {"X1", &AngleDistanceFields::x1},   {"Y1", &AngleDistanceFields::y1},
    {"XB1", &AngleDistanceFields::xb1}, {"YB1", &AngleDistanceFields::yb1},
    {"X2", &AngleDistanceFields::x2},   {"Y2", &AngleDistanceFields::y2},
    {"A1D", &AngleDistanceFields::a1d}, {"A1M", &AngleDistanceFields::a1m},
    {"A1S", &AngleDistanceFields::a1s}, {"D2", &AngleDistanceFields::d2}};

inline constexpr std::string_view kAngleDistanceRecordEnd = "\r\n\r\n";

// When the angle is about to be typed and the distance station has no X yet,
// the distance station is taken to be the backsight.
void AngleDistanceDefaults(AngleDistanceFields& fields);

struct AngleDistanceInput {
  PlanePoint s1, b1, s2;
  double angle = 0, d = 0;
  IntersectionDecimals decimals;
};

std::optional<AngleDistanceInput> ParseAngleDistance(const AngleDistanceFields& fields,
                                                     IntersectionDecimals& decimals,
                                                     Reader& reader, Host& host,
                                                     std::string& failedField);

// Two solutions, the nearer first; nothing in place of one at a negative
// distance. "Sorry, a solution could not be determined." when the ray's line
// misses the circle or the backsight lies on the angle station.
IntersectionResult ComputeAngleDistance(const AngleDistanceInput& input);

std::string ComposeAngleDistance(const AngleDistanceInput& input,
                                 const IntersectionResult& result);

IntersectionRun RunAngleDistance(const AngleDistanceFields& fields, IntersectionDecimals& decimals,
                                 Reader& reader, Host& host);

}  // namespace trv
