/*
 * Splits data lines and dialog fields into tokens by a delimiter set and reads integers, reals,
 * angles, bearings and times from them. The Reader methods take a working copy of the line by
 * reference and erase what they consume from the left, so each read continues where the last one
 * stopped. NextToken is the step under every read. A failed read goes through ReadError, which
 * builds a message from CurrentLine with a caret under the bad token, sends it to the host and
 * sets ReadErrorFlag.
 */
#include "core/text/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/numeric/geometry.h"
#include "core/text/number_grammar.h"

namespace trv {
namespace {

bool InSet(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The first token of text without consuming it.
std::string_view PeekToken(std::string_view text, std::string_view set) {
  std::size_t start = 0;
  while (start < text.size() && InSet(text[start], set)) ++start;
  std::size_t end = start;
  while (end < text.size() && !InSet(text[end], set)) ++end;
  return text.substr(start, end - start);
}

// The parts are added as magnitudes and the sign is applied once, so "-45 30 00" is -(45 + 0.5)
// degrees, not -45 + 0.5.
double Radians(bool negative, double degrees, double minutes, double seconds) {
  const double value = (std::fabs(degrees) + std::fabs(minutes) / 60 + std::fabs(seconds) / 3600) * kDegToRad;
  return negative ? -value : value;
}

// The column width at which the read-error message breaks a long line.
constexpr std::size_t kShownColumns = 60;

}  // namespace

void TrimLeftSet(std::string& text, std::string_view set) {
  std::size_t i = 0;
  while (i < text.size() && InSet(text[i], set)) ++i;
  text.erase(0, i);
}

void TrimRightSet(std::string& text, std::string_view set) {
  std::size_t n = text.size();
  while (n > 0 && InSet(text[n - 1], set)) --n;
  text.resize(n);
}

// A word starts at each non-delimiter that follows a delimiter or the start of the text; empty
// text or text of delimiters only gives 0.
int WordCount(std::string_view text, std::string_view set) {
  int count = 0;
  bool inWord = false;
  for (char c : text) {
    const bool delimiter = InSet(c, set);
    if (!delimiter && !inWord) ++count;
    inWord = !delimiter;
  }
  return count;
}

// Decimals as written: the fraction digits of the mantissa less the exponent,
// so "1.5E-3" (0.0015) has 4 and "1.2300E-05" has 9.
int TokenDecimals(std::string_view token) {
  const auto e = token.find_first_of("Ee");
  const std::string_view mantissa = token.substr(0, e);
  const auto point = mantissa.find('.');
  const long long fraction = point == std::string_view::npos ? 0 : static_cast<long long>(mantissa.size() - point - 1);
  if (e == std::string_view::npos) return static_cast<int>(std::min(fraction, 100000LL));
  std::string_view exponentText = token.substr(e + 1);
  if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  const auto result = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // An exponent that from_chars cannot read in full, such as an empty one or one beyond int,
  // counts as 0, leaving just the fraction digits.
  if (result.ec != std::errc() || result.ptr != exponentText.data() + exponentText.size()) exponent = 0;
  return static_cast<int>(std::clamp(fraction - exponent, -100000LL, 100000LL));
}

void CountDecimals(std::string_view text, int& maxDecimals, std::string_view set) {
  const std::string_view token = PeekToken(text, set);
  if (!token.empty()) maxDecimals = std::max(maxDecimals, TokenDecimals(token));
}

Reader::Reader(Host& host, ReaderKind kind) : host_(host), kind_(kind) {}

std::string Reader::NextToken(std::string& text, std::string_view set) {
  TrimLeftSet(text, set);
  if (text.empty()) {
    ReadErrorFlag = true;
    return {};
  }
  ReadErrorFlag = false;
  std::size_t end = 0;
  while (end < text.size() && !InSet(text[end], set)) ++end;
  std::string token = text.substr(0, end);
  // Only one delimiter goes with the token; any further ones are skipped by the next call's
  // TrimLeftSet. The min keeps the erase within text when the token runs to its end.
  text.erase(0, std::min(end + 1, text.size()));  // the token and the one delimiter after it
  return token;
}

std::optional<int> Reader::ReadInteger(std::string& text, std::string_view set) {
  const std::string token = NextToken(text, set);
  // An empty token skips parsing but is still reported, so a missing number shows the message with
  // the caret at the start of the line.
  const auto value = token.empty() ? std::nullopt : detail::ParseInteger(token);
  if (!value) ReadError(ReadKind::Integer, token);
  return value;
}

std::optional<double> Reader::ReadDouble(std::string& text, std::string_view set) {
  const std::string token = NextToken(text, set);
  const auto value = token.empty() ? std::nullopt : detail::ParseReal(token);
  if (!value) ReadError(ReadKind::Real, token);
  return value;
}

std::string Reader::ReadErrorText(ReadKind kind, std::string_view token) const {
  const std::string mark = kind_ == ReaderKind::Second ? "\x03" : "";
  std::string text = mark;
  switch (kind) {
    case ReadKind::Integer: text += "Integer expected in read"; break;
    case ReadKind::Real: text += "Double expected in read"; break;
    case ReadKind::Other: text += "Unknown error occurred during read"; break;
  }
  text += "\r\r" + mark + "Processing Line : ";
  if (CurrentLine.empty()) {
    text += "\r" + mark + (kind_ == ReaderKind::Second ? "No line read in file" : "No data on line.");
    return text;
  }
  // Column of the token (from 1); 0 when it is empty or not in the line.
  const auto found = token.empty() ? std::string::npos : CurrentLine.find(token);
  // p is the number of blanks before the caret: the token's first index plus one, or 0 when the
  // token is empty or not found. find takes the first occurrence, so a token repeated earlier in
  // the line is marked there.
  const std::size_t p = found == std::string::npos ? 0 : found + 1;
  // Long lines are broken at kShownColumns. A token at index 70 gives p = 71, so the caret goes
  // under the second piece after 71 - 60 = 11 blanks.
  if (p + 1 <= kShownColumns) {
    text += "\r" + CurrentLine + "\r" + std::string(p, ' ') + "^";
  } else {
    text += "\r" + CurrentLine.substr(0, kShownColumns) + "\r" + CurrentLine.substr(kShownColumns) + "\r" +
            std::string(p - kShownColumns, ' ') + "^";
  }
  return text;
}

void Reader::ReadError(ReadKind kind, std::string_view token) {
  host_.message(ReadErrorText(kind, token));
  ReadErrorFlag = true;
}

std::optional<double> Reader::ReadDMS(std::string& text, std::string_view set) {
  // Second registers the text before anything is consumed, so caret positions in its messages
  // refer to this text.
  if (kind_ == ReaderKind::Second) CurrentLine = text;
  TrimLeftSet(text, set);
  // The sign is taken from the text before parsing because degrees written "-0" read as 0 and lose
  // it; "-0 30 00" then gives -0.5 degrees.
  const bool minusFirst = !text.empty() && text[0] == '-';
  double degrees = 0;
  if (kind_ == ReaderKind::Second) {
    const auto whole = ReadInteger(text, set);
    if (!whole) return std::nullopt;
    degrees = *whole;
  } else {
    const auto real = ReadDouble(text, set);
    if (!real) return std::nullopt;
    degrees = *real;
  }
  const auto minutes = ReadDouble(text, set);
  if (!minutes) return std::nullopt;
  const auto seconds = ReadDouble(text, set);
  if (!seconds) return std::nullopt;
  return Radians(minusFirst || *minutes < 0 || *seconds < 0, degrees, *minutes, *seconds);
}

std::optional<double> Reader::AngleFromFields(std::string_view degrees, std::string_view minutes,
                                              std::string_view seconds) {
  // A blank box becomes "0", so the joined text always has three tokens and an empty minute or
  // second box does not end the read with an error.
  const auto field = [](std::string_view box) {
    std::string text(box);
    TrimLeftSet(text, " ");
    TrimRightSet(text, " ");
    return text.empty() ? std::string("0") : text;
  };
  std::string text = field(degrees) + " " + field(minutes) + " " + field(seconds);
  return ReadDMS(text, Delimiters);
}

std::optional<AngleReading> Reader::ReadAngle(std::string& text, int& maxDecimals, std::string_view set) {
  TrimLeftSet(text, set);
  // An empty text fails here with the flag set but with no message, unlike a token missing later
  // in the angle.
  if (text.empty()) {
    ReadErrorFlag = true;
    return std::nullopt;
  }
  bool negative = text[0] == '-';
  AngleReading angle;
  const auto degrees = ReadInteger(text, set);
  if (!degrees) return std::nullopt;
  angle.degrees = *degrees;
  int decimals = 0;
  // The minute token is peeked at before it is read. Written with decimals ("30.5"), it ends the
  // angle as decimal minutes. Otherwise the seconds are read and their decimals count, so "45 30
  // 15.25" raises maxDecimals to 2.
  CountDecimals(text, decimals, set);
  const auto minutes = ReadDouble(text, set);
  if (!minutes) return std::nullopt;
  angle.minutes = *minutes;
  negative = negative || *minutes < 0;
  if (decimals > 0) {
    angle.decimalMinutes = true;
  } else {
    // A minute token with an exponent can leave decimals negative ("3E1" gives -1), so the count
    // restarts at 0 for the seconds.
    decimals = 0;
    CountDecimals(text, decimals, set);
    const auto seconds = ReadDouble(text, set);
    if (!seconds) return std::nullopt;
    angle.seconds = *seconds;
    negative = negative || *seconds < 0;
  }
  maxDecimals = std::max(maxDecimals, decimals);
  angle.radians = Radians(negative, angle.degrees, angle.minutes, angle.seconds);
  return angle;
}

std::optional<BearingReading> Reader::ReadBearing(std::string& text, int& maxDecimals, std::string_view set) {
  TrimLeftSet(text, set);
  if (text.empty() || (text[0] != 'N' && text[0] != 'S')) return std::nullopt;
  const char from = text[0];
  std::string rest = text.substr(1);
  // A space before the closing letter, so that "N45 30 15E" reads like "N 45 30 15 E".
  for (const char letter : {'W', 'E'}) {
    const auto at = rest.find(letter);
    if (at != std::string::npos) rest.insert(at, 1, ' ');
  }
  const auto angle = ReadAngle(rest, maxDecimals, set);
  // rest replaces text even when the angle fails, so the caller's text has lost what was consumed.
  text = rest;
  if (!angle) return std::nullopt;
  TrimLeftSet(text, set);
  BearingReading bearing;
  bearing.angle = *angle;
  bearing.tokenFollows = !text.empty();
  const double theta = angle->radians;
  // Only N..W and S..E change the formula; S with W or with no letter counts as S..W. "S 30 00 00
  // E" gives 180 - 30 = 150 degrees and "S 30 00 00 W" gives 210.
  if (from == 'N')
    bearing.azimuth = (!text.empty() && text[0] == 'W') ? kTwoPi - theta : theta;
  else
    bearing.azimuth = (!text.empty() && text[0] == 'E') ? kPi - theta : kPi + theta;
  return bearing;
}

std::optional<double> Reader::ReadDMSDegrees(std::string& text, std::string_view set) {
  const auto degrees = ReadInteger(text, set);
  if (!degrees) return std::nullopt;
  const auto minutes = ReadInteger(text, set);
  if (!minutes) return std::nullopt;
  const auto seconds = ReadDouble(text, set);
  if (!seconds) return std::nullopt;
  return *degrees + *minutes / 60.0 + *seconds / 3600;
}

std::optional<double> Reader::ParseTime(std::string_view text) {
  std::string trimmed(text);
  TrimLeftSet(trimmed, " ");
  TrimRightSet(trimmed, " ");
  if (trimmed.empty()) return std::nullopt;
  const auto firstPoint = trimmed.find('.');
  // Without a period the whole text is a decimal hour value, and a malformed one fails with no
  // message.
  if (firstPoint == std::string::npos) return detail::ParseReal(trimmed);
  const auto secondPoint = trimmed.find('.', firstPoint + 1);
  const std::string parts[3] = {
      trimmed.substr(0, firstPoint),
      trimmed.substr(firstPoint + 1, secondPoint == std::string::npos ? std::string::npos : secondPoint - firstPoint - 1),
      secondPoint == std::string::npos ? std::string() : trimmed.substr(secondPoint + 1)};
  // An empty part counts as 0, so "8..30" is 8 hours and 30 seconds. "8.30" is 8.5 hours, because
  // the parts are minutes and seconds, not decimal fractions.
  double value[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (parts[i].empty()) continue;
    const auto part = detail::ParseReal(parts[i]);
    if (!part) {
      host_.message("Error in parsing time. Check time entries.");
      return std::nullopt;
    }
    value[i] = *part;
  }
  return value[0] + value[1] / 60 + value[2] / 3600;
}

}  // namespace trv
