#pragma once
// The one rounding rule behind every printed number: take the value's
// 15-significant-digit decimal form and round that half away from zero. This
// prints 2.15 as 2.2 and 1.005 as 1.01, as a surveyor reading the data expects,
// where rounding the exact binary value would give 2.1 and 1.00.

#include <string>

namespace trv::detail {

// |value| (finite) rounded to decimals places: the integer digits (at least
// "0") and exactly decimals fraction digits.
struct FixedDigits {
  std::string whole;
  std::string fraction;
  bool isZero() const;
};
FixedDigits RoundFixed(double magnitude, int decimals);

// |value| (finite) rounded to significant digits (1..18): digits "d1d2..." and
// the decimal exponent of d1 (value = d1.d2... x 10^exponent).
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};
SignificantDigits RoundSignificant(double magnitude, int significant);

}  // namespace trv::detail
