#pragma once
// Strict, locale-free conversion of whole tokens to numbers. No blanks, no
// "inf" or "nan", no hexadecimal reals, no octal: only the forms data files use.

#include <optional>
#include <string_view>

namespace trv::detail {

// Optional sign, decimal digits; or hexadecimal written "$1F" or "0x1F" after
// the sign. Nothing when malformed or outside the 32-bit range.
std::optional<int> ParseInteger(std::string_view token);

// Optional sign, digits with an optional "." and fraction (".5" and "5." are
// accepted), optional exponent "E"/"e" with optional sign and digits. Nothing
// when malformed or too large for a double; values too small become 0.
std::optional<double> ParseReal(std::string_view token);

}  // namespace trv::detail
