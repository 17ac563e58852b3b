// The edges of the photogrammetric files: the interior orientation's unique
// solution and its checks, the space resection's count of control, and the
// space intersection's matching of points (by hand-checked fixtures).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/text/number_grammar.h"
#include "photo/orientation/interior_orientation.h"
#include "photo/orientation/space_intersection.h"
#include "photo/orientation/space_resection.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// The blank-separated words of each non-empty line.
std::vector<std::vector<std::string>> Rows(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(test::ReadBytes(path));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    std::string word;
    while (words >> word) row.push_back(word);
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

double Value(const std::string& token) { return detail::ParseReal(token).value_or(NAN); }

// Comparator = calibrated + (100, 200): the affine transformation is a pure
// shift, and a point at (110.5, 219.25) is at (10.5, 19.25).
const std::string kShifted =
    "MARKER0001X 100 200\r\n"
    "Marker0002X 200 200\r\n"
    "MARKER0003X 100 300\r\n"
    "\r\n"
    "p1 110.5 219.25\r\n";
const std::string kMarks = "marker0001 0 0\r\nMARKER0002 100 0\r\nMARKER0003 0 100\r\n";

TEST(InteriorOrientationFile, ThreeFiducialsGiveTheUniqueSolution) {
  test::TempDir dir;
  test::ScriptedHost host;
  const InteriorOrientationInput input{150, 3, dir.write("m.dat", kShifted),
                                       dir.write("m.fid", kMarks)};
  std::string report;
  ASSERT_TRUE(RunInteriorOrientation(host, input, report));
  EXPECT_EQ(report, dir.file("m.out"));
  const std::string text = test::ReadBytes(report);
  EXPECT_NE(text.find("\r\nTransformation Parameters:\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n a =      1.00000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n c =     -100.000\r\n"), std::string::npos);
  EXPECT_NE(text.find("*******   Unique Solution Obtained !!  *******"), std::string::npos);
  EXPECT_NE(text.find("        P1       10.500       19.250\r\n"), std::string::npos);
  EXPECT_EQ(text.find("t-value"), std::string::npos);
  // Focal length, count, then the point with X and Y only.
  const auto res = Rows(dir.file("m.res"));
  ASSERT_EQ(res.size(), 3u);
  EXPECT_EQ(res[0], std::vector<std::string>{"1.5000000000000000E+0002"});
  EXPECT_EQ(res[1], std::vector<std::string>{"1"});
  ASSERT_EQ(res[2].size(), 3u);
  EXPECT_EQ(res[2][0], "P1");
  EXPECT_NEAR(Value(res[2][1]), 10.5, 1e-9);
  EXPECT_NEAR(Value(res[2][2]), 19.25, 1e-9);
}

// The digitizer's points file: after the sigmas, the number of clicks.
TEST(InteriorOrientationFile, ReadsTheDigitizersClickCount) {
  test::TempDir dir;
  test::ScriptedHost host;
  const InteriorOrientationInput input{
      150, 3,
      dir.write("m.dat",
                "MARKER0001X 100 200 0.5 0.5 4\r\nMarker0002X 200 200 0.4 0.6 3\r\n"
                "MARKER0003X 100 300\r\n\r\np1 110.5 219.25 0.2 0.3 2\r\n"),
      dir.write("m.fid", kMarks)};
  std::string report;
  ASSERT_TRUE(RunInteriorOrientation(host, input, report));
  EXPECT_NE(test::ReadBytes(report).find("        P1       10.500       19.250\r\n"),
            std::string::npos);
}

TEST(InteriorOrientationFile, ExactFiducialsGiveNoTValuesFromRoundingNoise) {
  // Calibrated marks computed (to 1e-12) from the measured ones with
  // a = 1.0000184, b = -0.0120940, c = -116.7196, d = 0.0117772,
  // e = 0.9996431, f = -124.0487: four fiducials, r = 2, residuals of
  // rounding only. P1 by hand: (27.984, 12.950).
  test::TempDir dir;
  test::ScriptedHost host;
  const InteriorOrientationInput input{
      150, 4,
      dir.write("m.dat", "F1 10.9348 17.9267\r\nF2 225.4630 227.4782\r\nF3 13.5008 229.9702\r\n"
                         "F4 222.9087 15.4240\r\nP1 146.3376 135.3231\r\n"),
      dir.write("m.fid", "F1 -106.001404309480 -105.999616712670\r\n"
                         "F2 105.996427168400 106.003635874020\r\n"
                         "F3 -105.999811184080 105.998425257380\r\n"
                         "F4 106.006663664080 -106.004964483960\r\n")};
  std::string report;
  ASSERT_TRUE(RunInteriorOrientation(host, input, report));
  const std::string text = test::ReadBytes(report);
  EXPECT_NE(text.find("\r\nTransformation Parameters, estimated errors, and t-values\r\n"
                      " a =      1.00002 \xB1     0.00000\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("t-value:"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nAdjustment's Reference Variance = 0.0000\r\n"), std::string::npos);
  EXPECT_NE(text.find("        P1       27.984       12.950    0.000    0.000\r\n"),
            std::string::npos)
      << text;
  // No sigma of rounding noise goes on to weight the resection.
  const auto res = Rows(dir.file("m.res"));
  ASSERT_EQ(res.size(), 3u);
  ASSERT_EQ(res[2].size(), 5u);
  EXPECT_EQ(Value(res[2][3]), 0);
  EXPECT_EQ(Value(res[2][4]), 0);
}

TEST(InteriorOrientationFile, RefusesWhatItCannotUse) {
  struct Case {
    const char* label;
    int fiducials;
    std::string measured, marks, message;
  };
  const Case cases[] = {
      {"two fiducials", 2, kShifted, kMarks,
       "Insufficient data for solution!\nYou must observe at least 3 fiducial/control points."},
      {"unknown mark", 3, kShifted, "marker0001 0 0\r\nMARKER0002 100 0\r\n",
       "Control station MARKER0003 not found in control file."},
      {"short file", 4, kShifted, kMarks, "Error in reading measured point Id in line 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    test::ScriptedHost host;
    const InteriorOrientationInput input{150, c.fiducials, dir.write("m.dat", c.measured),
                                         dir.write("m.fid", c.marks)};
    std::string report;
    EXPECT_FALSE(RunInteriorOrientation(host, input, report));
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(test::LastReadStop(host.messages).message, c.message);
    EXPECT_FALSE(std::filesystem::exists(dir.file("m.res")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("m.out")));
  }
}

TEST(SpaceResectionFile, NeedsThreeControlPoints) {
  test::TempDir dir;
  test::ScriptedHost host;
  const SpaceResectionInput input{
      dir.write("p.res", "152\r\n3\r\nA 1 1\r\nB -1 1\r\nC 0 -1\r\n"),
      dir.write("c.ctl", "A 10 10 0\r\nb 0 10 0\r\n"), dir.file("r.OUT")};
  EXPECT_FALSE(RunSpaceResection(host, input));
  EXPECT_EQ(host.messages, std::vector<std::string>{
                               "Insufficient control - At least 3 control points are necessary"});
  EXPECT_FALSE(std::filesystem::exists(dir.file("r.INT")));
}

// Two vertical photos 1000 m above the ground at Z = 0, 400 m apart along X,
// focal length 100: the ground point (200, 50, 0) is at x = 20, y = 5 on the
// left and x = -20, y = 5 on the right.
const std::string kLeft =
    "100\r\n0 0 0\r\n0 0 1000\r\nG 20 5\r\nONLY -3 4\r\n\r\nFLAT 7 7\r\n";
const std::string kRight = "100\r\n0 0 0\r\n400 0 1000\r\ng -20 5\r\nflat 7 7\r\n";

TEST(SpaceIntersectionFile, MatchesPointsAndTakesEitherOrder) {
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "right photo first" : "left photo first");
    test::TempDir dir;
    test::ScriptedHost host;
    const std::string left = dir.write("l.INT", kLeft), right = dir.write("r.INT", kRight);
    ASSERT_TRUE(RunSpaceIntersection(
        host, {swapped ? right : left, swapped ? left : right, dir.file("g.OUT")}));
    EXPECT_TRUE(host.messages.empty());
    // ONLY is on one photo and FLAT has no parallax: neither gets a line.
    const auto ground = Rows(dir.file("g.GRD"));
    ASSERT_EQ(ground.size(), 1u);
    ASSERT_EQ(ground[0].size(), 4u);
    EXPECT_EQ(ground[0][0], "G");
    EXPECT_NEAR(Value(ground[0][1]), 200, 1e-9);
    EXPECT_NEAR(Value(ground[0][2]), 50, 1e-9);
    EXPECT_NEAR(Value(ground[0][3]), 0, 1e-9);
    const std::string report = test::ReadBytes(dir.file("g.OUT"));
    EXPECT_EQ(report.find("ONLY"), std::string::npos);
    EXPECT_EQ(report.find("FLAT"), std::string::npos);
  }
}

TEST(SpaceIntersectionFile, PointAtTheCameraStationIsBad) {
  // Both exposures from one station: no air base, so the start is the station
  // itself, where the collinearity equations have no value.
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string left = dir.write("l.INT", kLeft);
  const std::string right = dir.write("r.INT", "100\r\n0 0 0\r\n0 0 1000\r\nG -20 5\r\n");
  ASSERT_TRUE(RunSpaceIntersection(host, {left, right, dir.file("g.OUT")}));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(test::ReadBytes(dir.file("g.GRD")), "");
  const std::string report = test::ReadBytes(dir.file("g.OUT"));
  EXPECT_NE(report.find("\r\n  *****  Point G is bad. Recheck your measurements.  *****\r\n"
                        "         G       0.0       0.0    1000.0    20.000"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace trv
