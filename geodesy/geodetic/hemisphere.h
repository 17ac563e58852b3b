#pragma once
// The hemisphere that follows a latitude or longitude printed as its absolute
// value: decided on the angle as printed, so that an angle that rounds to
// zero (a latitude of -1e-17 rad from a conversion) sits on the equator or
// the prime meridian, and gets no letter, rather than "South" or "West".

#include <string>

namespace trv {

// " " + positive for an angle above zero, " " + negative below it, and ""
// when FormatDMS with these decimals prints the angle as zero.
std::string HemisphereSuffix(double angle, int decimals, const char* positive,
                             const char* negative);

}  // namespace trv
