// Expected elevations are hand computations from E = Eb + g1 x + r/2 x^2
// (x in stations of 100 from the BVC) and, for the unequal-tangent curve,
// from the chord between the tangents' mid-points.

#include "curves/vertical/vertical_curve.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// Every case carries the title "Test Road", which the notes print under the heading. The pairs
// then fill the curve boxes by their names.
FieldTexts Texts(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  FieldTexts t;
  t.set("TITLE", "Test Road");
  for (const auto& [name, text] : pairs) t.set(name, text);
  return t;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// Every table row's station and elevation (the last column), top down.
Rows Elevations(const std::string& notes) {
  Rows rows;
  std::istringstream in(notes);
  std::string line, station, x, g, r, elevation;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    // Table rows have at least five words, so shorter lines fail here and are skipped. These
    // include the parameter lines, the rule and the CVC marker. Any word after the fifth is
    // ignored.
    if (!(words >> station >> x >> g >> r >> elevation)) continue;
    // A row's first word is its station, which holds a '+'. This drops the column heading and the
    // turning-point line, whose first words have none, and any first word that holds an '='.
    if (station.find('+') == std::string::npos || station.find('=') != std::string::npos) continue;
    rows.emplace_back(station, elevation);
  }
  return rows;
}

// Reads the boxes and renders the notes as text. If an entry is refused, the failure shows the
// reason held in bad and an empty string comes back, so the caller's comparison fails as well.
std::string Notes(const FieldTexts& texts) {
  test::ScriptedHost host;
  std::string bad;
  const auto curve = ReadVerticalCurve(texts, host, bad);
  EXPECT_TRUE(curve) << bad;
  return curve ? VerticalCurveNotesText(*curve).text : std::string{};
}

// The VPI is at 12+50 and L = 400, so the BVC is 200 back at 10+50, at 100 − 2% × 200 = 96.00. The
// rate of change is r = (−2 − 2) / 4 stations = −1. At x = 3.5 the elevation is 96 + 7 − 6.125,
// printed as 96.88. The grade g1 + r·x is zero at x = 2, which gives the 98.00 high at 12+50.
TEST(VerticalCurve, EqualTangentCrestReportAsLaidOut) {
  const std::string notes = Notes(Texts(
      {{"L", "400.00"}, {"VPI", "12+50.00"}, {"SI", "50.00"}, {"G1", "2"}, {"G2", "-2"},
       {"ELEV", "100.00"}}));
  // Parameter labels are right-aligned after a 29-space margin so that their equals signs line up.
  const std::string b29(29, ' ');
  const std::string rule = "       " + std::string(66, '=') + "\r\n";
  // The tilde underline matches the title's 29 characters, and every line ends in CRLF.
  std::string expected = std::string(25, ' ') + "Equal Tangent Parabolic Curve\r\n" +
                         std::string(25, ' ') + std::string(29, '~') + "\r\n" +
                         std::string(35, ' ') + "Test Road\r\n\r\n" +
                         b29 + "  VPI Station = 12+50.00\r\n" +
                         b29 + "VPI Elevation = 100.00\r\n" +
                         b29 + "           g1 = +2.00%\r\n" +
                         b29 + "           g2 = -2.00%\r\n" +
                         b29 + "       Length = 400.00\r\n" +
                         b29 + "  BVC Station = 10+50.00\r\n" +
                         b29 + "BVC Elevation = 96.00\r\n\r\n" +
                         "               Station     x (Sta)        g1*x     r/2*x*x      Elevation\r\n" +
                         rule;
  // Rows run from the EVC down to the BVC at the interval of 50. The columns are rounded only for
  // display: 96.88 comes from the unrounded −6.125, while adding the printed −6.13 would give
  // 96.87.
  const char* rows[] = {
      "       14+50.00        4.00        8.00       -8.00          96.00",
      "       14+00.00        3.50        7.00       -6.13          96.88",
      "       13+50.00        3.00        6.00       -4.50          97.50",
      "       13+00.00        2.50        5.00       -3.13          97.88",
      "       12+50.00        2.00        4.00       -2.00          98.00",
      "       12+00.00        1.50        3.00       -1.13          97.88",
      "       11+50.00        1.00        2.00       -0.50          97.50",
      "       11+00.00        0.50        1.00       -0.13          96.88",
      "       10+50.00        0.00        0.00        0.00          96.00",
  };
  // The table adds its own seven-space margin in front of each row.
  for (const char* row : rows) expected += "       " + std::string(row) + "\r\n";
  // A blank line follows the closing rule. Then comes the turning-point line in a ten-space
  // margin, and three CRLFs end the notes.
  expected += rule + "\r\n" + std::string(10, ' ') +
              "Maximum elevation = 98.00 @ station 12+50.00\r\n\r\n\r\n";
  EXPECT_EQ(notes, expected);
}

// Stations and elevations keep the decimals typed, so boxes without decimals give rows such as
// 14+50 and 102. Rows fall on multiples of the interval, plus the BVC and the EVC. In the sag case
// r = (1 + 3) / 4 = 1. Starting from 106.00 at the BVC, the grade −3 + x is zero at x = 3, which
// is 13+50, at 106 − 9 + 4.5 = 101.50.
TEST(VerticalCurve, TablesOfHandComputedCases) {
  // In the unequal case at 10+00, the first tangent's mid-point is 9+00 at 497 and the second's is
  // 12+00 at 496. The chord between them falls 1/3 per station, so one station on, at the VPI, it
  // reads 496.67. That is the elevation of the 10+00 row.
  struct Case {
    const char* label;
    FieldTexts texts;
    Rows rows;  // station and elevation, top down
    const char* turning;                      // the high/low line, "" for none
  } cases[] = {
      {"sag, low point inside",
       Texts({{"L", "400.00"}, {"VPI", "1250.00"}, {"SI", "100.00"}, {"G1", "-3"}, {"G2", "1"},
              {"ELEV", "100.00"}}),
       {{"14+50.00", "102.00"}, {"14+00.00", "101.63"}, {"13+00.00", "101.63"},
        {"12+00.00", "102.63"}, {"11+00.00", "104.63"}, {"10+50.00", "106.00"}},
       "Minimum elevation = 101.50 @ station 13+50.00"},
      {"crest, high point beyond the EVC",
       Texts({{"L", "400"}, {"VPI", "12+50"}, {"SI", "100"}, {"G1", "4"}, {"G2", "1"},
              {"ELEV", "100"}}),
       {{"14+50", "102"}, {"14+00", "101"}, {"13+00", "100"}, {"12+00", "97"}, {"11+00", "94"},
        {"10+50", "92"}},
       ""},
      {"BVC and EVC between full stations",
       Texts({{"L", "400.00"}, {"VPI", "12+60.00"}, {"SI", "100.00"}, {"G1", "2"}, {"G2", "-2"},
              {"ELEV", "100.00"}}),
       {{"14+60.00", "96.00"}, {"14+00.00", "97.02"}, {"13+00.00", "97.92"},
        {"12+00.00", "97.82"}, {"11+00.00", "96.72"}, {"10+60.00", "96.00"}},
       "Maximum elevation = 98.00 @ station 12+60.00"},
      {"reaching below station 0",
       Texts({{"L", "200.00"}, {"VPI", "0+50.00"}, {"SI", "50.00"}, {"G1", "2"}, {"G2", "-2"},
              {"ELEV", "100.00"}}),
       {{"1+50.00", "98.00"}, {"1+00.00", "98.75"}, {"0+50.00", "99.00"}, {"0+00.00", "98.75"},
        {"0+-50.00", "98.00"}},
       "Maximum elevation = 99.00 @ station 0+50.00"},
      {"unequal tangents, VPI below station 0",
       Texts({{"TYPE", "unequal"}, {"L", "100.00"}, {"L2", "100.00"}, {"VPI", "-0+25.00"},
              {"SI", "50.00"}, {"G1", "3"}, {"G2", "-1"}, {"ELEV", "100.00"}}),
       {{"0+75.00", "99.00"}, {"0+50.00", "99.19"}, {"0+00.00", "99.19"}, {"0+-25.00", "99.00"},
        {"0+-50.00", "98.69"}, {"-1+00.00", "97.69"}, {"-1+-25.00", "97.00"}},
       ""},
      {"metric stations",
       Texts({{"L", "400.00"}, {"VPI", "1250.00"}, {"SI", "50.00"}, {"G1", "2"}, {"G2", "-2"},
              {"ELEV", "100.00"}, {"UNITS", "metric"}}),
       {{"1+450.00", "96.00"}, {"1+400.00", "96.88"}, {"1+350.00", "97.50"},
        {"1+300.00", "97.88"}, {"1+250.00", "98.00"}, {"1+200.00", "97.88"},
        {"1+150.00", "97.50"}, {"1+100.00", "96.88"}, {"1+50.00", "96.00"}},
       "Maximum elevation = 98.00 @ station 1+250.00"},
      {"unequal tangents",
       Texts({{"TYPE", "unequal"}, {"L", "200.00"}, {"L2", "400.00"}, {"VPI", "10+00.00"},
              {"SI", "100.00"}, {"G1", "3"}, {"G2", "-2"}, {"ELEV", "500.00"}}),
       {{"14+00.00", "492.00"}, {"13+00.00", "493.79"}, {"12+00.00", "495.17"},
        {"11+00.00", "496.13"}, {"10+00.00", "496.67"}, {"9+00.00", "496.17"},
        {"8+00.00", "494.00"}},
       ""},
  };
  for (const Case& c : cases) {
    const std::string notes = Notes(c.texts);
    // Rows compare as text. Below station 0 both parts of a station carry the sign: −50 prints as
    // 0+-50.00 and −125 as -1+-25.00. The metric BVC at 1050 prints as 1+50.00 with no padding.
    EXPECT_EQ(Elevations(notes), c.rows) << c.label;
    // The search is case-sensitive, so the "Elevation =" parameter lines never match. Only a
    // Maximum or Minimum line does.
    const auto at = notes.find("elevation = ");
    // An expected turning line must sit in the ten-space margin and be followed by the same line
    // endings that close the full report above.
    if (*c.turning) {
      EXPECT_NE(notes.find(std::string(10, ' ') + c.turning + "\r\n\r\n\r\n"), std::string::npos)
          << c.label;
    } else {
      EXPECT_EQ(at, std::string::npos) << c.label;
    }
  }
}

// The BVC at 10+60 and the EVC at 14+60 are not multiples of the interval of 100. Each gets a row
// of its own beside the full stations.
TEST(VerticalCurve, BetweenFullStationsTheEndsHaveRowsOfTheirOwn) {
  const std::string notes = Notes(Texts({{"L", "400.00"}, {"VPI", "12+60.00"}, {"SI", "100.00"},
                                         {"G1", "2"}, {"G2", "-2"}, {"ELEV", "100.00"}}));
  EXPECT_NE(notes.find("       14+60.00        4.00        8.00       -8.00          96.00\r\n"),
            std::string::npos);
  // This BVC row prints its x, g1*x and r/2*x*x as a bare 0 rather than 0.00. It is the last row
  // before the closing rule.
  EXPECT_NE(notes.find("       10+60.00           0           0           0          96.00\r\n" +
                       std::string("       ") + std::string(66, '=') + "\r\n"),
            std::string::npos);
}

TEST(VerticalCurve, UnequalTangentHeadingAndCurvePoint) {
  const std::string notes =
      Notes(Texts({{"TYPE", "unequal"}, {"L", "200.00"}, {"L2", "400.00"}, {"VPI", "10+00.00"},
                   {"SI", "100.00"}, {"G1", "3"}, {"G2", "-2"}, {"ELEV", "500.00"}}));
  // rfind from position 0 tests that the notes begin with this heading, which has a 24-space
  // margin where the equal-tangent heading has 25.
  EXPECT_EQ(notes.rfind(std::string(24, ' ') + "Unequal Tangent Parabolic Curve\r\n", 0), 0u);
  // Both tangent lengths are listed, right-aligned so that their equals signs share one column.
  EXPECT_NE(notes.find(std::string(29, ' ') + "First tangent = 200.00\r\n" +
                       std::string(28, ' ') + "Second tangent = 400.00\r\n"),
            std::string::npos);
  EXPECT_NE(notes.find("r/2*x\xB2      Elevation\r\n"), std::string::npos);
  // At the VPI the second parabola starts: its grade and curvature columns are zero, unsigned.
  EXPECT_NE(notes.find("       10+00.00        0.00        0.00        0.00         496.67\r\n"
                       "       CVC\r\n"
                       "               9+00.00"),
            std::string::npos);
}

// Equal grades make r = 0, so the rows lie on a straight line: the BVC at 9+00 is 49, the VPI is
// 50 and the EVC at 11+00 is 51. The run still ends as Done and returns the report path. The table
// is written, the error goes out as a message, and no turning line appears.
TEST(VerticalCurve, EqualGradesWriteTheTableThenReportTheError) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string report = dir.file("flat.OUT");
  const Outcome outcome = RunVerticalCurve(
      Texts({{"L", "200"}, {"VPI", "1000"}, {"SI", "100"}, {"G1", "1"}, {"G2", "1"},
             {"ELEV", "50"}}),
      host, report);
  ASSERT_EQ(outcome.kind, Outcome::Kind::Done);
  EXPECT_EQ(outcome.text, report);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Sorry, there was a computational error."});
  const std::string notes = test::ReadBytes(report);
  EXPECT_EQ(Elevations(notes), (Rows{
                                   {"11+00", "51"}, {"10+00", "50"}, {"9+00", "49"}}));
  EXPECT_EQ(notes.find("elevation = "), std::string::npos);
}

// Each refused box stops the run as BadField naming that box. Its re-entry prompt is the last
// message, and no report file is created. With the unequal type, L1 is read from the L box. With
// no UNITS given, "1+250.00" is refused because its remainder is a whole 100 or more.
TEST(VerticalCurve, BadEntriesNameTheirFieldAndWriteNothing) {
  struct Case {
    const char* label;
    FieldTexts texts;
    const char* field;
    const char* lastMessage;
  } cases[] = {
      {"zero length", Texts({{"L", "0"}, {"VPI", "1000"}, {"SI", "50"}, {"G1", "1"}, {"G2", "2"},
                             {"ELEV", "10"}}),
       "L", "Please re-enter length of curve."},
      {"bad first tangent",
       Texts({{"TYPE", "unequal"}, {"L", "x"}, {"L2", "100"}, {"VPI", "1000"}, {"SI", "50"},
              {"G1", "1"}, {"G2", "2"}, {"ELEV", "10"}}),
       "L", "Please re-enter L1 distance."},
      {"bad VPI", Texts({{"L", "100"}, {"VPI", "1+2+3"}, {"SI", "50"}, {"G1", "1"}, {"G2", "2"},
                         {"ELEV", "10"}}),
       "VPI", "Please re-enter VPI."},
      {"VPI remainder of a whole hundred",
       Texts({{"L", "100"}, {"VPI", "1+250.00"}, {"SI", "50"}, {"G1", "1"}, {"G2", "2"},
              {"ELEV", "10"}}),
       "VPI", "Please re-enter VPI."},
      {"negative interval", Texts({{"L", "100"}, {"VPI", "1000"}, {"SI", "-5"}, {"G1", "1"},
                                   {"G2", "2"}, {"ELEV", "10"}}),
       "SI", "Please re-enter stationing distance."},
      {"missing g2", Texts({{"L", "100"}, {"VPI", "1000"}, {"SI", "50"}, {"G1", "1"},
                            {"ELEV", "10"}}),
       "G2", "Please re-enter entering grade in percent slope."},
      {"bad elevation", Texts({{"L", "100"}, {"VPI", "1000"}, {"SI", "50"}, {"G1", "1"},
                               {"G2", "2"}, {"ELEV", "ten"}}),
       "ELEV", "Please re-enter the elevation of the VPI."},
      {"zero second tangent",
       Texts({{"TYPE", "unequal"}, {"L", "100"}, {"L2", "0"}, {"VPI", "1000"}, {"SI", "50"},
              {"G1", "1"}, {"G2", "2"}, {"ELEV", "10"}}),
       "L2", "Please re-enter L2 Distance."},
  };
  for (const Case& c : cases) {
    // A fresh directory and host for each case keep the messages and the file check of one case
    // out of the next.
    test::TempDir dir;
    test::ScriptedHost host;
    const Outcome outcome = RunVerticalCurve(c.texts, host, dir.file("v.OUT"));
    EXPECT_EQ(outcome.kind, Outcome::Kind::BadField) << c.label;
    EXPECT_EQ(outcome.field, c.field) << c.label;
    ASSERT_FALSE(host.messages.empty()) << c.label;
    EXPECT_EQ(host.messages.back(), c.lastMessage) << c.label;
    // A stream that cannot open shows that the report was never created, not just left empty.
    EXPECT_FALSE(std::ifstream(dir.file("v.OUT")).good()) << c.label;
  }
}

// The VPI box reads the station texts the notes write, in either units.
TEST(VerticalCurve, VpiStationReadsBackAsWritten) {
  // Typed station text is written back as typed, so "12+5" is not padded. A bare distance is split
  // into station and remainder for the units. Blanks around the '+' are dropped. "-0+25.00" comes
  // back with its sign on the remainder.
  const struct {
    const char* units;
    const char* typed;
    const char* written;
  } cases[] = {
      {"english", "12+50.00", "12+50.00"}, {"english", "12+5", "12+5"},
      {"english", "12 +50.00", "12+50.00"}, {"english", "1250.00", "12+50.00"},
      {"english", "12+05.5", "12+05.5"},   {"english", "-0+25.00", "0+-25.00"},
      {"metric", "1+250.00", "1+250.00"},  {"metric", "1+50.00", "1+50.00"},
      {"metric", "2+05.25", "2+05.25"},    {"metric", "1250.00", "1+250.00"},
  };
  for (const auto& c : cases) {
    // The other boxes carry no decimals, so the VPI's own set the station text.
    const std::string notes = Notes(Texts({{"L", "40"}, {"VPI", c.typed}, {"SI", "10"},
                                           {"G1", "2"}, {"G2", "-2"}, {"ELEV", "100"},
                                           {"UNITS", c.units}}));
    EXPECT_NE(notes.find(std::string(29, ' ') + "  VPI Station = " + c.written + "\r\n"),
              std::string::npos)
        << c.units << " " << c.typed;
  }
}

// Only the last path component is checked for a dot, so the dot in "survey.v2" does not count. A
// name that already has an extension comes back unchanged.
TEST(VerticalCurve, ReportNameGetsOutWhenTheFileNameHasNoDot) {
  EXPECT_EQ(VerticalCurveReportName("/tmp/road"), "/tmp/road.OUT");
  EXPECT_EQ(VerticalCurveReportName("/tmp/survey.v2/road"), "/tmp/survey.v2/road.OUT");
  EXPECT_EQ(VerticalCurveReportName("/tmp/road.txt"), "/tmp/road.txt");
}

}  // namespace
}  // namespace trv
