#pragma once
// Direction-direction intersection: the point where the line from station 1
// at azimuth Az1 meets the line from station 2 at azimuth Az2, by the sine
// rule in the triangle station 1, station 2, point. Exact to the rounding of
// doubles; the point may lie behind a station (the lines, not rays, meet).

#include <optional>
#include <string>
#include <string_view>

#include "cogo/intersection.h"
#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

struct DirectionDirectionFields {
  std::string x1, y1, x2, y2;
  std::string az1d, az1m, az1s;  // azimuth from station 1: degrees, minutes, seconds
  std::string az2d, az2m, az2s;
};

inline constexpr NamedField<DirectionDirectionFields> kDirectionDirectionFields[] = {
    {"X1", &DirectionDirectionFields::x1},     {"Y1", &DirectionDirectionFields::y1},
    {"X2", &DirectionDirectionFields::x2},     {"Y2", &DirectionDirectionFields::y2},
    {"Z1D", &DirectionDirectionFields::az1d},  {"Z1M", &DirectionDirectionFields::az1m},
    {"Z1S", &DirectionDirectionFields::az1s},  {"Z2D", &DirectionDirectionFields::az2d},
    {"Z2M", &DirectionDirectionFields::az2m},  {"Z2S", &DirectionDirectionFields::az2s}};

// A filed result is the heading and the text, nothing after it.
inline constexpr std::string_view kDirectionDirectionRecordEnd = "";

struct DirectionDirectionInput {
  PlanePoint s1, s2;
  double az1 = 0, az2 = 0;
  IntersectionDecimals decimals;
};

std::optional<DirectionDirectionInput> ParseDirectionDirection(
    const DirectionDirectionFields& fields, IntersectionDecimals& decimals, Reader& reader,
    Host& host, std::string& failedField);

// "Sorry, entered lines are parallel - no solution." for lines parallel or
// opposite within rounding.
IntersectionResult ComputeDirectionDirection(const DirectionDirectionInput& input);

std::string ComposeDirectionDirection(const DirectionDirectionInput& input,
                                      const IntersectionResult& result);

IntersectionRun RunDirectionDirection(const DirectionDirectionFields& fields,
                                      IntersectionDecimals& decimals, Reader& reader, Host& host);

}  // namespace trv
