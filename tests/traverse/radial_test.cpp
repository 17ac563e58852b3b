// Radial survey reductions. Expected numbers come from
// tests/data/traverse/radial_check.py, a separate evaluation of the formulas,
// which also wrote the report and points fixtures.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/io/text_file.h"
#include "core/text/reader.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"
#include "traverse/field/radial_run.h"
#include "traverse/field/vertical_angle.h"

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

RadialOptions WithElevations() {
  RadialOptions o;
  o.elevations = true;
  return o;
}

TEST(VerticalAngle, ZenithAndVerticalReadingsOnBothFaces) {
  const struct {
    const char* label;
    double reading, vertical;  // degrees
  } cases[] = {
      {"zenith 90 is level", 90, 0},          {"zenith 88 rises 2", 88, 2},
      {"vertical +5 unchanged", 5, 5},        {"vertical -3.5 unchanged", -3.5, -3.5},
      {"zenith 270 level, face two", 270, 0}, {"zenith 265, face two", 265, -5},
      {"45 is not a zenith angle", 45, 45},   {"negative face two mirrored", -275, -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NEAR(VerticalAngleFromReading(c.reading * kDeg), c.vertical * kDeg, 1e-12);
  }
}

TEST(RadialReduction, IndependentCases) {
  const struct {
    const char* label;
    RadialOptions options;
    RadialSetup setup;
    RadialShot shot;
    double x, y, z;
  } cases[] = {
      {"zenith 88, metres, curvature and refraction",
       {false, true, true, false, 0},
       {"S", 5000, 5000, 30 * kDeg, 100, 1.6},
       {"P", 250, 100 * kDeg, 88 * kDeg, 2.0, ""},
       5191.3944474, 4839.4009898, 108.3290929},
      {"backsight 350 through north to azimuth 10",
       {},
       {"S", 1000, 1000, 350 * kDeg, 0, 0},
       {"P", 100, 20 * kDeg, 0, 0, ""},
       1017.3648178, 1098.4807753, 0},
      {"feet: 1000 adds 0.0206",
       {true, true, true, false, 0},
       {"S", 0, 0, 0, 50, 5},
       {"P", 1000, 0, 90 * kDeg, 5, ""},
       0, 1000, 50.0206},
      {"metres: 1000 adds 0.0675",
       {false, true, true, false, 0},
       {"S", 0, 0, 0, 50, 5},
       {"P", 1000, 0, 270 * kDeg, 5, ""},
       0, 1000, 50.0675},
      {"without elevations the reading is ignored",
       {},
       {"S", 0, 0, 90 * kDeg, 0, 0},
       {"P", 10, 0, 30 * kDeg, 0, ""},
       10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const RadialPoint p = ReduceRadialShot(c.setup, c.shot, c.options);
    EXPECT_NEAR(p.x, c.x, 1e-6);
    EXPECT_NEAR(p.y, c.y, 1e-6);
    EXPECT_NEAR(p.z, c.z, 1e-6);
  }
}

TEST(RadialRun, ReportAndPointsMatchTheIndependentFixtures) {
  TempDir dir;
  ScriptedHost host;
  const std::string data = dir.write("radial.dat", ReadBytes(kData + "/radial.dat"));
  RadialOptions options = WithElevations();
  options.curvatureRefraction = true;
  const RadialRun run = RunRadial(host, data, options);
  EXPECT_TRUE(host.messages.empty()) << host.messages[0];
  EXPECT_TRUE(run.showReport);
  EXPECT_TRUE(run.complete);  // the trailing blank line is no record
  EXPECT_EQ(run.points, 5);
  EXPECT_EQ(ReadBytes(run.reportPath), ReadBytes(kData + "/radial.OUT.expected"));
  EXPECT_EQ(ReadBytes(run.pointsPath), ReadBytes(kData + "/radial.PTS.expected"));
  ASSERT_EQ(run.stations.size(), 6u);
  EXPECT_EQ(run.stations[0].name, "STA1");
  EXPECT_EQ(run.stations[5].name, "P5");
}

TEST(RadialRun, PointsFileReadsBackThroughTheDataReader) {
  TempDir dir;
  ScriptedHost host;
  // Coordinates past a thousand: grouped digits would split into two fields;
  // a Y wider than its column of 10 must not run into the X.
  const std::string data =
      dir.write("big.dat", "big\nA 1234567.25 17654321.5 0 0 0\nB 10 90 0 0\nC 2000 180 0 0\n");
  const RadialRun run = RunRadial(host, data, {});
  ASSERT_TRUE(run.showReport);
  const std::vector<std::string> lines = Lines(ReadBytes(run.pointsPath));
  ASSERT_EQ(lines.size(), 2u);
  const double expected[2][2] = {{1234577.25, 17654321.5}, {1234567.25, 17652321.5}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(lines[i]);
    Reader reader(host);
    std::string text = lines[i];
    reader.CurrentLine = text;
    EXPECT_EQ(reader.NextToken(text), i == 0 ? "B" : "C");
    EXPECT_NEAR(reader.ReadDouble(text).value_or(0), expected[i][0], 0.05 + 1e-6);
    EXPECT_NEAR(reader.ReadDouble(text).value_or(0), expected[i][1], 0.05 + 1e-6);
    EXPECT_EQ(WordCount(text), 0);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST(RadialRun, ScriptHoldsPlainNumbersAndEveryPoint) {
  TempDir dir;
  ScriptedHost host;
  const std::string data =
      dir.write("s.dat", "s\nST 1500 2000 0 0 0 100 1.5\nQ 100 90 0 0 90 0 0 1.5 kerb\n");
  RadialOptions options = WithElevations();
  options.script = true;
  options.scale = 500;
  const RadialRun run = RunRadial(host, data, options);
  ASSERT_TRUE(run.showReport);
  const std::vector<std::string> expected = {
      "SetVar PDMODE 3", "UCSICON OFF", "BLIPMODE OFF", "Layer M ID COLOR YELLOW", "", "",
      "Layer M ELEV COLOR RED", "", "", "SETVAR PDSIZE", "50",
      "Layer S 0", "", "POINT 1500.0,2000.0", "Layer S ID", "", "TEXT 1500.0,2000.0", "100.0", "",
      "ST", "Layer S Elev", "", "TEXT 1500.0,2000.0", "100.0", "", "100.0",
      "Layer S 0", "", "POINT 1600.0,2000.0", "Layer S ID", "", "TEXT 1600.0,2000.0", "100.0", "",
      "Q", "Layer S Elev", "", "TEXT 1600.0,2000.0", "100.0", "", "100.0"};
  EXPECT_EQ(Lines(ReadBytes(run.scriptPath)), expected);
}

TEST(RadialRun, WithoutElevationsTheColumnsNarrow) {
  TempDir dir;
  ScriptedHost host;
  const RadialRun run =
      RunRadial(host, dir.write("n.dat", "n\nST 0 0 0 0 0\nQ 10 0 0 0 iron pin\n"), {});
  ASSERT_TRUE(run.showReport);
  const auto lines = Lines(ReadBytes(run.reportPath));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "     Point         X            Y     Description");
  EXPECT_EQ(lines[lines.size() - 2], std::string(55, '='));
  EXPECT_EQ(lines.back(), "         Q          0.0         10.0  iron pin");
  EXPECT_EQ(Lines(ReadBytes(run.pointsPath)),
            std::vector<std::string>{"         Q          0.0      10.0"});
}

// The whole file is read before anything is written: a bad third point
// names its line, and no row of the points before it is kept.
TEST(RadialRun, ABadThirdPointStopsTheRunAtItsLineWritingNothing) {
  const struct {
    const char* label;
    const char* line;
    const char* message;
  } cases[] = {
      {"distance", "P3 1O0 10 0 0 90 0 0 1.5", "Error in reading distance in point P3"},
      {"horizontal angle", "P3 100 x 0 0 90 0 0 1.5", "Error in reading hor. angle in point P3"},
      {"vertical angle", "P3 100 10 0 0", "Error in reading V/Z angle in point P3"},
      {"reflector height", "P3 100 10 0 0 90 0 0", "Error in reading hr in point P3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    ScriptedHost host;
    const std::string text = std::string("t\nST 0 0 0 0 0 10 1.5\nP1 10 0 0 0 90 0 0 1.5\n") +
                             "P2 10 90 0 0 90 0 0 1.5\n" + c.line + "\nP4 10 0 0 0 90 0 0 1.5\n";
    const RadialRun run = RunRadial(host, dir.write("t.dat", text), WithElevations());
    const test::ReadStop stop = test::LastReadStop(host.messages);
    EXPECT_EQ(stop.message, c.message);
    EXPECT_EQ(stop.line, 5);
    EXPECT_FALSE(run.showReport);
    EXPECT_FALSE(run.complete);
    EXPECT_EQ(run.points, 0);
    EXPECT_FALSE(FileExists(run.pointsPath));
    EXPECT_FALSE(FileExists(run.reportPath));
  }
}

TEST(RadialRun, SetupFailuresStopBeforeAnyPoint) {
  const struct {
    const char* label;
    const char* text;
    size_t messages;
    const char* last;
  } cases[] = {
      {"no setup line", "title only\n", 1, "Error in reading setup line"},
      {"blank setup line", "title\n\nP 1 0 0 0\n", 1, "Error in reading setup line"},
      {"bad X: the read error and the line", "title\nST 1x0 0 0 0 0\n", 2,
       "Reading stopped at line 2 of the data file."},
      {"missing hi: the read error, the set-up's message and the line",
       "title\nST 0 0 0 0 0 10\n", 3, "Reading stopped at line 2 of the data file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    ScriptedHost host;
    const RadialRun run = RunRadial(host, dir.write("t.dat", c.text), WithElevations());
    EXPECT_FALSE(run.showReport);
    ASSERT_EQ(host.messages.size(), c.messages);
    if (c.last) {
      EXPECT_EQ(host.messages.back(), c.last);
    }
  }
}

TEST(RadialRun, NoOutputReplacesTheDataFile) {
  for (const char* name : {"notes.PTS", "notes.SCR", "notes.OUT"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    ScriptedHost host;
    const std::string text = "t\nST 0 0 0 0 0\nQ 10 0 0 0\n";
    const std::string data = dir.write(name, text);
    RadialOptions options;
    options.script = true;
    options.scale = 100;
    const RadialRun run = RunRadial(host, data, options);
    EXPECT_FALSE(run.showReport);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(ReadBytes(data), text);
  }
}

TEST(RadialRun, EveryPointIsListedAndThePlotKeepsTheLast) {
  std::string text = "many\nST 0 0 0 0 0\n";
  for (int i = 1; i <= 250; ++i) text += "P" + std::to_string(i) + " " + std::to_string(i) + " 45 0 0\n";
  TempDir dir;
  ScriptedHost host;
  const RadialRun run = RunRadial(host, dir.write("m.dat", text), {});
  ASSERT_TRUE(run.complete);
  EXPECT_EQ(Lines(ReadBytes(run.pointsPath)).size(), 250u);
  EXPECT_EQ(run.stations.size(), 251u);
  EXPECT_EQ(run.stations.back().name, "P250");
}

}  // namespace
}  // namespace trv
