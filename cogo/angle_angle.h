#pragma once
// Angle-angle intersection: each of two stations turns a clockwise angle from
// its own backsight towards the new point; the point is found by the sine
// rule in the triangle station 1, station 2, point. Exact to the rounding of
// doubles.

#include <optional>
#include <string>
#include <string_view>

#include "cogo/intersection.h"
#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

struct AngleAngleFields {
  std::string x1, y1, xb1, yb1;  // station 1 and its backsight
  std::string x2, y2, xb2, yb2;  // station 2 and its backsight
  std::string a1d, a1m, a1s;     // angle at station 1
  std::string a2d, a2m, a2s;     // angle at station 2
};

inline constexpr NamedField<AngleAngleFields> kAngleAngleFields[] = {
    {"X1", &AngleAngleFields::x1},   {"Y1", &AngleAngleFields::y1},
    {"XB1", &AngleAngleFields::xb1}, {"YB1", &AngleAngleFields::yb1},
    {"X2", &AngleAngleFields::x2},   {"Y2", &AngleAngleFields::y2},
    {"XB2", &AngleAngleFields::xb2}, {"YB2", &AngleAngleFields::yb2},
    {"A1D", &AngleAngleFields::a1d}, {"A1M", &AngleAngleFields::a1m},
    {"A1S", &AngleAngleFields::a1s}, {"A2D", &AngleAngleFields::a2d},
    {"A2M", &AngleAngleFields::a2m}, {"A2S", &AngleAngleFields::a2s}};

inline constexpr std::string_view kAngleAngleRecordEnd = "\r\n";

// When the first angle is about to be typed and station 2 has no X yet, the
// two stations are taken to sight each other: station 2 becomes the first
// backsight and the second backsight becomes station 1.
void AngleAngleDefaults(AngleAngleFields& fields);

struct AngleAngleInput {
  PlanePoint s1, b1, s2, b2;
  double a1 = 0, a2 = 0;
  IntersectionDecimals decimals;
};

std::optional<AngleAngleInput> ParseAngleAngle(const AngleAngleFields& fields,
                                               IntersectionDecimals& decimals, Reader& reader,
                                               Host& host, std::string& failedField);

// "Sorry, problem could not be solved." when the two lines are parallel, the
// two rays leave to opposite sides of the line between the stations (they
// never meet), or a backsight lies on its own station (no direction).
IntersectionResult ComputeAngleAngle(const AngleAngleInput& input);

std::string ComposeAngleAngle(const AngleAngleInput& input, const IntersectionResult& result);

IntersectionRun RunAngleAngle(const AngleAngleFields& fields, IntersectionDecimals& decimals,
                              Reader& reader, Host& host);

}  // namespace trv
