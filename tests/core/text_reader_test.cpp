#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/geometry.h"
#include "core/text/reader.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

using test::ScriptedHost;

constexpr double kDeg = kDegToRad;

struct ReaderTest : ::testing::Test {
  ScriptedHost host;
  Reader reader{host};
};

TEST_F(ReaderTest, TokensSkipRunsOfDelimiters) {
  std::string text = "12,,  7";
  EXPECT_EQ(reader.NextToken(text), "12");
  EXPECT_FALSE(reader.ReadErrorFlag);
  EXPECT_EQ(reader.NextToken(text), "7");
  EXPECT_EQ(text, "");
  EXPECT_EQ(reader.NextToken(text), "");
  EXPECT_TRUE(reader.ReadErrorFlag);

  std::string blanks = " \t, ";
  EXPECT_EQ(reader.NextToken(blanks), "");
  EXPECT_TRUE(reader.ReadErrorFlag);

  std::string spaceComma = "a\tb c";  // a tab is no delimiter there
  EXPECT_EQ(reader.NextToken(spaceComma, BlankOrComma), "a\tb");
  EXPECT_TRUE(host.messages.empty());
}

TEST(TextSets, WordCountAndTrims) {
  EXPECT_EQ(WordCount("  12,,  7 STA\t"), 3);
  EXPECT_EQ(WordCount(" ,\t"), 0);
  EXPECT_EQ(WordCount(std::string(300, 'x') + " y"), 2);  // no 255-character limit
  std::string s = ", a b ,";
  TrimLeftSet(s, Delimiters);
  EXPECT_EQ(s, "a b ,");
  TrimRightSet(s, Delimiters);
  EXPECT_EQ(s, "a b");
}

TEST_F(ReaderTest, RealsFollowTheGrammarOnly) {
  struct Case { const char* token; double value; };
  const Case good[] = {{"1.5e3", 1500}, {"-.5", -0.5}, {"5.", 5}, {"+2E-2", 0.02},
                       {"007", 7},      {"1e-400", 0}, {"-12.25", -12.25}};
  for (const auto& c : good) {
    std::string text = c.token;
    const auto v = reader.ReadDouble(text);
    ASSERT_TRUE(v) << c.token;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.token;
  }
  EXPECT_TRUE(host.messages.empty());
  const char* bad[] = {"12a", "inf", "nan", "0x1p3", "1e", "-", ".", "1e400", "1.5.2", "e5", "$10"};
  for (const char* token : bad) {
    std::string text = token;
    EXPECT_FALSE(reader.ReadDouble(text)) << token;
    EXPECT_TRUE(reader.ReadErrorFlag) << token;
  }
  EXPECT_EQ(host.messages.size(), std::size(bad));
}

TEST_F(ReaderTest, ACommaEndsANumber) {
  std::string text = "1,5";
  EXPECT_EQ(reader.ReadDouble(text), 1.0);
  EXPECT_EQ(text, "5");
}

TEST_F(ReaderTest, Integers) {
  struct Case { const char* token; int value; };
  const Case good[] = {{"42", 42},     {"-7", -7},   {"$1F", 31},           {"0x1f", 31},
                       {"010", 10},    {"+3", 3},    {"2147483647", 2147483647}, {"-2147483648", -2147483648}};
  for (const auto& c : good) {
    std::string text = c.token;
    EXPECT_EQ(reader.ReadInteger(text), c.value) << c.token;
  }
  for (const char* token : {"45.5", "2147483648", "1e3", "0x", "12b", "99999999999999999999"}) {
    std::string text = token;
    EXPECT_FALSE(reader.ReadInteger(text)) << token;
  }
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().rfind("Integer expected in read", 0), 0u);
}

// The message shows the registered line with a caret after as many spaces as
// the token's column (from 1); a long line is split at 60 characters.
TEST_F(ReaderTest, ReadErrorMessageAndCaret) {
  reader.CurrentLine = "STA1  12a  7";
  std::string text = reader.CurrentLine;
  reader.NextToken(text);
  EXPECT_FALSE(reader.ReadDouble(text));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0],
            "Double expected in read\r\rProcessing Line : \rSTA1  12a  7\r       ^");

  const std::string longLine = std::string(73, 'a') + " X" + std::string(15, 'b');  // X at column 75 of 90
  reader.CurrentLine = longLine;
  EXPECT_EQ(reader.ReadErrorText(ReadKind::Integer, "X"),
            "Integer expected in read\r\rProcessing Line : \r" + longLine.substr(0, 60) + "\r" +
                longLine.substr(60) + "\r" + std::string(15, ' ') + "^");

  EXPECT_EQ(reader.ReadErrorText(ReadKind::Other, ""),
            "Unknown error occurred during read\r\rProcessing Line : \r" + longLine + "\r^");
  reader.CurrentLine.clear();
  EXPECT_EQ(reader.ReadErrorText(ReadKind::Real, ""),
            "Double expected in read\r\rProcessing Line : \rNo data on line.");
}

TEST(SecondReader, OwnMessageFlagAndWholeDegrees) {
  ScriptedHost host;
  Reader main(host);
  Reader second(host, ReaderKind::Second);
  EXPECT_EQ(second.ReadErrorText(ReadKind::Integer, "x"),
            "\x03Integer expected in read\r\r\x03Processing Line : \r\x03No line read in file");

  const auto angle = second.AngleFromFields("12.5", "0", "0");
  EXPECT_FALSE(angle);
  EXPECT_TRUE(second.ReadErrorFlag);
  EXPECT_FALSE(main.ReadErrorFlag);
  EXPECT_EQ(second.CurrentLine, "12.5 0 0");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "\x03Integer expected in read\r\r\x03Processing Line : \r12.5 0 0\r ^");

  const auto ok = second.AngleFromFields("-12", "30", "");
  ASSERT_TRUE(ok);
  EXPECT_DOUBLE_EQ(*ok, -12.5 * kDeg);
}

TEST_F(ReaderTest, DmsAndFields) {
  struct Case { const char* d; const char* m; const char* s; double degrees; };
  const Case cases[] = {{"-12", "30", "", -12.5}, {"", "", "", 0},       {"10.5", "", "", 10.5},
                        {"0", "-30", "0", -0.5},  {" ", "30", " ", 0.5}, {"45", "30", "15", 45.50416666666667}};
  for (const auto& c : cases) {
    const auto a = reader.AngleFromFields(c.d, c.m, c.s);
    ASSERT_TRUE(a) << c.d;
    EXPECT_DOUBLE_EQ(*a, c.degrees * kDeg) << c.d;
  }
  std::string missing = "10 20";
  EXPECT_FALSE(reader.ReadDMS(missing));
  EXPECT_EQ(host.messages.size(), 1u);
}

// Expected values: D + M/60 + S/3600 evaluated in Python.
TEST_F(ReaderTest, AngleForms) {
  struct Case { const char* text; double degrees; bool decimalMinutes; int decimals; };
  const Case cases[] = {
      {"45 30 15", 45.50416666666667, false, 0},      {"45 30 15.25", 45.50423611111111, false, 2},
      {"45,30,15.25", 45.50423611111111, false, 2},  {"-12 05 00", -12.083333333333334, false, 0},
      {"0 -5 30", -0.09166666666666666, false, 0},    {"45 30.25", 45.50416666666667, true, 2},
      {"-0 30 0", -0.5, false, 0},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    int decimals = 0;
    const auto a = reader.ReadAngle(text, decimals);
    ASSERT_TRUE(a) << c.text;
    EXPECT_NEAR(a->radians, c.degrees * kDeg, 1e-15) << c.text;
    EXPECT_EQ(a->decimalMinutes, c.decimalMinutes) << c.text;
    EXPECT_EQ(decimals, c.decimals) << c.text;
  }
  int decimals = 3;  // only raised, never lowered
  std::string text = "10 20 30.5 rest";
  ASSERT_TRUE(reader.ReadAngle(text, decimals));
  EXPECT_EQ(decimals, 3);
  EXPECT_EQ(text, "rest");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReaderTest, BadAnglesStopAtTheFirstError) {
  int decimals = 0;
  std::string whole = "45.5 30 0";
  EXPECT_FALSE(reader.ReadAngle(whole, decimals));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].rfind("Integer expected in read", 0), 0u);

  std::string empty = " , ";
  EXPECT_FALSE(reader.ReadAngle(empty, decimals));
  EXPECT_TRUE(reader.ReadErrorFlag);
  EXPECT_EQ(host.messages.size(), 1u);  // no message of its own for nothing at all
}

TEST_F(ReaderTest, Bearings) {
  struct Case { const char* text; double azimuth; bool tokenFollows; };
  const Case cases[] = {
      {"N45 30 15E", 45.50416666666667, true},  {"N 45 30 15 W", 314.49583333333334, true},
      {"S 10 0 0 E 5", 170, true},              {"S10 0 0W", 190, true},
      {"N 10 0 0", 10, false},                  {"S 10 0 0", 190, false},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    int decimals = 0;
    const auto b = reader.ReadBearing(text, decimals);
    ASSERT_TRUE(b) << c.text;
    EXPECT_NEAR(b->azimuth, c.azimuth * kDeg, 1e-14) << c.text;
    EXPECT_EQ(b->tokenFollows, c.tokenFollows) << c.text;
  }
  std::string rest = "N 1 2 3 E 250.5";
  int decimals = 0;
  ASSERT_TRUE(reader.ReadBearing(rest, decimals));
  reader.NextToken(rest);  // the quadrant letter stays for the caller to skip
  EXPECT_EQ(reader.ReadDouble(rest), 250.5);

  std::string azimuth = "45 30 15";
  EXPECT_FALSE(reader.ReadBearing(azimuth, decimals));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReaderTest, DmsDegreesAndCountDecimals) {
  std::string hms = "14 30 36";
  EXPECT_DOUBLE_EQ(*reader.ReadDMSDegrees(hms), 14.51);
  std::string bad = "14 30.5 36";
  EXPECT_FALSE(reader.ReadDMSDegrees(bad));

  struct Case { const char* text; int count; };
  const Case cases[] = {{"12.345 7", 3}, {"100", 0},   {"1.2300E-05", 9}, {"1.5E-3", 4},
                        {"1.5e-3", 4},   {" ,2.50", 2}, {"1.5E", 1},      {"", 0}};
  for (const auto& c : cases) {
    int decimals = 0;
    CountDecimals(c.text, decimals);
    EXPECT_EQ(decimals, c.count) << c.text;
  }
  EXPECT_EQ(TokenDecimals("5E3"), -3);
  int decimals = 0;
  CountDecimals("5E3", decimals);
  EXPECT_EQ(decimals, 0);
}

TEST_F(ReaderTest, Times) {
  struct Case { const char* text; double hours; };
  const Case cases[] = {{"14", 14},       {"14.30", 14.5}, {"14.30.36", 14.51},
                        {"9.5.0", 9.083333333333334}, {"9..30", 9.008333333333333}, {"7.", 7}};
  for (const auto& c : cases) {
    const auto h = reader.ParseTime(c.text);
    ASSERT_TRUE(h) << c.text;
    EXPECT_DOUBLE_EQ(*h, c.hours) << c.text;
  }
  EXPECT_FALSE(reader.ParseTime(""));
  EXPECT_FALSE(reader.ParseTime("abc"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(reader.ParseTime("14.3x"));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Error in parsing time. Check time entries."});
}

}  // namespace
}  // namespace trv
