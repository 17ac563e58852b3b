#include "core/text/decimal_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace trv::detail {
namespace {

// The correctly rounded decimal form of magnitude with `significant` digits,
// from std::to_chars (exact and locale-free).
SignificantDigits ExactDigits(double magnitude, int significant) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, significant - 1);
  std::string text(buffer, result.ptr);  // "d.ddde+XX" or "de+XX"
  const auto e = text.find('e');
  SignificantDigits out;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') out.digits += text[i];
  const char* first = text.data() + e + 1;
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), out.exponent);
  return out;
}

// Adds one unit in the last place of a digit string; a carry out of the
// first digit puts a "1" in front (so the string grows by one digit).
void Increment(std::string& digits) {
  for (auto i = digits.size(); i > 0; --i) {
    if (digits[i - 1] != '9') {
      ++digits[i - 1];
      return;
    }
    digits[i - 1] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The first keep digits, rounded half away from zero on the next one.
std::string RoundedPrefix(const std::string& digits, std::size_t keep) {
  std::string kept = digits.substr(0, keep);
  if (keep < digits.size() && digits[keep] >= '5') Increment(kept);
  return kept;
}

constexpr int kFaithfulDigits = 15;

}  // namespace

bool FixedDigits::isZero() const {
  return std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; }) &&
         std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
}

FixedDigits RoundFixed(double magnitude, int decimals) {
  const SignificantDigits d = ExactDigits(magnitude, kFaithfulDigits);
  // Digit k stands for 10^(exponent - k); keep those down to 10^-decimals, so
  // the last kept digit always stands for 10^-decimals.
  const long long keep = static_cast<long long>(d.exponent) + decimals + 1;
  std::string kept;
  if (magnitude == 0 || keep < 0) {
    kept = "0";
  } else if (keep == 0) {
    kept = d.digits[0] >= '5' ? "1" : "0";
  } else if (keep >= static_cast<long long>(d.digits.size())) {
    kept = d.digits + std::string(static_cast<std::size_t>(keep) - d.digits.size(), '0');
  } else {
    kept = RoundedPrefix(d.digits, static_cast<std::size_t>(keep));
  }
  const auto places = static_cast<std::size_t>(decimals);
  if (kept.size() < places + 1) kept.insert(0, places + 1 - kept.size(), '0');
  FixedDigits out;
  out.whole = kept.substr(0, kept.size() - places);
  out.fraction = kept.substr(kept.size() - places);
  const auto nonZero = out.whole.find_first_not_of('0');
  out.whole = nonZero == std::string::npos ? "0" : out.whole.substr(nonZero);
  return out;
}

SignificantDigits RoundSignificant(double magnitude, int significant) {
  significant = std::clamp(significant, 1, 18);
  if (significant > kFaithfulDigits) return ExactDigits(magnitude, significant);
  SignificantDigits d = ExactDigits(magnitude, kFaithfulDigits);
  if (magnitude == 0) d.exponent = 0;
  const auto keep = static_cast<std::size_t>(significant);
  d.digits = RoundedPrefix(d.digits, keep);
  if (d.digits.size() > keep) {  // 9.99 -> 10.0: one more power of ten
    d.digits.pop_back();
    ++d.exponent;
  }
  return d;
}

}  // namespace trv::detail
