/*
 * Turns whole tokens into numbers by scanning them by hand, so that no blanks, locale separators,
 * "inf" or "nan" get through. ParseInteger adds up the digits itself in a 64-bit value and checks
 * the int range only at the end. ParseReal only checks the grammar. It then rebuilds the mantissa
 * and exponent in a form std::from_chars accepts and leaves the decimal-to-binary rounding to it.
 */
#include "core/text/number_grammar.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace trv::detail {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
    negative = token[0] == '-';
    token.remove_prefix(1);
  }
  int base = 10;
  // "$" needs a digit after it and "0x" at least one, so "$" or "0x" alone stays in base 10 and
  // then fails on its non-digit character.
  if (token.size() > 1 && token[0] == '$') {
    base = 16;
    token.remove_prefix(1);
  } else if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
    base = 16;
    token.remove_prefix(2);
  }
  if (token.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : token) {
    int digit;
    if (IsDigit(c))
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    magnitude = magnitude * base + digit;
    // Stopping past 2^32 keeps magnitude * 16 + 15 far inside the 64-bit range however long the
    // token is. The exact int range is checked after the sign, so "-$80000000" gives -2147483648
    // while "$80000000" fails.
    if (magnitude > std::int64_t{1} << 32) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> ParseReal(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const std::size_t mantissaStart = i;
  const std::size_t wholeEnd = SkipDigits(token, i);
  std::size_t digits = wholeEnd - i;
  i = wholeEnd;
  if (i < token.size() && token[i] == '.') {
    const std::size_t fractionEnd = SkipDigits(token, i + 1);
    digits += fractionEnd - (i + 1);
    i = fractionEnd;
  }
  // A lone sign, a lone "." or an exponent with no mantissa ("E5") has no digits and fails here.
  if (digits == 0) return std::nullopt;
  const std::size_t mantissaEnd = i;
  long long exponent = 0;
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negativeExponent = token[i++] == '-';
    const std::size_t exponentEnd = SkipDigits(token, i);
    if (exponentEnd == i) return std::nullopt;
    // Digits stop being added once the exponent reaches 100000, far past any double's range, so a
    // long run of exponent digits cannot overflow the long long.
    for (std::size_t k = i; k < exponentEnd && exponent < 100000; ++k) exponent = exponent * 10 + (token[k] - '0');
    if (negativeExponent) exponent = -exponent;
    i = exponentEnd;
  }
  if (i != token.size()) return std::nullopt;

  // from_chars takes no "+" and no leading "." or trailing "."; give it the
  // digits in a form it reads, with the exponent kept as a number.
  std::string mantissa(token.substr(mantissaStart, mantissaEnd - mantissaStart));
  if (mantissa.front() == '.') mantissa.insert(0, 1, '0');
  if (mantissa.back() == '.') mantissa.pop_back();
  const std::string text = mantissa + "e" + std::to_string(exponent);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Underflow and overflow both report out of range, and the mantissa alone decides which one it
  // was. For "1e-400", log10(1) - 400 < 0, so the value is 0, while "1e400" gives nothing.
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range either way: too small is zero, too large is an error.
    double m = 0;
    std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), m);
    if (m == 0 || !(std::log10(m) + static_cast<double>(exponent) < 0)) return std::nullopt;
    value = 0;
  } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace trv::detail
