#include "core/text/decimal_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace trv::detail {
namespace {

// Up to 18 significant digits and the decimal exponent of the first, held
// without allocating (the formatting of a large report calls this per value).
struct Scientific {
  char digit[24];
  int count = 0;
  int exponent = 0;
  SignificantDigits text() const { return {std::string(digit, digit + count), exponent}; }
};

// to_chars's scientific text "d.ddde+XX" or "de+XX".
Scientific ReadScientific(const char* first, const char* last) {
  const char* e = std::find(first, last, 'e');
  Scientific out;
  for (const char* c = first; c != e; ++c)
    if (*c != '.') out.digit[out.count++] = *c;
  const char* exponent = e + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, last, out.exponent);
  return out;
}

// The correctly rounded decimal form of magnitude with `significant` digits,
// from std::to_chars (exact and locale-free).
Scientific ExactDigits(double magnitude, int significant) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, significant - 1);
  return ReadScientific(buffer, result.ptr);
}

constexpr int kFaithfulDigits = 15;

// ExactDigits(magnitude, 15), mostly from the shortest form S that reads back
// as the same double (quicker to find). S lies in the interval of values that
// round to the double, and is the shortest, then the nearest, string there;
// so no 15-digit rounding midpoint M lies strictly between the double and S
// (M would be in the interval, and shorter than S or as long and nearer).
// Rounding S to 15 digits therefore gives the double's rounding, except when
// S is M itself: then the exact form decides.
Scientific FaithfulDigits(double magnitude) {
  char buffer[64];
  const auto shortest =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  Scientific d = ReadScientific(buffer, shortest.ptr);
  if (d.count <= kFaithfulDigits) {
    std::fill(d.digit + d.count, d.digit + kFaithfulDigits, '0');
    d.count = kFaithfulDigits;
    return d;
  }
  const char next = d.digit[kFaithfulDigits];
  if (next == '5' && d.count == kFaithfulDigits + 1) return ExactDigits(magnitude, kFaithfulDigits);
  d.count = kFaithfulDigits;
  if (next >= '5') {  // one unit in the last place; 9.99...9 -> 1.00...0 x 10
    int i = kFaithfulDigits;
    for (; i > 0 && d.digit[i - 1] == '9'; --i) d.digit[i - 1] = '0';
    if (i > 0) {
      ++d.digit[i - 1];
    } else {
      d.digit[0] = '1';
      ++d.exponent;
    }
  }
  return d;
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

}  // namespace

bool FixedDigits::isZero() const {
  return std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; }) &&
         std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
}

FixedDigits RoundFixed(double magnitude, int decimals) {
  const Scientific d = FaithfulDigits(magnitude);
  // Digit k stands for 10^(exponent - k); keep those down to 10^-decimals, so
  // the last kept digit always stands for 10^-decimals.
  const long long keep = static_cast<long long>(d.exponent) + decimals + 1;
  const auto places = static_cast<std::size_t>(decimals);
  std::string kept;
  kept.reserve(std::max<std::size_t>(static_cast<std::size_t>(std::max(keep, 0LL)), places) + 2);
  if (magnitude == 0 || keep < 0) {
    kept = "0";
  } else if (keep == 0) {
    kept = d.digit[0] >= '5' ? "1" : "0";
  } else if (keep >= d.count) {
    kept.assign(d.digit, d.digit + d.count);
    kept.append(static_cast<std::size_t>(keep) - d.count, '0');
  } else {
    kept.assign(d.digit, d.digit + keep);
    if (d.digit[keep] >= '5') Increment(kept);
  }
  if (kept.size() < places + 1) kept.insert(0, places + 1 - kept.size(), '0');
  FixedDigits out;
  const std::size_t wholeSize = kept.size() - places;
  out.fraction.assign(kept, wholeSize, places);
  const auto nonZero = kept.find_first_not_of('0');
  if (nonZero >= wholeSize)
    out.whole = "0";
  else
    out.whole.assign(kept, nonZero, wholeSize - nonZero);
  return out;
}

SignificantDigits RoundSignificant(double magnitude, int significant) {
  significant = std::clamp(significant, 1, 18);
  if (significant > kFaithfulDigits) return ExactDigits(magnitude, significant).text();
  SignificantDigits d = FaithfulDigits(magnitude).text();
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
