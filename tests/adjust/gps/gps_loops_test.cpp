// GPS loop misclosures: the signed sums around loops against hand sums, the
// loops that cannot be summed, and the messages of bad vector files.

#include "adjust/gps/gps_loops.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

std::string Tail(const std::string& text, const std::string& from) {
  const auto at = text.find(from);
  return at == std::string::npos ? std::string() : text.substr(at);
}

// Sums by hand of examples/gps-loops.dat: A->B, B->C, C->A, C->B (the second
// observed backwards) and A->B again.
TEST(GpsLoops, ExampleLoopsAgreeWithHandSums) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name = dir.write("loops.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/gps-loops.dat"));
  ASSERT_TRUE(CheckGpsLoops(name, host));
  EXPECT_EQ(name, dir.file("loops.OUT"));
  // Only the loop "1 x 3" has a field that is not a whole number.
  ASSERT_EQ(host.messages.size(), 1u);
  const std::string report = test::ReadBytes(name);
  EXPECT_EQ(report.substr(0, 153),
            std::string(49, '*') + "\r\n***********   GPS LOOP MISCLOSURES   ************\r\n" +
                std::string(49, '*') + "\r\n");
  EXPECT_NE(report.find("  Obs      From        To         dX             dY             dZ\r\n" +
                        std::string(70, '=') + "\r\n" +
                        "  1           A         B        100.000        200.000        -50.000\r\n"),
            std::string::npos);
  EXPECT_EQ(Tail(report, "LOOP MISCLOSURE CHECKS"),
            "LOOP MISCLOSURE CHECKS\r\n" + std::string(22, '=') + "\r\n" +
                "      Loop              Misclosure\r\n"
                "      Distance      dx      dy      dz   ppm    Loop\r\n" +
                std::string(73, '=') + "\r\n" +
                // around the triangle, all three forward
                "       521.268   0.010  -0.010   0.010  33.2   1   2   3\r\n"
                // the second leg observed C->B counts backwards
                "       521.279   0.000  -0.030   0.010  60.7   1   4   3\r\n"
                // a repeated baseline: the difference of its two observations
                "       458.258  -0.020   0.010   0.000  48.8   1   5\r\n"
                // B->C and C->B: their sum
                "       198.011   0.010   0.020   0.000 112.9   2   4\r\n"
                // one vector, compared with nothing: ppm fills its 6 columns
                // and keeps one blank before it
                "       229.129 100.000 200.000 -50.000 1000000.0   1\r\n"
                "Invalid Loop: 1 9 3\r\n"
                "Invalid Loop: 1 x 3\r\n"
                "Invalid Loop: 1 2\r\n");
}

// Positions of 1000 and more fill their 4 columns: each keeps one blank
// before it. By hand: the same 3-4-0 vector observed twice, length 10, no
// misclosure.
TEST(GpsLoops, PositionsBeyond999StayApart) {
  std::string data = "1001\r\n";
  for (int k = 1; k <= 1001; ++k) data += std::to_string(k) + " A B 3.000 4.000 0.000\r\n";
  data += "1000 1001\r\n";
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name = dir.write("many.dat", data);
  ASSERT_TRUE(CheckGpsLoops(name, host));
  EXPECT_NE(test::ReadBytes(name).find(
                "\r\n        10.000   0.000   0.000   0.000   0.0 1000 1001\r\n"),
            std::string::npos);
}

// A vector named twice in one loop is walked forth and back and would close
// exactly: such a loop is invalid. The same triangle started at its second
// vector sums as 1 2 3 does (hand sums above).
TEST(GpsLoops, AVectorRepeatedInALoopMakesItInvalid) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name = dir.write("r.dat",
                               "3\r\n1 A B 100.000 200.000 -50.000\r\n"
                               "2 B C 50.010 -80.000 30.000\r\n3 C A -150.000 -120.010 20.010\r\n"
                               "2 3 1\r\n1 1\r\n1 2 3 1\r\n2 3 2\r\n");
  ASSERT_TRUE(CheckGpsLoops(name, host));
  EXPECT_TRUE(host.messages.empty());
  const std::string report = test::ReadBytes(name);
  EXPECT_EQ(report.substr(report.find(std::string(73, '=')) + 75),
            "       521.268   0.010  -0.010   0.010  33.2   2   3   1\r\n"
            "Invalid Loop: 1 1\r\n"
            "Invalid Loop: 1 2 3 1\r\n"
            "Invalid Loop: 2 3 2\r\n");
}

TEST(GpsLoops, VectorsWithoutLoopsGiveTheEmptyTable) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name = dir.write("v.dat", "1\r\n1 A B 1.5 2.5 3.5\r\n\r\n");
  ASSERT_TRUE(CheckGpsLoops(name, host));
  EXPECT_TRUE(host.messages.empty());
  const std::string report = test::ReadBytes(name);
  EXPECT_EQ(report.substr(report.size() - 75), std::string(73, '=') + "\r\n");
}

TEST(GpsLoops, BadVectorFilesStopWithTheirMessage) {
  struct Case {
    const char* label;
    std::string data;
    const char* message;
    int line;  // of the file, where reading stopped
  } cases[] = {
      {"count not a number", "x\r\n", "Error in reading from file.", 1},
      {"negative count", "-2\r\n", "Error in reading from file.", 1},
      {"line number", "2\r\n1 A B 1 1 1\r\nq A B 1 1 1\r\n", "Error in reading line number in line 2",
       3},
      {"from station", "1\r\n1\r\n", "Error in reading occupied station in line 1", 2},
      {"to station", "1\r\n1 A\r\n", "Error in reading sighted station in line 1", 2},
      {"dX", "1\r\n1 A B\r\n", "Error in reading DX in line 1", 2},
      {"dY", "1\r\n1 A B 1 y 1\r\n", "Error in reading DY in line 1", 2},
      {"dZ", "2\r\n1 A B 1 1 1\r\n2 B C 1 1\r\n", "Error in reading DZ in line 2", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    test::ScriptedHost host;
    std::string name = dir.write("bad.dat", c.data);
    EXPECT_FALSE(CheckGpsLoops(name, host));
    const test::ReadStop stop = test::LastReadStop(host.messages);
    EXPECT_EQ(stop.message, c.message);
    EXPECT_EQ(stop.line, c.line);
    EXPECT_EQ(name, dir.file("bad.OUT"));
  }
}

}  // namespace
}  // namespace trv
