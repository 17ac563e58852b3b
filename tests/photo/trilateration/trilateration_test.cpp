// Photo coordinates by trilateration: points located from distances that an
// independent script computed from known photo coordinates; the report's
// layout, the points that cannot be located (circles that miss, a start on a
// fiducial, tangent circles) and every bad input.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/text/number_grammar.h"
#include "photo/trilateration/trilateration.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kData = TRIVANTA_TEST_DATA "/";

struct Located {
  double x = NAN, y = NAN;
};

// The points file: the focal length, the count of the points, then
// id -> position; the count must match the point lines.
std::map<std::string, Located> ReadPoints(const std::string& path, double& focal) {
  std::istringstream lines(test::ReadBytes(path));
  std::string line;
  std::getline(lines, line);
  std::string first;
  std::istringstream(line) >> first;
  focal = detail::ParseReal(first).value_or(NAN);
  std::getline(lines, line);
  std::size_t count = 0;
  EXPECT_TRUE(std::istringstream(line) >> count) << line;
  std::map<std::string, Located> points;
  std::size_t pointLines = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string id, x, y;
    words >> id >> x >> y;
    points[id] = {detail::ParseReal(x).value_or(NAN), detail::ParseReal(y).value_or(NAN)};
    ++pointLines;
  }
  EXPECT_EQ(count, pointLines) << path;
  return points;
}

// file -> id -> the position the independent script expects.
std::map<std::string, std::map<std::string, Located>> ReadTruth() {
  std::map<std::string, std::map<std::string, Located>> truth;
  std::ifstream in(kData + "trilateration_recovery.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file, id;
    Located p;
    fields >> file >> id >> p.x >> p.y;
    truth[file][id] = p;
  }
  return truth;
}

TEST(Trilateration, RecoversPointsFromIndependentlyComputedDistances) {
  const auto truth = ReadTruth();
  ASSERT_EQ(truth.size(), 3u);
  for (const auto& [file, expected] : truth) {
    SCOPED_TRACE(file);
    test::TempDir dir;
    test::ScriptedHost host;
    const std::string data = dir.write(file, test::ReadBytes(kData + file));
    ASSERT_TRUE(RunTrilateration(host, {data, {}}));
    EXPECT_TRUE(host.messages.empty());
    double focal = 0;
    const auto located = ReadPoints(dir.file(file.substr(0, file.size() - 4) + ".PTS"), focal);
    EXPECT_EQ(focal, 152.346);
    ASSERT_EQ(located.size(), expected.size());
    for (const auto& [id, p] : expected) {
      SCOPED_TRACE(id);
      ASSERT_EQ(located.count(id), 1u);
      EXPECT_NEAR(located.at(id).x, p.x, 1e-6);
      EXPECT_NEAR(located.at(id).y, p.y, 1e-6);
    }
  }
}

// A point measured from two fiducials only sits on both circles: two
// residuals, each 0. Gap points list one residual per measured distance.
TEST(Trilateration, ListsOneResidualPerMeasuredDistance) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = dir.write(
      "sparse.dat", test::ReadBytes(kData + "trilateration_sparse.dat"));
  ASSERT_TRUE(RunTrilateration(host, {data, {}}));
  std::istringstream report(test::ReadBytes(dir.file("sparse.OUT")));
  int rows = 0;
  for (std::string line; std::getline(report, line);) {
    std::istringstream words(line);
    std::string id;
    words >> id;
    if (id.rfind("TWO", 0) != 0 && id.rfind("GAP", 0) != 0) continue;
    ++rows;
    const auto bar = line.find(" |");
    ASSERT_NE(bar, std::string::npos) << line;
    std::istringstream residuals(line.substr(bar + 2));
    std::vector<std::string> v;
    for (std::string r; residuals >> r;) v.push_back(r);
    if (id.rfind("TWO", 0) == 0) {
      EXPECT_EQ(v, (std::vector<std::string>{"0.0000", "0.0000"})) << line;
    } else {
      EXPECT_EQ(v.size(), 5u) << line;
    }
  }
  EXPECT_EQ(rows, 10);
}

// Fiducials on the corners of a square of side 200. A at (-40, -20): 100 from
// F1 (a 60-80-100 triangle), sqrt(26000), sqrt(34000) and sqrt(18000) from the
// others; from F1 and F2 the first meeting lies below the photo, so the
// other is taken. B's circles (10 and 10, 200 apart) miss. T touches the
// line F1-F2 (100 + 100 = 200): one place, but not fixed by two distances
// along one line, so no solution.
const std::string kSquare =
    "Square photo\r\n"
    "152.5 4\r\n"
    "F1 -100 -100\r\n"
    "f2 100 -100\r\n"
    "F3 100 100\r\n"
    "F4 -100 100\r\n"
    "\r\n"
    "a 100 161.245154965971 184.390889145858 134.164078649987\r\n"
    "b 10 10\r\n"
    "T 100 100\r\n";

TEST(Trilateration, WritesTheReportAndPointsFile) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = dir.write("square.dat", kSquare);
  ASSERT_TRUE(RunTrilateration(host, {data, {}}));
  EXPECT_TRUE(host.messages.empty());
  const std::string rule(71, '-');
  EXPECT_EQ(test::ReadBytes(dir.file("square.OUT")),
            "                    Photo Coordinates by Distance Measurement\r\n"
            "                    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
            "\r\n"
            "Square photo\r\n"
            "\r\n"
            "Fiducial Points\r\n"
            "===============\r\n"
            "\r\n"
            "  Fiducial      X         Y\r\n"
            "=========================================\r\n"
            "      F1    -100.000  -100.000\r\n"
            "      F2     100.000  -100.000\r\n"
            "      F3     100.000   100.000\r\n"
            "      F4    -100.000   100.000\r\n"
            "\r\n"
            "Photo coordinates\r\n"
            "=================\r\n"
            "\r\n"
            " Point      X         Y    |                 Distance Residuals\r\n" +
                rule + "\r\n"
            "     A  -40.0000  -20.0000 |   0.0000   0.0000   0.0000   0.0000\r\n"
            "No Solution for Point B\r\n"
            "No Solution for Point T\r\n");
  double focal = 0;
  const auto points = ReadPoints(dir.file("square.PTS"), focal);
  EXPECT_EQ(focal, 152.5);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points.at("A").x, -40, 1e-9);
  EXPECT_NEAR(points.at("A").y, -20, 1e-9);
}

// Q: 100 from SW and NW, 250 from W. SW and W (100 apart) cannot both hold
// (250 > 100 + 100); SW and NW touch exactly at W, so the start falls on the
// fiducial W itself, whose direction is undefined there. The run goes on.
TEST(Trilateration, AStartOnAFiducialEndsThatPointOnly) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = dir.write("edge.dat",
                                     "Start on a fiducial\r\n"
                                     "150 5\r\n"
                                     "SW -100 -100\r\n"
                                     "W -100 0\r\n"
                                     "NW -100 100\r\n"
                                     "NE 100 100\r\n"
                                     "SE 100 -100\r\n"
                                     "Q 100 250 100\r\n"
                                     "R 100 0 0 0 100\r\n");
  ASSERT_TRUE(RunTrilateration(host, {data, {}}));
  const std::string report = test::ReadBytes(dir.file("edge.OUT"));
  EXPECT_NE(report.find("\r\nNo Solution for Point Q: its position fell on fiducial W\r\n"),
            std::string::npos);
  // R: 100 from SW and SE (200 apart) touches at (0, -100).
  EXPECT_NE(report.find("\r\nNo Solution for Point R\r\n"), std::string::npos);
  double focal = 0;
  EXPECT_TRUE(ReadPoints(dir.file("edge.PTS"), focal).empty());
}

// Distances that fit no point (7 from F2 and 13 from F3, 200 apart): the
// least squares wander without settling; the point is given up after the
// pass limit instead of looping for ever.
TEST(Trilateration, DistancesThatFitNoPointDoNotLoopForEver) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = dir.write(
      "wild.dat", kSquare.substr(0, kSquare.find("a 100")) + "G 238 7 13 154\r\nA 100\r\n");
  ASSERT_TRUE(RunTrilateration(host, {data, {}}));
  const std::string report = test::ReadBytes(dir.file("wild.OUT"));
  EXPECT_NE(report.find("\r\nNo Solution for Point G: the refinement did not settle in 50 "
                        "passes\r\nNo Solution for Point A\r\n"),
            std::string::npos);
}

TEST(Trilateration, WarnsAboutMoreDistancesThanFiducials) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = dir.write(
      "extra.dat", "Square photo\r\n152.5 4\r\nF1 -100 -100\r\nf2 100 -100\r\nF3 100 100\r\n"
                   "F4 -100 100\r\n"
                   "A 100 161.245154965971 184.390889145858 134.164078649987 55 x\r\n");
  ASSERT_TRUE(RunTrilateration(host, {data, {}}));
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Warning: More distance measurements than existing number "
                                     "of control for point A\nOnly first 4 used to solve "
                                     "point's location."});
  double focal = 0;
  const auto points = ReadPoints(dir.file("extra.PTS"), focal);
  ASSERT_EQ(points.count("A"), 1u);
  EXPECT_NEAR(points.at("A").x, -40, 1e-9);
}

TEST(Trilateration, RefusesBadInputWithAClearMessage) {
  const std::string head = "Title\r\n150 2\r\nF1 -100 0\r\nF2 100 0\r\n";
  struct Case {
    const char* label;
    std::string data;
    std::string message;  // the last message shown
  };
  const Case cases[] = {
      {"focal length not a number", "Title\r\nf 2\r\n", "Error in reading focal length of camera."},
      {"focal length of 0", "Title\r\n0 2\r\n", "Error in reading focal length of camera."},
      {"no count", "Title\r\n150\r\n", "Error in reading number of fiducial coordiantes."},
      {"negative count", "Title\r\n150 -2\r\n", "Error in reading number of fiducial coordiantes."},
      {"one fiducial", "Title\r\n150 1\r\nF1 0 0\r\n",
       "At least two fiducials are needed to locate points by distances."},
      {"bad fiducial", "Title\r\n150 2\r\nF1 0 0\r\nF2 1 y\r\n",
       "Error in reading 2 line in fiducial coordinates."},
      {"missing fiducial", "Title\r\n150 3\r\nF1 0 0\r\nF2 1 0\r\n",
       "Error in reading 3 line in fiducial coordinates."},
      {"bad distance", head + "p 100 1OO\r\n", "Error in reading distance 2 of point P."},
      {"negative distance", head + "p 100 -100\r\n",
       "Line 5: the distance 2 of point P must be a number from 0 to 1E12."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    test::ScriptedHost host;
    EXPECT_FALSE(RunTrilateration(host, {dir.write("bad.dat", c.data), {}}));
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(test::LastReadStop(host.messages).message, c.message);
  }
}

// The whole file is read first: a bad value stops the run at its line, and
// the files of an earlier run stay as they were.
TEST(Trilateration, StopsAtABadLineWritingNothing) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string earlier = dir.write("stop.OUT", "an earlier report\r\n");
  const std::string data =
      dir.write("stop.dat", kSquare.substr(0, kSquare.find("b 10")) + "C 100 x\r\nD 1 1\r\n");
  EXPECT_FALSE(RunTrilateration(host, {data, {}}));
  EXPECT_EQ(test::ReadBytes(earlier), "an earlier report\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("stop.PTS")));
  EXPECT_GT(test::LastReadStop(host.messages).line, 0);
}

TEST(Trilateration, NeverWritesOverItsObservationFile) {
  for (const char* name : {"obs.PTS", "obs.OUT"}) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    test::ScriptedHost host;
    const std::string data = dir.write(name, kSquare);
    EXPECT_FALSE(RunTrilateration(host, {data, {}}));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("would replace the data file"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(data), kSquare);
  }
  // A report named by the user: the points file goes beside it.
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = dir.write("obs.dat", kSquare);
  ASSERT_TRUE(RunTrilateration(host, {data, dir.file("result.txt")}));
  EXPECT_FALSE(test::ReadBytes(dir.file("result.OUT")).empty());
  EXPECT_FALSE(test::ReadBytes(dir.file("result.PTS")).empty());
}

}  // namespace
}  // namespace trv
