// Stadia reductions. Expected numbers: hand evaluations of the stadia
// formulas (below, each with its working) and tests/data/traverse/
// stadia_check.py, which also wrote the report and points fixtures.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"
#include "traverse/field/stadia_run.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::ScriptedHost;
using test::TempDir;

const std::string kData = TRIVANTA_TEST_DATA;
constexpr double kDeg = std::numbers::pi / 180;

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(StadiaReduction, HorizontalAndInclinedSights) {
  const StadiaSetup setup{"S", 1000, 1000, 45 * kDeg, 100, 1.5};
  const struct {
    const char* label;
    double k, c, interval, rod, reading;  // reading in degrees
    double distance, rise, x, y, elevation;
  } cases[] = {
      // D = 100 * 1.234 * cos^2(5.5), V = 100 * 1.234 * sin(5.5) cos(5.5)
      {"zenith 84 30, no constant", 100, 0, 1.234, 1.5, 84.5, 122.2663972, 11.7729150,
       1086.4554006, 1086.4554006, 111.7729150},
      // D = 200 cos^2(-5) + cos(-5), V = 200 sin(-5) cos(-5) + sin(-5)
      {"zenith 95 with constant 1", 100, 1, 2.00, 1.5, 95, 199.4769700, -17.4519735,
       1141.0515182, 1141.0515182, 82.5480265},
      {"level sight: 100 and H0 - r", 100, 0, 1.00, 1.5, 0, 100, 0, 1070.7106781, 1070.7106781,
       100},
      {"zenith 90 is vertical 0", 100, 0, 1.00, 1.5, 90, 100, 0, 1070.7106781, 1070.7106781,
       100},
      {"level on face two, constant 1", 100, 1, 1.00, 1.5, 270, 101, 0, 1071.4177849,
       1071.4177849, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StadiaOptions o;
    o.k = c.k;
    o.c = c.c;
    StadiaShot shot;
    shot.interval = c.interval;
    shot.rodReading = c.rod;
    shot.verticalReading = c.reading * kDeg;
    const StadiaPoint p = ReduceStadiaShot(setup, shot, o);
    EXPECT_NEAR(p.distance, c.distance, 1e-6);
    EXPECT_NEAR(p.rise, c.rise, 1e-6);
    EXPECT_NEAR(p.x, c.x, 1e-4);
    EXPECT_NEAR(p.y, c.y, 1e-4);
    EXPECT_NEAR(p.elevation, c.elevation, 1e-6);
  }
}

TEST(StadiaRun, ThreeWireReportAndPointsMatchTheIndependentFixtures) {
  TempDir dir;
  ScriptedHost host;
  StadiaOptions o;
  o.c = 1;
  o.threeWire = true;
  const StadiaRun run =
      RunStadia(host, dir.write("stadia.dat", ReadBytes(kData + "/stadia.dat")), o);
  EXPECT_TRUE(host.messages.empty()) << host.messages[0];
  EXPECT_TRUE(run.ok);
  EXPECT_EQ(run.shots, 4);
  EXPECT_EQ(run.accepted, 3);  // T3's halves differ by 0.07
  EXPECT_EQ(ReadBytes(run.reportPath), ReadBytes(kData + "/stadia.OUT.expected"));
  EXPECT_EQ(ReadBytes(run.pointsPath), ReadBytes(kData + "/stadia.PTS.expected"));
}

TEST(StadiaRun, ScriptLabelsEveryAcceptedShot) {
  TempDir dir;
  ScriptedHost host;
  StadiaOptions o;
  o.script = true;
  o.scale = 1000;
  const StadiaRun run =
      RunStadia(host, dir.write("s.dat", "s\nST 1200 800 0 0 0 50 1.5\nA 1.00 1.5 90 0 0 0 0 0\n"), o);
  ASSERT_TRUE(run.ok);
  const std::vector<std::string> expected = {
      "SetVar PDMODE 3", "UCSICON OFF", "BLIPMODE OFF", "Layer M ID COLOR YELLOW", "",
      "Layer M ELEV COLOR RED", "", "", "SETVAR PDSIZE", "100",
      "Layer S 0", "", "POINT 1200.0,800.0", "Layer S ID", "", "TEXT 1200.0,800.0", "200.0", "",
      "ST", "Layer S Elev", "", "TEXT 1200.0,800.0", "200.0", "", "50.0",
      "Layer S 0", "", "POINT 1300.0,800.0", "Layer S ID", "", "TEXT 1300.0,800.0", "200.0", "",
      "A", "Layer S Elev", "", "TEXT 1300.0,800.0", "200.0", "", "50.0"};
  EXPECT_EQ(Lines(ReadBytes(run.scriptPath)), expected);
}

// By hand: a level 100-ft shot due east of (3052.31, 800) at elevation
// 10,247.8 (station 10,247.8, hi 1.5, rod 1.5). The elevation fills its 8
// columns and keeps one blank before it.
TEST(StadiaRun, WideElevationsKeepTheirColumnsApart) {
  TempDir dir;
  ScriptedHost host;
  const StadiaRun run = RunStadia(
      host, dir.write("w.dat", "w\nST 3052.31 800 0 0 0 10247.8 1.5\nA 1.00 1.5 90 0 0 0 0 0\n"),
      StadiaOptions{});
  ASSERT_TRUE(run.ok);
  EXPECT_NE(ReadBytes(run.reportPath).find("\r\n         A      3,152.3        800.0 10,247.8"
                                           "         100.0 \r\n"),
            std::string::npos)
      << ReadBytes(run.reportPath);
}

TEST(StadiaRun, BadLinesStopWithTheirMessagesAndShowNoReport) {
  const struct {
    const char* label;
    const char* setup;
    const char* shot;
    const char* last;  // the last message
  } cases[] = {
      {"hi missing", "ST 0 0 0 0 0 50", "A 1 1 0 0 0 0 0 0", "Error in reading hi in setup."},
      {"elevation missing", "ST 0 0 0 0 0", "A 1 1 0 0 0 0 0 0",
       "Error in reading elevation in setup."},
      {"bad azimuth", "ST 0 0 x 50 1.5", "A 1 1 0 0 0 0 0 0", "Error in reading azimuth in setup."},
      {"rod reading missing", "ST 0 0 0 0 0 50 1.5", "A 1", "Error in rod intercept for point A"},
      {"zero interval", "ST 0 0 0 0 0 50 1.5", "A 0 1 0 0 0 0 0 0",
       "Error in rod interval for point A"},
      {"negative interval", "ST 0 0 0 0 0 50 1.5", "A -1 1 0 0 0 0 0 0",
       "Error in rod interval for point A"},
      {"vertical angle past 90", "ST 0 0 0 0 0 50 1.5", "A 1 1 0 0 0 150 0 0",
       "Reading error occured in data for point A"},
      {"depression read as zenith", "ST 0 0 0 0 0 50 1.5", "A 1 1 0 0 0 -60 0 0",
       "Reading error occured in data for point A"},
      {"angle missing", "ST 0 0 0 0 0 50 1.5", "A 1 1 0 0 0",
       "Reading error occured in data for point A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    ScriptedHost host;
    const std::string text = std::string("t\n") + c.setup + "\nOK 1 1 0 0 0 0 0 0\n" + c.shot + "\n";
    const StadiaRun run = RunStadia(host, dir.write("t.dat", text), {});
    EXPECT_FALSE(run.ok);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(test::LastReadStop(host.messages).message, c.last);
  }
}

// The whole file is read before anything is written: the points file of an
// earlier run stays as it was, and the bad line is named.
TEST(StadiaRun, ABadLineLeavesTheFilesOfAnEarlierRun) {
  TempDir dir;
  ScriptedHost host;
  const std::string earlier = dir.write("t.PTS", "an earlier run's points\r\n");
  const StadiaRun run = RunStadia(
      host, dir.write("t.dat", "t\nST 0 0 0 0 0 50 1.5\nA 1 1.5 0 0 0 0 0 0\nB 1 x\n"), {});
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(ReadBytes(earlier), "an earlier run's points\r\n");
  EXPECT_EQ(test::LastReadStop(host.messages).line, 4);
}

TEST(StadiaRun, NoOutputReplacesTheDataFile) {
  TempDir dir;
  ScriptedHost host;
  const std::string text = "t\nST 0 0 0 0 0 50 1.5\nA 1 1.5 0 0 0 0 0 0\n";
  const std::string data = dir.write("shots.PTS", text);
  const StadiaRun run = RunStadia(host, data, {});
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(ReadBytes(data), text);
}

TEST(StadiaRun, NoAcceptedShotLeavesOutTheMinimum) {
  TempDir dir;
  ScriptedHost host;
  StadiaOptions o;
  o.threeWire = true;
  const StadiaRun run = RunStadia(
      host, dir.write("t.dat", "t\nST 0 0 0 0 0 50 1.5\nA 1.5 1.0 0.45 0 0 0 0 0 0\n"), o);
  ASSERT_TRUE(run.ok);
  const auto lines = Lines(ReadBytes(run.reportPath));
  EXPECT_EQ(lines[lines.size() - 3], "Wire Readings Errors at A Readings: 1.50 1.00 0.45");
  EXPECT_EQ(lines.back(), "");
}

}  // namespace
}  // namespace trv
