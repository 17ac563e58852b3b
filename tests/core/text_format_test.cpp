/*
 * Tests the report formatters. Str writes fixed-point text from the value's 15-digit decimal form
 * rounded half away from zero, aligned right and never cut. StrExp, FormatNumber, FormatDMS,
 * FormatBearing, FormatScientific and Column build on that rounding for exponent, grouped, angle
 * and column output. Non-finite values become kNotFiniteMark, and the padding, repeat and
 * upper-case helpers work on single-byte Windows-1252 text, where 0xB0 is the degree sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {
namespace {

// Angle cases are written in degrees and turned into radians at the call.
constexpr double kDeg = kDegToRad;

// The single rounding rule: the 15-digit decimal form, half away from zero.
// Expected texts were evaluated separately in Python with decimal.Decimal
// (ROUND_HALF_UP on '%.14e' of the value); printf's results differ on most.
TEST(Str, RoundsTheFifteenDigitFormHalfAwayFromZero) {
  // For example, 2.675 is stored just below 2.675, but its 15-digit form 2.67500000000000 ends in
  // 5 and rounds up to 2.68.
  struct Case { double value; int decimals; const char* text; };
  const Case cases[] = {
      {2.5, 0, "3"},        {-2.5, 0, "-3"},     {0.5, 0, "1"},        {-0.5, 0, "-1"},
      {1234.5, 0, "1235"},  {0.125, 2, "0.13"},  {0.375, 2, "0.38"},   {2.25, 1, "2.3"},
      {2.15, 1, "2.2"},     {1.005, 2, "1.01"},  {2.675, 2, "2.68"},   {0.045, 2, "0.05"},
      {0.95, 1, "1.0"},     {9.995, 2, "10.00"}, {29.949999999999996, 1, "30.0"},
      {123456.78901, 4, "123456.7890"},          {1e20, 0, "100000000000000000000"},
      {0.0005, 3, "0.001"}, {0.0004, 3, "0.000"},
      // 16-digit shortest forms ending in 5: the exact binary value, just above
      // or just below, decides the 15th digit; and a carry through every digit.
      {1.398259791907485, 14, "1.39825979190749"},
      {1.290404796669725, 14, "1.29040479666972"},
      {9.999999999999998, 14, "10.00000000000000"},
  };
  // Width 0 adds no padding, so each result is the bare number.
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value, 0, c.decimals), c.text)
        << "Str(" << c.value << ", 0, " << c.decimals << ")";
  }
}

// -0.004 rounds to zero and loses its sign, while -0.005 rounds away from zero to -0.01 and keeps
// it.
TEST(Str, DropsTheSignOfAValueThatRoundsToZero) {
  EXPECT_EQ(Str(-0.004, 0, 2), "0.00");
  EXPECT_EQ(Str(-1.8e-14, 9, 3), "    0.000");
  EXPECT_EQ(Str(-0.0, 0, 1), "0.0");
  EXPECT_EQ(Str(-0.005, 0, 2), "-0.01");
}

// Width is a minimum: 123456.7 at width 3 comes out whole.
TEST(Str, RightAlignsAndNeverCuts) {
  EXPECT_EQ(Str(3.14159, 8, 3), "   3.142");
  EXPECT_EQ(Str(-3.14159, 8, 3), "  -3.142");
  EXPECT_EQ(Str(123456.7, 3, 1), "123456.7");
  EXPECT_EQ(IntStr(42, 5), "   42");
  EXPECT_EQ(IntStr(-123456, 3), "-123456");
}

// A value that is not finite formats as the mark the writers refuse, so it
// fails its computation instead of printing "nan", "inf" or "*".
TEST(Str, NeverPrintsNanOrInfinity) {
  const std::string mark(1, kNotFiniteMark);
  for (double bad : {NAN, INFINITY, -INFINITY}) {
    SCOPED_TRACE(bad);
    // Str fills its whole width with the mark rather than writing a single character.
    EXPECT_EQ(Str(bad, 6, 2), std::string(6, kNotFiniteMark));
    EXPECT_EQ(FormatNumber(0, 2, bad), mark);
    EXPECT_EQ(StrExp(bad).find_first_not_of(kNotFiniteMark), std::string::npos);
    EXPECT_EQ(FormatDMS(0, 1, true, bad), mark);
    EXPECT_TRUE(HoldsNotFinite("Area = " + FormatNumber(0, 0, bad)));
  }
  // Asterisks are not the mark, so ordinary text that holds them is not flagged.
  EXPECT_FALSE(HoldsNotFinite("Area = 6.000 ***"));
}

TEST(StrExp, WritesFourDigitExponentsAndCarriesIntoTheExponent) {
  struct Case { double value; int width; const char* text; };
  // The mantissa gets width minus 9 decimals, with a 10-wide minimum and at most 17 decimals,
  // which leaves blanks in front: width 23 gives 1 + 2 + 14 + 6 = 23. 9.99999999999999999e22
  // rounds up to 10 and carries into the exponent, giving E+0023.
  const Case cases[] = {
      {1234.5, 23, " 1.23450000000000E+0003"},
      {0.0, 23, " 0.00000000000000E+0000"},
      {-0.000123, 20, "-1.23000000000E-0004"},
      {9.99999999999999999e22, 23, " 1.00000000000000E+0023"},
      {1e-300, 23, " 1.00000000000000E-0300"},
      {1234.5, 8, " 1.2E+0003"},                       // below 10: 2 digits, 10 wide
      {1234.5, 30, "     1.23450000000000000E+0003"},   // 18 digits, blanks before
      {-2.5e-7, 12, "-2.500E-0007"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrExp(c.value, c.width), c.text) << "StrExp(" << c.value << ", " << c.width << ")";
}

TEST(FormatNumber, GroupsThousands) {
  struct Case { int width, decimals; double value; const char* text; };
  // Width 255 switches to the exponent form, shown here as StrExp gives it at width 23. -0.0001
  // rounds to zero and drops its sign.
  const Case cases[] = {
      {0, 2, 1234567.891, "1,234,567.89"}, {0, 3, 123.4, "123.400"},
      {10, 1, 1234.5, "   1,234.5"},       {0, 0, -1234567, "-1,234,567"},
      {12, 3, 5.25, "       5.250"},       {0, 0, 999, "999"},
      {0, 0, 1000, "1,000"},               {0, 0, -100, "-100"},
      {255, 0, 1234.5, " 1.23450000000000E+0003"},
      {8, 2, 1234567.891, "1,234,567.89"},  // wider than asked: whole
      {11, 3, -0.0001, "      0.000"},
  };
  // Grouped text wider than asked is kept whole, so 1,234,567.89 exceeds width 8.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.width, c.decimals, c.value), c.text)
        << "FormatNumber(" << c.width << ", " << c.decimals << ", " << c.value << ")";
  }
}

// Seconds are rounded before the carry is decided.
TEST(FormatDMS, FormsAndCarries) {
  // Seconds are rounded first: 10°59'59.96" rounds to 60.0 seconds and carries to 11°00'00.0",
  // while 59.94 rounds to 59.9 and stays. With normalise set, -90 becomes 270.
  struct Case { double degrees; int width, decimals; bool normalise; const char* text; };
  const Case cases[] = {
      {45.5, 0, 1, false, "45\xB0" "30'00.0\""},
      {359.99999, 0, 1, false, "360\xB0" "00'00.0\""},
      {-0.5, 0, 1, false, "-0\xB0" "30'00.0\""},
      {-10.9999999, 0, 1, false, "-11\xB0" "00'00.0\""},
      {-90, 0, 1, true, "270\xB0" "00'00.0\""},
      {5 + 4 / 60.0 + 3.4 / 3600, 14, 0, false, "      5\xB0" "04'03\""},
      {12, 12, 2, false, "  12\xB0" "00'00.00\""},
      {10 + 59 / 60.0 + 59.96 / 3600, 0, 1, false, "11\xB0" "00'00.0\""},
      {10 + 59 / 60.0 + 59.94 / 3600, 0, 1, false, "10\xB0" "59'59.9\""},
      {59.95 / 3600, 0, 1, false, "0\xB0" "01'00.0\""},
      {9.96 / 3600, 0, 1, false, "0\xB0" "00'10.0\""},
      {-400, 0, 0, false, "-400\xB0" "00'00\""},
      {725, 0, 0, false, "5\xB0" "00'00\""},
      {-1e-9, 0, 1, false, "0\xB0" "00'00.0\""},  // rounding noise, no "-0"
  };
  // The tables give degrees, and the formatter takes radians.
  for (const auto& c : cases)
    EXPECT_EQ(FormatDMS(c.width, c.decimals, c.normalise, c.degrees * kDeg), c.text)
        << "FormatDMS(" << c.width << ", " << c.decimals << ", " << c.normalise << ", "
        << c.degrees << " degrees)";
}

TEST(FormatDMS, EndsOnHugeAngles) {
  // Even for angles of 1e300 radians the text is complete and ends with the seconds mark.
  EXPECT_EQ(FormatDMS(0, 0, true, 1e300).back(), '"');
  EXPECT_EQ(FormatDMS(0, 0, false, -1e300).back(), '"');
}

TEST(FormatBearing, Quadrants) {
  struct Case { double degrees; const char* text; };
  // Each bearing is N or S, then the angle from that meridian, then E or W: 135 becomes S45E
  // because 180 - 135 = 45, and 300 becomes N60W.
  const Case cases[] = {
      {45, "N45\xB0" "00'00\"E"},  {135, "S45\xB0" "00'00\"E"}, {180, "S0\xB0" "00'00\"E"},
      {270, "S90\xB0" "00'00\"W"}, {300, "N60\xB0" "00'00\"W"}, {90, "N90\xB0" "00'00\"E"},
      {-60, "N60\xB0" "00'00\"W"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatBearing(0, 0, c.degrees * kDeg), c.text) << c.degrees << " degrees";
  // Pi/2 radians is due east, N90E, as for 90 degrees.
  EXPECT_EQ(FormatBearing(0, 0, kPi / 2), "N90\xB0" "00'00\"E");
  EXPECT_EQ(FormatBearing(14, 0, 45 * kDeg), "   N45\xB0" "00'00\"E");
  // Due north or south, even from the west side of the meridian, is written
  // as at 0 and 180 degrees exactly.
  EXPECT_EQ(FormatBearing(0, 0, 2 * kPi), "N0\xB0" "00'00\"E");
  // 1e-9 radians is about 0.0002 seconds, which rounds to 0.0 and is written as due north with E.
  EXPECT_EQ(FormatBearing(0, 1, 2 * kPi - 1e-9), "N0\xB0" "00'00.0\"E");
  EXPECT_EQ(FormatBearing(0, 0, kPi + 1e-9), "S0\xB0" "00'00\"E");
  // 1e-6 radians times about 206265 seconds per radian gives 0.206 seconds, so the side is kept as
  // W.
  EXPECT_EQ(FormatBearing(0, 1, 2 * kPi - 1e-6), "N0\xB0" "00'00.2\"W");  // 0.206 seconds
}

TEST(Column, AWideValueKeepsOneBlankBeforeIt) {
  // 3,152.3 is 7 characters and is padded to 8; 10,247.8 already fills width 8 and still gets one
  // blank, so adjacent columns never touch.
  EXPECT_EQ(Column("3,152.3", 8), " 3,152.3");
  EXPECT_EQ(Column("10,247.8", 8), " 10,247.8");
  EXPECT_EQ(Column("-1,054,612.5952", 15), " -1,054,612.5952");
  EXPECT_EQ(FormatNumber(13, 1, 3152.31) + Column(FormatNumber(8, 1, 10247.8), 8),
            "      3,152.3 10,247.8");
}

// The mantissa is rounded to the digits that fit, not cut.
TEST(FormatScientific, CompactForms) {
  // The output is one character narrower than the width, and the mantissa decimals are capped at
  // 11. 9.99 at one decimal rounds to 10.0, so the exponent becomes +1. Zero prints as "0".
  struct Case { int width; double value; const char* text; };
  const Case cases[] = {
      {12, 0.000123, " 1.23000E-4"}, {8, 1.29, " 1.3E+0"},      {20, 0.0, "0"},
      {8, 9.99, " 1.0E+1"},          {12, -98765.4321, "-9.87654E+4"},
      {30, 1234.5, " 1.23450000000E+3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatScientific(c.width, c.value), c.text)
        << "FormatScientific(" << c.width << ", " << c.value << ")";
  }
}

TEST(ScientificDecimals, FromTheExponent) {
  // The cases give 3 decimals for exponents of 0 and above, 3 plus the size of a negative exponent
  // (4.2e-3 gives 6), and at most 20.
  EXPECT_EQ(ScientificDecimals(4.2e-3), 6);
  EXPECT_EQ(ScientificDecimals(-4.2e-3), 6);
  EXPECT_EQ(ScientificDecimals(0), 3);
  EXPECT_EQ(ScientificDecimals(12.5), 3);
  EXPECT_EQ(ScientificDecimals(1e-300), 20);
}

TEST(Filling, PadCentreReplicate) {
  EXPECT_EQ(PadLeft("ab", '*', 5), "***ab");
  EXPECT_EQ(PadLeft("abcdef", '*', 3), "abcdef");
  EXPECT_EQ(PadRight("ab", '.', 5), "ab...");
  EXPECT_EQ(PadRight("abcdef", '.', 3), "abcdef");
  // Centre pads only on the left: (80 - 5) / 2 = 37 blanks, with none after.
  EXPECT_EQ(Centre("TITLE", ' ', 80), std::string(37, ' ') + "TITLE");
  EXPECT_EQ(Centre("abcdef", ' ', 3), "abcdef");
  struct Case { const char* text; int count; std::string result; };
  // The number of whole copies is count divided by the text's length, rounded to nearest with
  // halves to even: 5/2 gives 2, 7/2 gives 4, 3/2 gives 2 and 4/3 gives 1. Empty text, or a count
  // of zero or less, gives "".
  const Case cases[] = {
      {"ab", 5, "abab"}, {"ab", 7, "abababab"}, {"ab", 3, "abab"}, {"abc", 4, "abc"},
      {"=", 43, std::string(43, '=')}, {"", 5, ""}, {"-", 0, ""}, {"-", -3, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Replicate(c.text, c.count), c.result)
        << "Replicate(\"" << c.text << "\", " << c.count << ")";
  }
  EXPECT_EQ(Replicate('*', 3), "***");
}

TEST(UpperCase, Windows1252Letters) {
  EXPECT_EQ(UpperCase("sta 1a"), "STA 1A");
  // Accented letters move down by 0x20, but š and ÿ map to capitals elsewhere in the code page
  // (0x8A and 0x9F), and ÷ has no capital.
  EXPECT_EQ(UpperCase("\xE9t\xE9 \xF7 \x9A\xFF"), "\xC9T\xC9 \xF7 \x8A\x9F");  // été ÷ šÿ
  // The degree and plus-minus signs are not letters and stay as they are.
  EXPECT_EQ(UpperCase("\xB0\xB1"), "\xB0\xB1");
}

}  // namespace
}  // namespace trv
