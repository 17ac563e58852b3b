// Bounded random input for the readers and formatters: no input may crash,
// hang or yield a value that is not finite, and no output may hold "nan",
// "inf" or a character a report does not expect. A fixed seed keeps failures
// reproducible.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/text/format.h"
#include "core/text/reader.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

std::string RandomLine(std::mt19937& random) {
  static const std::string alphabet = "0123456789     ,,\t\t..--++eEeNSWEx$";
  std::uniform_int_distribution<int> length(0, 60), pick(0, 99), byte(0, 255);
  std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
  std::string line;
  for (int n = length(random); n > 0; --n)
    line += pick(random) < 95 ? alphabet[letter(random)] : static_cast<char>(byte(random));
  return line;
}

void ExpectFinite(const std::optional<double>& v) {
  if (v) {
    EXPECT_TRUE(std::isfinite(*v));
  }
}

TEST(ReaderFuzz, AnyLineIsReadOrRefusedWithoutHarm) {
  std::mt19937 random(20240611);
  test::ScriptedHost host;
  for (int round = 0; round < 20000; ++round) {
    const std::string line = RandomLine(random);
    Reader reader(host, round % 2 ? ReaderKind::Second : ReaderKind::Main);
    reader.CurrentLine = line;

    std::string text = line;
    const int words = WordCount(text);
    int tokens = 0;
    while (!reader.NextToken(text).empty()) ASSERT_LE(++tokens, words) << line;
    EXPECT_EQ(tokens, words) << line;

    int decimals = 0;
    text = line;
    CountDecimals(text, decimals);
    reader.ReadInteger(text);
    ExpectFinite(reader.ReadDouble(text));
    ExpectFinite(reader.ReadDMS(text));
    if (auto a = reader.ReadAngle(text, decimals)) {
      EXPECT_TRUE(std::isfinite(a->radians));
    }
    text = line;
    if (auto b = reader.ReadBearing(text, decimals)) {
      EXPECT_TRUE(std::isfinite(b->azimuth)) << line;
    }
    text = line;
    ExpectFinite(reader.ReadDMSDegrees(text));
    ExpectFinite(reader.ParseTime(line));
    ExpectFinite(reader.AngleFromFields(line.substr(0, 8), line.substr(std::min<std::size_t>(8, line.size()), 4), ""));
    host.messages.clear();
    host.log.clear();
  }
}

bool ReportSafe(const std::string& text) {
  for (char c : text)
    if (std::string_view(" -0123456789.,E+\x1A\xB0'\"NSW").find(c) == std::string_view::npos) return false;
  return true;
}

TEST(FormatFuzz, AnyDoublePrintsSafely) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> decimals(0, 8), width(0, 30);
  for (int round = 0; round < 20000; ++round) {
    const double v = std::bit_cast<double>(random());  // every exponent, NaN and infinity included
    const int d = decimals(random), w = width(random);
    for (const std::string& s : {Str(v, w, d), StrExp(v, w), FormatNumber(w, d, v), FormatDMS(w, d, round % 2, v),
                                 FormatBearing(w, d, v), FormatScientific(w + 8, v)})
      ASSERT_TRUE(ReportSafe(s)) << v << " -> " << s;
  }
}

// The printed fixed-point value lies within half a unit of its last place of
// the value (plus the fifteenth-digit rounding that the rule starts from).
TEST(FormatFuzz, FixedPointIsWithinHalfAUnit) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-6, 12), decimals(0, 6);
  for (int round = 0; round < 20000; ++round) {
    const double v = std::ldexp(mantissa(random), exponent(random) * 3);
    const int d = decimals(random);
    const std::string s = Str(v, 0, d);
    double back = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), back);
    ASSERT_EQ(result.ptr, s.data() + s.size()) << s;
    const auto point = s.find('.');
    EXPECT_EQ(point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1), d) << s;
    EXPECT_LE(std::fabs(back - v), 0.5 * std::pow(10.0, -d) + 1e-14 * std::fabs(v)) << v << " -> " << s;
  }
}

}  // namespace
}  // namespace trv
