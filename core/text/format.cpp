/*
 * Turns numbers and angles into the fixed-width text of reports. Str, StrExp and FormatScientific
 * take their digits from RoundFixed or RoundSignificant, so every printed value follows one
 * rounding rule. FormatNumber adds thousands commas to Str or StrExp text, and FormatBearing
 * writes a quadrant bearing through FormatDMS, which builds on Str. A value that is not finite
 * prints as kNotFiniteMark characters, and PadLeft, PadRight and Centre never shorten their text.
 */
#include "core/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/decimal_rounding.h"

namespace trv {
namespace {

constexpr int kMaxFixedDecimals = 40;
constexpr int kMaxSecondsDecimals = 15;

// What a value that is not finite formats as; the writers refuse it.
std::string NotFinite(int width) {
  // There is at least one mark, even at width 0.
  return std::string(static_cast<std::size_t>(std::max(width, 1)), kNotFiniteMark);
}

std::string Digits4(int exponent) {
  std::string digits = std::to_string(std::abs(exponent));
  // Zero-padded to four digits: 5 gives "0005".
  return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// The rounded seconds text and whether it reached a full minute.
std::string SecondsText(double seconds, int decimals, bool& fullMinute) {
  const std::string text = Str(seconds, 0, decimals);
  // A text beginning "60" means rounding reached a full minute: 59.96 at one decimal gives "60.0".
  fullMinute = text.rfind("60", 0) == 0;
  return text;
}

}  // namespace

std::string Str(double value, int width, int decimals) {
  if (!std::isfinite(value)) return NotFinite(width);
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  const detail::FixedDigits digits = detail::RoundFixed(std::fabs(value), decimals);
  // The sign goes only on a result with a non-zero digit: -0.004 at two decimals prints "0.00".
  std::string text = (value < 0 && !digits.isZero()) ? "-" : "";
  text += digits.whole;
  if (decimals > 0) {
    text += '.';
    text += digits.fraction;
  }
  return PadLeft(text, ' ', width);
}

std::string IntStr(long long value, int width) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return PadLeft(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), ' ', width);
}

std::string StrExp(double value, int width) {
  // The text is a sign, a digit, the point, significant - 1 digits and "E+dddd", which is
  // significant + 8 characters; so width 23 takes 15 digits and fills it exactly.
  const int significant = width < 10 ? 2 : std::min(width - 8, 18);
  if (!std::isfinite(value)) return NotFinite(std::max(width, 10));
  const detail::SignificantDigits d = detail::RoundSignificant(std::fabs(value), significant);
  std::string text = value < 0 ? "-" : " ";
  text += d.digits[0];
  text += '.';
  text += d.digits.substr(1);
  text += d.exponent < 0 ? "E-" : "E+";
  text += Digits4(d.exponent);
  return PadLeft(text, ' ', width);
}

std::string FormatNumber(int width, int decimals, double value) {
  if (!std::isfinite(value)) return NotFinite(width);
  // Width 255 asks for exponent form, 23 characters wide.
  std::string text = width == 255 ? StrExp(value, 23) : Str(value, std::max(width, 0), decimals);
  const auto first = text.find_first_not_of(" -");
  const auto point = text.find('.');
  const auto last = (point == std::string::npos ? text.size() : point) - 1;
  // Commas go in from the right, so earlier positions stay valid: "1234567.5" has count 6, giving
  // "1234,567.5", then count 3, giving "1,234,567.5".
  if (first != std::string::npos && last > first) {
    for (auto count = last - first; count >= 3; count -= 3) text.insert(first + count - 2, 1, ',');
  }
  const auto limit = static_cast<std::size_t>(std::max(width, 0));
  const auto blanks = text.find_first_not_of(' ');
  // Grouping may push the text past width, so leading blanks are removed, only as many as the
  // overflow; digits are never cut.
  if (text.size() > limit && blanks != std::string::npos && blanks > 0)
    text.erase(0, std::min(blanks, text.size() - limit));
  return text;
}

std::string FormatDMS(int width, int decimals, bool normalise, double angle) {
  if (!std::isfinite(angle)) return NotFinite(width);
  decimals = std::clamp(decimals, 0, kMaxSecondsDecimals);
  const DMS parts = RadToDMS(angle, normalise);
  bool negative = parts.degrees < 0 || parts.minutes < 0 || parts.seconds < 0;
  double degrees = std::fabs(parts.degrees);
  double minutes = std::fabs(parts.minutes);
  bool fullMinute = false;
  std::string seconds = SecondsText(std::fabs(parts.seconds), decimals, fullMinute);
  if (fullMinute) {  // decided on the rounded seconds, so 59.95" never prints as 60.0"
    seconds = Str(0, 0, decimals);
    minutes += 1;
  }
  // A minute carried from the seconds may in turn carry into the degrees.
  if (minutes >= 60) {
    minutes = 0;
    degrees += 1;
  }
  // Rounding noise such as -1e-12 rad prints as 0, not as a negative zero angle.
  if (degrees == 0 && minutes == 0 && seconds.find_first_not_of("0.") == std::string::npos)
    negative = false;
  std::string text;
  // Zero degrees is written by hand so that an angle such as -0°30' keeps its sign.
  if (degrees != 0)
    text = Str(negative ? -degrees : degrees, 4, 0) + "\xB0";
  else
    text = negative ? "  -0\xB0" : "   0\xB0";
  text += Str(minutes, 2, 0);
  // The tens place of the two-wide minutes field is zero-filled, so 5 minutes prints "05".
  if (text[text.size() - 2] == ' ') text[text.size() - 2] = '0';
  text += "'";
  const auto point = seconds.find('.');
  // Seconds get two integer digits as well: "5.3" becomes "05.3".
  if ((point == std::string::npos ? seconds.size() : point) == 1) seconds.insert(0, 1, '0');
  text += seconds + "\"";
  if (width == 0) return text.substr(text.find_first_not_of(' '));
  return PadLeft(text, ' ', width);
}

std::string FormatBearing(int width, int decimals, double azimuth) {
  if (!std::isfinite(azimuth)) return NotFinite(width);
  if (azimuth < 0 || azimuth > kTwoPi) azimuth = NormalizeAngle(azimuth);
  constexpr double halfPi = kPi / 2;
  const char first = (azimuth <= halfPi || azimuth > 3 * halfPi) ? 'N' : 'S';
  const char last = azimuth > kPi ? 'W' : 'E';
  double angle;
  // This is the angle from the meridian toward east or west: azimuth 200° lies past 180° and not
  // past 270°, so it prints as S20°00'00"W, since FormatDMS at width 0 drops leading blanks.
  if (azimuth <= halfPi)
    angle = azimuth;
  else if (azimuth <= kPi)
    angle = kPi - azimuth;
  else if (azimuth <= 3 * halfPi)
    angle = azimuth - kPi;
  else
    angle = kTwoPi - azimuth;
  const std::string text = FormatDMS(0, decimals, false, angle);
  // A course that prints as due north or due south is written as it is at
  // azimuth 0 or 180 exactly, whichever side of the meridian it lies.
  const bool printsZero = text.find_first_of("123456789") == std::string::npos;
  return PadLeft(first + text + (printsZero ? 'E' : last), ' ', width);
}

std::string FormatScientific(int width, double value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return NotFinite(width - 1);
  // The mantissa is rounded (not cut) to the digits that fit before the
  // shortened exponent; a rounding that raises the exponent is tried again.
  for (int significant = 12; significant >= 1; --significant) {
    // Each pass tries one digit fewer: width 10 and 12345.678 give exponent "E+4" and room 6, so
    // four digits fit and the result is " 1.235E+4".
    const detail::SignificantDigits d = detail::RoundSignificant(std::fabs(value), significant);
    std::string exponent = d.exponent < 0 ? "E-" : "E+";
    exponent += std::to_string(std::abs(d.exponent));
    std::string mantissa = value < 0 ? "-" : " ";
    mantissa += d.digits[0];
    mantissa += '.';
    mantissa += d.digits.substr(1);
    const int room = width - static_cast<int>(exponent.size()) - 1;
    if (static_cast<int>(mantissa.size()) <= room || significant == 1) {
      // At one digit the mantissa is cut to room, which may drop even the point.
      if (static_cast<int>(mantissa.size()) > room) mantissa.resize(static_cast<std::size_t>(std::max(room, 0)));
      return mantissa + exponent;
    }
  }
  return "0";  // not reached
}

int ScientificDecimals(double value) {
  if (!std::isfinite(value) || value == 0) return 3;
  const int exponent = detail::RoundSignificant(std::fabs(value), 15).exponent;
  // Below 1 the decimals grow with the exponent: 0.00123 has exponent -3 and gets 6 decimals, and
  // no value gets more than 20.
  return exponent >= 0 ? 3 : std::min(3 - exponent, 20);
}

std::string PadLeft(std::string_view text, char fill, int width) {
  std::string out;
  // Longer text is returned whole, never cut to width.
  if (width > static_cast<int>(text.size())) out.assign(static_cast<std::size_t>(width) - text.size(), fill);
  out += text;
  return out;
}

std::string Column(std::string_view text, int width) {
  // Text as wide as the column or wider gets one blank in front, so neighbouring columns stay
  // apart.
  return static_cast<int>(text.size()) < width ? PadLeft(text, ' ', width) : " " + std::string(text);
}

std::string PadRight(std::string_view text, char fill, int width) {
  std::string out(text);
  if (width > static_cast<int>(text.size())) out.append(static_cast<std::size_t>(width) - text.size(), fill);
  return out;
}

std::string Centre(std::string_view text, char fill, int width) {
  std::string out;
  // Only the left side is filled, with half the surplus rounded down.
  if (width > static_cast<int>(text.size())) out.assign((static_cast<std::size_t>(width) - text.size()) / 2, fill);
  out += text;
  return out;
}

std::string Replicate(std::string_view text, int count) {
  if (text.empty() || count <= 0) return {};
  if (text.size() == 1) return Replicate(text[0], count);
  // The number of copies is count / length rounded to the nearest whole
  // number, ties to even (so ("ab", 5) gives two copies).
  const auto copies = static_cast<long long>(std::nearbyint(static_cast<double>(count) / text.size()));
  std::string out;
  out.reserve(static_cast<std::size_t>(copies) * text.size());
  for (long long i = 0; i < copies; ++i) out += text;
  return out;
}

std::string Replicate(char fill, int count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), fill) : std::string();
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    // Lower-case letters of the Windows-1252 code page move to their capitals: a..z and 0xE0..0xFE
    // except 0xF7 move down by 0x20, the three marked letters move down by 0x10, and 0xFF becomes
    // 0x9F; every other byte stays.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
      c = static_cast<char>(b - 0x20);
    else if (b == 0x9A || b == 0x9C || b == 0x9E)  // š œ ž
      c = static_cast<char>(b - 0x10);
    else if (b == 0xFF)  // ÿ
      c = static_cast<char>(0x9F);
  }
  return out;
}

}  // namespace trv
