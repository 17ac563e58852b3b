// The differential leveling adjustment against an independent solution, its
// report, and the messages of bad networks.

#include "adjust/leveling/leveling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "adjust/lsq_adjustment.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

struct LevelExpectation {
  bool useDistances;
  double s0;
  double elevation[4], elevationSd[4];  // TP1, TP2, BR_N, BR_S
  double residual1, sd1;                // observation 2, TP1 -> TP2
};

// python3 tests/data/adjust/independent_leveling.py examples/leveling.dat distances|sigmas
const LevelExpectation kExample[] = {
    {true,
     0.002790884,
     {127.118036, 122.908348, 119.876109, 120.236395},
     {0.001797, 0.001772, 0.001401, 0.001431},
     -0.000687,
     0.00195011},
    {false,
     0.003949539,
     {127.117827, 122.908099, 119.875814, 120.236716},
     {0.002544, 0.002016, 0.001359, 0.001401},
     -0.000728,
     0.002563},
};

TEST(Leveling, ExampleMatchesIndependentSolutionForBothWeightings) {
  for (const LevelExpectation& e : kExample) {
    SCOPED_TRACE(e.useDistances ? "distances" : "sigmas");
    test::TempDir dir;
    test::ScriptedHost host;
    LevelNetwork net;
    LevelSolution sol;
    const std::string data =
        dir.write("level.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/leveling.dat"));
    ASSERT_TRUE(ReadLevelFile(data, e.useDistances, host, net));
    ASSERT_TRUE(AdjustLeveling(net, host, sol));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_NEAR(std::sqrt(sol.referenceVariance), e.s0, 1e-9);
    ASSERT_EQ(net.unknownCount(), 4);  // br_n and BR_N are one station
    const char* names[] = {"TP1", "TP2", "BR_N", "BR_S"};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(net.stations.name(3 + k), names[k]);
      EXPECT_NEAR(net.elevations[2 + k], e.elevation[k], 1e-6);
      EXPECT_NEAR(sol.elevationSds[k], e.elevationSd[k], 1e-6);
    }
    EXPECT_NEAR(sol.residuals[1], e.residual1, 1e-6);
    EXPECT_NEAR(sol.differenceSds[1], e.sd1, 1e-6);
  }
}

// Numbers checked against independent_leveling.py ... distances (see above).
TEST(Leveling, ExampleReportIsByteExact) {
  test::TempDir dir;
  test::ScriptedHost host;
  host.answers = {Answer::Yes};
  std::string name = dir.write("leveling.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/leveling.dat"));
  ASSERT_TRUE(RunLsqAdjustment(host, name, false));
  EXPECT_EQ(host.log, std::vector<std::string>{"ask: Using distances for weighting?"});
  EXPECT_EQ(name, dir.file("leveling.OUT"));
  EXPECT_EQ(test::ReadBytes(name), test::ReadBytes(TRIVANTA_TEST_DATA "/leveling.OUT"));
}

// Weighted by standard deviations (one line without, so 1.0), elevations
// with 3 decimals and differences with 2. Every number checked once against
// python3 tests/data/adjust/independent_reports.py leveling sigma-leveling.dat
// (numpy): S0 = 0.118580495.
TEST(Leveling, SigmaWeightedReportIsByteExact) {
  test::TempDir dir;
  test::ScriptedHost host;
  host.answers = {Answer::No};
  std::string name =
      dir.write("sigma-leveling.dat", test::ReadBytes(TRIVANTA_TEST_DATA "/sigma-leveling.dat"));
  ASSERT_TRUE(RunLsqAdjustment(host, name, false));
  EXPECT_EQ(host.log, std::vector<std::string>{"ask: Using distances for weighting?"});
  EXPECT_EQ(test::ReadBytes(name), test::ReadBytes(TRIVANTA_TEST_DATA "/sigma-leveling.OUT"));
}

// Two benchmarks 10.000 apart observed directly, and one unknown station
// between them: an equal-weight hand computation. Observations (no fourth
// value, so weight 1): A->P 4.000, P->B 6.010, A->B 9.990.
// H_P minimises (H_P - 104)^2 + (110 - H_P - 6.01)^2: H_P = (104 + 103.99)/2
// = 103.995; residuals -0.005, -0.005, and the fixed A->B misses by -0.010:
// S0^2 = (2 * 0.005^2 + 0.010^2) / (3 - 1) = 0.000075.
TEST(Leveling, BenchmarkToBenchmarkLineCountsOnlyInS0) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data =
      dir.write("l.dat", "t\n2 3 3\nA 100.000\nB 110.000\nA P 4.000\nP B 6.010\nA B 9.990\n");
  LevelNetwork net;
  LevelSolution sol;
  ASSERT_TRUE(ReadLevelFile(data, false, host, net));
  ASSERT_TRUE(AdjustLeveling(net, host, sol));
  EXPECT_NEAR(net.elevations[2], 103.995, 1e-12);
  EXPECT_NEAR(sol.referenceVariance, 0.000075, 1e-15);
  EXPECT_NEAR(sol.residuals[2], 0.010, 1e-12);  // adjusted minus observed
  EXPECT_EQ(sol.differenceSds[2], 0.0);
  // Q_PP = 1/2: S = sqrt(0.000075 / 2).
  EXPECT_NEAR(sol.elevationSds[0], std::sqrt(0.0000375), 1e-15);
}

struct BadLevelFile {
  const char* what;
  const char* data;
  std::vector<std::string> messages;  // after the weighting question
  bool listed = false;                // failed after the listing was written
};

TEST(Leveling, BadNetworksGiveTheirMessagesAndNoReport) {
  const BadLevelFile cases[] = {
      {"a misspelled name makes one station too many",
       "t\n1 3 3\nBM1 10.00\nBM1 P1 1.00\nP1 P2 1.00\nP2 BM1X -2.00\n",
       {"Observation 3 names station BM1X, one more than the 2 unknown stations of the counts "
        "line."}},
      {"zero line length",
       "t\n1 2 2\nBM1 10.00\nBM1 P1 1.00 0\nP1 BM1 -1.00 0.5\n",
       {"The line length of observation 1 must be greater than zero."}},
      {"negative line length",
       "t\n1 2 2\nBM1 10.00\nBM1 P1 1.00 1\nP1 BM1 -1.00 -2\n",
       {"The line length of observation 2 must be greater than zero."}},
      {"stations not tied to a benchmark",
       "t\n1 3 3\nBM1 10.00\nBM1 BM1 0.00\nP1 P2 1.00\nP2 P1 -1.01\n",
       {"Station P1 is not tied to any benchmark by the observations. Its elevation cannot be "
        "determined."},
       true},
      {"name missing", "t\n1 2 2\nBM1 10.00\nBM1 P1 1.00\n\n", {"Error in reading file."}},
      {"bad count",
       "t\n1 two 2\n",
       {"Integer expected in read\r\rProcessing Line : \r1 two 2\r   ^"}},
      {"negative count", "t\n1 0 2\n", {"Error in reading file."}},
      {"too few observations",
       "t\n1 3 1\nBM1 10.00\nP1 P2 1.00\n",
       {"Sorry:  Insufficient observations to solve problem."},
       true},
      {"no redundancy",
       "t\n1 2 1\nBM1 10.00\nBM1 P1 1.00\n",
       {"Error in generating output file."},
       true},
      {"fourth value not a number",
       "t\n1 2 2\nBM1 10.00\nBM1 P1 1.00 x\nP1 BM1 -1.00 0.5\n",
       {"Double expected in read\r\rProcessing Line : \rBM1 P1 1.00 x\r             ^"}},
      {"missing file", nullptr, {"Error in reading file."}},
  };
  for (const BadLevelFile& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::ScriptedHost host;
    host.answers = {Answer::Yes};
    const std::string earlier = dir.write("l.OUT", "an earlier report\r\n");
    std::string name = c.data ? dir.write("l.dat", c.data) : dir.file("l.dat");
    const std::string given = name;
    EXPECT_FALSE(RunLsqAdjustment(host, name, false));
    EXPECT_EQ(name, given);
    EXPECT_EQ(test::WithoutStop(host.messages), c.messages);
    // A file that does not read says where reading stopped.
    if (!c.listed && c.data) {
      EXPECT_GT(test::LastReadStop(host.messages).line, 0);
    }
    if (!c.listed) {
      EXPECT_EQ(test::ReadBytes(earlier), "an earlier report\r\n");
    }
  }
}

}  // namespace
}  // namespace trv
