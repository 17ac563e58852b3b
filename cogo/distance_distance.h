#pragma once
// Distance-distance intersection: the two points at distance D1 from station 1
// and D2 from station 2 (the crossings of two circles), by the cosine rule in
// the triangle station 1, station 2, point. Exact to the rounding of doubles;
// circles that touch give the point of contact twice.

#include <optional>
#include <string>
#include <string_view>

#include "cogo/intersection.h"
#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

struct DistanceDistanceFields {
  std::string x1, y1, x2, y2, d1, d2;
};

inline constexpr NamedField<DistanceDistanceFields> kDistanceDistanceFields[] = {
    {"X1", &DistanceDistanceFields::x1}, {"Y1", &DistanceDistanceFields::y1},
    {"X2", &DistanceDistanceFields::x2}, {"Y2", &DistanceDistanceFields::y2},
    {"D1", &DistanceDistanceFields::d1}, {"D2", &DistanceDistanceFields::d2}};

// A filed result is the heading, the text and this.
inline constexpr std::string_view kDistanceDistanceRecordEnd = "\r\n\r\n";

struct DistanceDistanceInput {
  PlanePoint s1, s2;
  double d1 = 0, d2 = 0;
  IntersectionDecimals decimals;  // as they stood after these fields were read
};

// Reads the fields in order, raising the dialog's decimal counts; on the
// first bad one shows its messages, names it in failedField, gives nothing.
std::optional<DistanceDistanceInput> ParseDistanceDistance(const DistanceDistanceFields& fields,
                                                           IntersectionDecimals& decimals,
                                                           Reader& reader, Host& host,
                                                           std::string& failedField);

// Two points, the first at azimuth a + theta from station 1, the second at
// a - theta; "Sorry, indeterminant solution" when the circles do not meet, a
// distance is zero or the stations coincide.
IntersectionResult ComputeDistanceDistance(const DistanceDistanceInput& input);

std::string ComposeDistanceDistance(const DistanceDistanceInput& input,
                                    const IntersectionResult& result);

// Parse, compute and compose in one.
IntersectionRun RunDistanceDistance(const DistanceDistanceFields& fields,
                                    IntersectionDecimals& decimals, Reader& reader, Host& host);

}  // namespace trv
