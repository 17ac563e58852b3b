#pragma once
// Direction-distance intersection: the points on the ray from station 1 at
// azimuth Az that lie at distance D from station 2 (a line crossing a
// circle). Solutions behind station 1 are reported as such. Exact to the
// rounding of doubles; a ray that touches the circle gives the point twice.

#include <optional>
#include <string>
#include <string_view>

#include "cogo/intersection.h"
#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

struct DirectionDistanceFields {
  std::string x1, y1, x2, y2;
  std::string az1d, az1m, az1s;  // azimuth from station 1
  std::string d;                 // distance from station 2
};

inline constexpr NamedField<DirectionDistanceFields> kDirectionDistanceFields[] = {
    {"X1", &DirectionDistanceFields::x1},    {"Y1", &DirectionDistanceFields::y1},
    {"X2", &DirectionDistanceFields::x2},    {"Y2", &DirectionDistanceFields::y2},
    {"Z1D", &DirectionDistanceFields::az1d}, {"Z1M", &DirectionDistanceFields::az1m},
    {"Z1S", &DirectionDistanceFields::az1s}, {"D", &DirectionDistanceFields::d}};

inline constexpr std::string_view kDirectionDistanceRecordEnd = "\r\n\r\n";

struct DirectionDistanceInput {
  PlanePoint s1, s2;
  double az = 0, d = 0;
  IntersectionDecimals decimals;
};

std::optional<DirectionDistanceInput> ParseDirectionDistance(
    const DirectionDistanceFields& fields, IntersectionDecimals& decimals, Reader& reader,
    Host& host, std::string& failedField);

// Two solutions, the nearer first; nothing in place of one at a negative
// distance. "Sorry, a solution could not be determined." when the ray's line
// misses the circle.
IntersectionResult ComputeDirectionDistance(const DirectionDistanceInput& input);

std::string ComposeDirectionDistance(const DirectionDistanceInput& input,
                                     const IntersectionResult& result);

IntersectionRun RunDirectionDistance(const DirectionDistanceFields& fields,
                                     IntersectionDecimals& decimals, Reader& reader, Host& host);

}  // namespace trv
