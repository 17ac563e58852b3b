// Three-point resection. The round trips' angles were measured from a chosen
// point P in tests/data/cogo/independent_triangles.py (azimuth differences,
// seconds to five decimals), so P is the expected solution; the script also
// gives P's distance from the circle through the stations.

#include "cogo/resection/resection.h"

#include <gtest/gtest.h>

#include "tests/cogo/line_checks.h"

namespace trv {
namespace {

using Stage = Outcome::Kind;
using Texts = std::vector<std::string>;

const char* const kNoSolution = "Sorry, cannot determine solution from data.";
const char* const kDangerCircle =
    "The occupied point lies on or near the circle through the three control stations "
    "(the danger circle), or too far from them: one second of arc moves it by more than "
    "1/1000 of its longest sight, so its position cannot be determined reliably from these "
    "angles.";

Texts Fields(Texts stations, Texts a, Texts b) {
  stations.insert(stations.end(), a.begin(), a.end());
  stations.insert(stations.end(), b.begin(), b.end());
  return stations;
}

TEST(Resection, ResultText) {
  const auto out = test::Run(Resection(), Fields({"-100", "100", "0", "200", "150", "100"},
                                                 {"45", "", ""}, {"56", "18", "35.76"}));
  ASSERT_EQ(out.outcome.kind, Stage::Done);
  EXPECT_EQ(out.outcome.text,
            "      Coordinates of Control\r\n"
            "      Station          X             Y\r\n"
            "      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
            "        1             -100           100\r\n"
            "        2                0           200\r\n"
            "        3              150           100\r\n"
            "\r\n"
            "      Angle 1: 45\xB0"
            "00'00.0\"\r\n"
            "      Angle 2: 56\xB0"
            "18'35.8\"\r\n"
            "\r\n"
            "      Solution:\r\n"
            "             ( 0.000, 0.000 )\r\n"
            "\r\n");
}

TEST(Resection, RoundTrips) {
  struct Case {
    const char* label;
    Texts fields;
    std::string solution;
  };
  const Case cases[] = {
      {"P outside the stations' triangle",
       Fields({"1000", "2000", "1500", "2600", "2200", "2100"}, {"44", "18", "49.42376"},
              {"49", "35", "18.51242"}),
       "( 1,612.345, 1,487.654 )"},
      {"small angles, P far from the stations",
       Fields({"5000", "5000", "5400", "5600", "6100", "5200"}, {"23", "10", "54.29702"},
              {"32", "23", "53.38211"}),
       "( 5,350.125, 4,100.875 )"},
      // By hand: from P (100, 100) station 1 (200, 0) lies at 135 degrees, 2 (0, 0)
      // at 225 and 3 (0, 100) at 270; the angle at station 3 is a right angle,
      // where cos J + r is 0 and the arc tangent cannot be taken.
      {"a right angle at station 3",
       Fields({"200", "0", "0", "0", "0", "100"}, {"90", "", ""}, {"45", "", ""}),
       "( 100.000, 100.000 )"},
      {"P a tenth of the radius off the danger circle",
       Fields({"0", "100", "100", "100", "100", "0"}, {"42", "16", "25.28042"},
              {"42", "16", "25.28042"}),
       "( -5.000, -5.000 )"},
      // The strength rows: the script's largest shift of P per second of arc,
      // as a fraction of the longest sight, is given for each.
      {"P 1 % of the radius off the danger circle (0.69/1000)",
       Fields({"0", "100", "100", "100", "100", "0"}, {"44", "42", "53.81540"},
              {"44", "42", "53.81540"}),
       "( -0.500, -0.500 )"},
      // Stations along a road, nearly in line: the circle through them is
      // huge, yet P 800 m off the road moves 6 mm per second (0.004/1000).
      {"stations along a road, station 2 2 m off the line",
       Fields({"0", "0", "1000", "2", "2000", "0"}, {"51", "20", "24.69029"},
              {"51", "20", "24.69029"}),
       "( 1,000.000, -800.000 )"},
      {"stations along a road, station 2 on the line",
       Fields({"0", "0", "1000", "0", "2000", "0"}, {"51", "20", "24.69029"},
              {"51", "20", "24.69029"}),
       "( 1,000.000, -800.000 )"},
      {"stations along a road, unevenly spaced",
       Fields({"0", "0", "1500", "3", "2600", "-2"}, {"114", "1", "40.34731"},
              {"35", "44", "1.41865"}),
       "( 1,200.500, -350.250 )"},
      {"P 30 times the stations' spread away (0.54/1000)",
       Fields({"0", "0", "50", "20", "100", "0"}, {"0", "57", "17.42851"},
              {"0", "57", "17.42851"}),
       "( 50.000, -3,000.000 )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto out = test::Run(Resection(), c.fields);
    ASSERT_EQ(out.outcome.kind, Stage::Done);
    EXPECT_TRUE(test::HasLines(out.outcome.text, {"             " + c.solution}));
  }
}

TEST(Resection, NoSolution) {
  struct Case {
    const char* label;
    Texts fields;
    const char* message;
  };
  const Case cases[] = {
      {"P on the circle through the stations",
       Fields({"0", "100", "100", "100", "100", "0"}, {"45", "", ""}, {"45", "", ""}),
       kDangerCircle},
      {"P 0.005 % of the radius off the circle",
       Fields({"0", "100", "100", "100", "100", "0"}, {"44", "59", "54.86916"},
              {"44", "59", "54.81760"}),
       kDangerCircle},
      {"P 0.5 % of the radius off the circle (1.38/1000)",
       Fields({"0", "100", "100", "100", "100", "0"}, {"44", "51", "25.62499"},
              {"44", "51", "25.62499"}),
       kDangerCircle},
      {"P 100 times the stations' spread away (1.74/1000)",
       Fields({"0", "0", "50", "20", "100", "0"}, {"0", "17", "11.31544"},
              {"0", "17", "11.31544"}),
       kDangerCircle},
      {"angle b of zero",
       Fields({"-100", "100", "0", "200", "150", "100"}, {"45", "", ""}, {"", "", ""}),
       kNoSolution},
      {"stations 1 and 2 coincide",
       Fields({"0", "200", "0", "200", "150", "100"}, {"45", "", ""}, {"56", "", ""}), kNoSolution},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto out = test::Run(Resection(), c.fields);
    EXPECT_EQ(out.outcome.kind, Stage::NoSolution);
    EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
  }
}

TEST(Resection, CoordinateDecimalsLastUntilAComputationFails) {
  DialogSession session = Resection().start();
  const Texts b = {"56", "18", "35.76"};
  const auto pass = [&](const std::string& x1, const Texts& angleB) {
    return test::RunIn(session,
                       test::TextsInOrder(Resection(), Fields({x1, "100", "0", "200", "150", "100"},
                                                              {"45", "", ""}, angleB)));
  };
  const std::string fourDecimals = "        1        -100.0000      100.0000";
  EXPECT_TRUE(test::HasLines(pass("-100.0000", b).outcome.text, {fourDecimals}));
  EXPECT_TRUE(test::HasLines(pass("-100", b).outcome.text, {fourDecimals}));
  EXPECT_EQ(pass("-100", {"0", "", ""}).outcome.kind, Stage::NoSolution);
  EXPECT_TRUE(
      test::HasLines(pass("-100", b).outcome.text, {"        1             -100           100"}));
}

TEST(Resection, BadEntriesGetTheirMessages) {
  const auto out = test::Run(Resection(), Fields({"-100", "100", "0", "200", "150", "1o0"},
                                                 {"45", "", ""}, {"56", "", ""}));
  EXPECT_EQ(out.outcome.field, "Y3");
  ASSERT_EQ(out.messages.size(), 2u);
  EXPECT_EQ(out.messages[1], "Please re-enter y-coordinate for Station 3.");
  const auto angle = test::Run(Resection(), Fields({"-100", "100", "0", "200", "150", "100"},
                                                   {"45", "", ""}, {"56", "x", ""}));
  EXPECT_EQ(angle.outcome.field, "A2D");
  EXPECT_EQ(angle.messages.back(), "Please re-enter angle b.");
}

}  // namespace
}  // namespace trv
