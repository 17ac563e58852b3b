// The oblique triangles: two angles and a side, two sides and an angle,
// three sides. Expected sides, angles and areas from
// tests/data/cogo/independent_triangles.py, which builds each triangle in
// coordinates (sides from point distances, angles from dot products, areas
// from the cross product), or by hand.

#include <gtest/gtest.h>

#include "cogo/triangle/triangle_three_sides.h"
#include "cogo/triangle/triangle_two_angles.h"
#include "cogo/triangle/triangle_two_sides.h"
#include "tests/cogo/line_checks.h"

namespace trv {
namespace {

using Stage = Outcome::Kind;
using Texts = std::vector<std::string>;

const std::string kHeading = "     Side      Length               Angle";
const char* const kNotSolved = "Triangle could not be solved.";

// A row line: side letter, side in 9 columns, angle letter, the angle.
std::string Row(char side, const std::string& length, const std::string& angle) {
  std::string padded = std::string(9 - std::min<size_t>(9, length.size()), ' ') + length;
  return std::string("      ") + side + "     " + padded + "      " +
         static_cast<char>(side - 'a' + 'A') + "    " + angle;
}

std::string Deg(const std::string& d, const std::string& ms) { return d + "\xB0" + ms; }

TEST(TriangleTwoAngles, EquilateralResultText) {
  const auto out = test::Run(TriangleTwoAngles(), {"60", "", "", "60", "", "", "10", "asa"});
  ASSERT_EQ(out.outcome.kind, Stage::Done);
  const std::string row60 = Deg("60", "00'00.0\"");
  EXPECT_EQ(out.outcome.text, kHeading + "\r\n" + Row('a', "10.000", row60) + "\r\n" +
                                  Row('b', "10.000", row60) + "\r\n" + Row('c', "10.000", row60) +
                                  "\r\n\r\n" + "           Area = 43.301\r\n\r\n");
}

TEST(TriangleTwoAngles, EachOptionPlacesTheSide) {
  struct Case {
    const char* label;
    Texts fields;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aas: the side opposite angle 1",
       {"40", "", "", "60", "", "", "10", "aas"},
       {Row('a', "10.000", Deg("40", "00'00.0\"")), Row('b', "13.473", Deg("60", "00'00.0\"")),
        Row('c', "15.321", Deg("80", "00'00.0\"")), "           Area = 66.341"}},
      {"saa: the side opposite angle 2",
       {"40", "", "", "60", "", "", "10", "SAA"},
       {Row('a', "7.422", Deg("40", "00'00.0\"")), Row('b', "10.000", Deg("60", "00'00.0\"")),
        Row('c', "11.372", Deg("80", "00'00.0\"")), "           Area = 36.548"}},
      {"asa, an area above 100 has no decimals and the short label",
       {"30", "", "", "40", "", "", "250", ""},
       {Row('a', "133.022", Deg("30", "00'00.0\"")), Row('b', "171.010", Deg("40", "00'00.0\"")),
        Row('c', "250.000", Deg("110", "00'00.0\"")), "          Area = 10,688"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto out = test::Run(TriangleTwoAngles(), c.fields);
    ASSERT_EQ(out.outcome.kind, Stage::Done);
    EXPECT_TRUE(test::HasLines(out.outcome.text, c.lines));
  }
}

TEST(TriangleTwoAngles, ImpossibleAnglesAndSidesAreRefused) {
  struct Case {
    const char* label;
    Texts fields;
  };
  const Case cases[] = {
      {"angles of 100 and 100 degrees", {"100", "", "", "100", "", "", "10", "asa"}},
      {"angles adding up to 180 degrees", {"90", "", "", "90", "", "", "10", "aas"}},
      {"a zero angle", {"0", "", "", "60", "", "", "10", "asa"}},
      {"an empty side", {"60", "", "", "60", "", "", "", "asa"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto out = test::Run(TriangleTwoAngles(), c.fields);
    EXPECT_EQ(out.outcome.kind, Stage::NoSolution);
    EXPECT_EQ(out.messages, std::vector<std::string>{kNotSolved});
  }
}

TEST(TriangleTwoAngles, BadEntriesGetTheirMessages) {
  auto out = test::Run(TriangleTwoAngles(), {"60", "", "", "6x", "", "", "10", "asa"});
  EXPECT_EQ(out.outcome.field, "A2D");
  ASSERT_EQ(out.messages.size(), 2u);
  EXPECT_EQ(out.messages[1], "Please re-enter second angle.");
  out = test::Run(TriangleTwoAngles(), {"60", "", "", "60", "", "", "ten", "asa"});
  EXPECT_EQ(out.outcome.field, "D1");
  EXPECT_EQ(out.messages.size(), 1u);  // the read-error message alone
  // A negative angle or side is no triangle's: refused at its field.
  out = test::Run(TriangleTwoAngles(), {"-30", "", "", "60", "", "", "10", "asa"});
  EXPECT_EQ(out.outcome.field, "A1D");
  EXPECT_EQ(out.messages, std::vector<std::string>{"Please re-enter first angle."});
  out = test::Run(TriangleTwoAngles(), {"60", "", "", "60", "", "", "-10", "saa"});
  EXPECT_EQ(out.outcome.field, "D1");
  EXPECT_EQ(out.messages,
            std::vector<std::string>{"Please re-enter D1: it must be a number from 0 to 1E12."});
}

TEST(TriangleTwoSides, SideAngleSideGivesTheObtuseAngle) {
  // The angle opposite the longer side is 138 degrees; its arc sine would say 41.
  const auto out = test::Run(TriangleTwoSides(), {"10", "30", "", "", "3", "sas"});
  ASSERT_EQ(out.outcome.kind, Stage::Done);
  EXPECT_EQ(out.outcome.text, "           Possible Solution(s)          \r\n" + kHeading + "\r\n" +
                                  Row('a', "10.000", Deg("30", "00'00.0\"")) + "\r\n" +
                                  Row('b', "3.000", Deg("138", "32'38.9\"")) + "\r\n" +
                                  Row('c', "7.552", Deg("11", "27'21.1\"")) + "\r\n" +
                                  "          Area = 7.500\r\n\r\n");
}

TEST(TriangleTwoSides, Solutions) {
  struct Case {
    const char* label;
    Texts fields;
    std::vector<std::vector<std::string>> triangles;  // rows a, b, c and the area, in order
  };
  const Case cases[] = {
      {"sas, acute",
       {"10", "70", "", "", "12", "sas"},
       {{Row('a', "10.000", Deg("70", "00'00.0\"")), Row('b', "12.000", Deg("47", "36'09.3\"")),
         Row('c', "12.725", Deg("62", "23'50.7\"")), "          Area = 56.382"}}},
      {"ssa, two triangles",
       {"10", "40", "", "", "12", "ssa"},
       {{Row('a', "10.000", Deg("40", "00'00.0\"")), Row('b', "12.000", Deg("50", "28'29.4\"")),
         Row('c', "15.557", Deg("89", "31'30.6\"")), "          Area = 59.998"},
        {Row('a', "10.000", Deg("40", "00'00.0\"")), Row('b', "12.000", Deg("129", "31'30.6\"")),
         Row('c', "2.828", Deg("10", "28'29.4\"")), "          Area = 10.908"}}},
      {"ssa, the second candidate has a negative angle",
       {"12", "40", "", "", "10", "ssa"},
       {{Row('a', "12.000", Deg("40", "00'00.0\"")), Row('b', "10.000", Deg("32", "23'18.4\"")),
         Row('c', "17.794", Deg("107", "36'41.6\"")), "          Area = 57.188"}}},
      {"ssa, an arc sine of 1: the right-angled triangle twice",
       {"5", "30", "", "", "10", "ssa"},
       {{Row('a', "5.000", Deg("30", "00'00.0\"")), Row('b', "10.000", Deg("90", "00'00.0\"")),
         Row('c', "8.660", Deg("60", "00'00.0\"")), "          Area = 21.651"},
        {Row('a', "5.000", Deg("30", "00'00.0\"")), Row('b', "10.000", Deg("90", "00'00.0\"")),
         Row('c', "8.660", Deg("60", "00'00.0\"")), "          Area = 21.651"}}},
      {"ass, two triangles",
       {"12", "40", "", "", "10", "ass"},
       {{Row('a', "15.557", Deg("40", "00'00.0\"")), Row('b', "12.000", Deg("89", "31'30.6\"")),
         Row('c', "10.000", Deg("50", "28'29.4\"")), "          Area = 59.998"},
        {Row('a', "2.828", Deg("40", "00'00.0\"")), Row('b', "12.000", Deg("10", "28'29.4\"")),
         Row('c', "10.000", Deg("129", "31'30.6\"")), "          Area = 10.908"}}},
      {"ass, one triangle",
       {"10", "40", "", "", "12", "ass"},
       {{Row('a', "17.794", Deg("40", "00'00.0\"")), Row('b', "10.000", Deg("107", "36'41.6\"")),
         Row('c', "12.000", Deg("32", "23'18.4\"")), "          Area = 57.188"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto out = test::Run(TriangleTwoSides(), c.fields);
    ASSERT_EQ(out.outcome.kind, Stage::Done);
    std::string expected = "           Possible Solution(s)          \r\n";
    for (const auto& rows : c.triangles) {
      expected += kHeading + "\r\n";
      for (const auto& line : rows) expected += line + "\r\n";
      expected += "\r\n";
    }
    EXPECT_EQ(out.outcome.text, expected);
  }
}

TEST(TriangleTwoSides, NoTriangle) {
  struct Case {
    const char* label;
    Texts fields;
  };
  const Case cases[] = {
      {"ssa, the arc sine's argument beyond 1", {"5", "40", "", "", "12", "ssa"}},
      {"ssa, the first candidate's third angle negative", {"5", "150", "", "", "8", "ssa"}},
      {"ass, the first candidate's third angle negative", {"8", "150", "", "", "5", "ass"}},
      {"sas, a zero side", {"0", "30", "", "", "3", "sas"}},
      {"sas, an angle of 180 degrees", {"10", "180", "", "", "3", "sas"}},
      {"ssa, an angle of 0", {"10", "", "", "", "3", "ssa"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto out = test::Run(TriangleTwoSides(), c.fields);
    EXPECT_EQ(out.outcome.kind, Stage::NoSolution);
    EXPECT_EQ(out.messages, std::vector<std::string>{kNotSolved});
  }
}

TEST(TriangleTwoSides, ABadEntryShowsTheReadErrorAlone) {
  const auto out = test::Run(TriangleTwoSides(), {"10", "30", "", "", "", "sas"});
  EXPECT_EQ(out.outcome.field, "D2");
  EXPECT_EQ(out.messages.size(), 1u);
}

TEST(TriangleThreeSides, PythagoreanTriangleResultText) {
  const auto out = test::Run(TriangleThreeSides(), {"3", "4", "5"});
  ASSERT_EQ(out.outcome.kind, Stage::Done);
  EXPECT_EQ(out.outcome.text, kHeading + "\r\n" + Row('a', "3.000", Deg("36", "52'11.6\"")) +
                                  "\r\n" + Row('b', "4.000", Deg("53", "07'48.4\"")) + "\r\n" +
                                  Row('c', "5.000", Deg("90", "00'00.0\"")) + "\r\n" +
                                  "          Area = 6.000\r\n");
}

TEST(TriangleThreeSides, Solutions) {
  struct Case {
    const char* label;
    Texts fields;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"scalene",
       {"7", "8", "9"},
       {Row('a', "7.000", Deg("48", "11'22.9\"")), Row('b', "8.000", Deg("58", "24'42.7\"")),
        Row('c', "9.000", Deg("73", "23'54.4\"")), "          Area = 26.833"}},
      {"an area above 100 has no decimals", {"30", "40", "50"}, {"          Area = 600"}},
      // Right triangles: half the product of the legs.
      {"an area just below 100 keeps three", {"12", "16", "20"}, {"          Area = 96.000"}},
      {"an area just above 100 has none", {"10", "24", "26"}, {"          Area = 120"}},
      {"a needle keeps its area (Kahan's Heron)",
       {"100000", "99999.999", "0.002"},
       {Row('a', "100,000.000", Deg("120", "00'00.0\"")),
        Row('b', "99,999.999", Deg("60", "00'00.0\"")), "          Area = 86.603"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto out = test::Run(TriangleThreeSides(), c.fields);
    ASSERT_EQ(out.outcome.kind, Stage::Done);
    EXPECT_TRUE(test::HasLines(out.outcome.text, c.lines));
  }
}

TEST(TriangleThreeSides, ImpossibleSidesAreRefused) {
  const Texts cases[] = {
      {"1", "1", "5"}, {"1", "2", "3"}, {"0", "3", "3"}, {"", "3", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + " " + c[1] + " " + c[2]);
    const auto out = test::Run(TriangleThreeSides(), c);
    EXPECT_EQ(out.outcome.kind, Stage::NoSolution);
    EXPECT_EQ(out.messages, std::vector<std::string>{kNotSolved});
  }
  // A negative side is refused at its field.
  const auto out = test::Run(TriangleThreeSides(), {"-3", "4", "5"});
  EXPECT_EQ(out.outcome.field, "D1");
  EXPECT_EQ(out.messages,
            std::vector<std::string>{"Please re-enter D1: it must be a number from 0 to 1E12."});
}

}  // namespace
}  // namespace trv
