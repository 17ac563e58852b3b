// The entry that runs an adjustment from its data file: the report it leaves,
// and that a failed run never offers a report, not even one from an earlier run.

#include <gtest/gtest.h>

#include <filesystem>

#include "adjust/lsq_adjustment.h"
#include "core/io/run_outputs.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

bool Contains(const std::string& report, const std::string& line) {
  return report.find("\r\n" + line + "\r\n") != std::string::npos;
}

// The fixture's numbers were checked against
// python3 tests/data/adjust/independent_lsq.py examples/horizontal-network.dat
TEST(LsqAdjustment, ExampleNetworkReportIsByteExact) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name = dir.write("horizontal-network.dat",
                               test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  int plots = 0;
  AdjustmentHooks hooks;
  hooks.showNetworkPlot = [&](const AdjustedNetwork& net) {
    ++plots;
    EXPECT_EQ(net.solution.stations.size(), 3u);
  };
  ASSERT_TRUE(RunLsqAdjustment(host, name, true, hooks));
  EXPECT_EQ(name, dir.file("horizontal-network.OUT"));
  EXPECT_EQ(plots, 1);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(test::ReadBytes(name), test::ReadBytes(TRIVANTA_TEST_DATA "/horizontal-network.OUT"));
}

// Reports whose every number was checked once against
// python3 tests/data/adjust/independent_reports.py network FILE (numpy):
//  mixed-decimals.dat: coordinates 2 decimals, distances 3, angles 0,
//    azimuths 2 in decimal minutes; standard deviations on some lines only,
//    so the others show their defaults. S0 = 0.174950262.
//  minutes-no-azimuths.dat: coordinates 3, distances 2, angles in decimal
//    minutes with 1; no azimuth section at all. S0 = 0.014583685.
TEST(LsqAdjustment, NetworkReportsWithTheirOwnDecimalsAreByteExact) {
  for (const std::string base : {"mixed-decimals", "minutes-no-azimuths"}) {
    SCOPED_TRACE(base);
    test::TempDir dir;
    test::ScriptedHost host;
    std::string name =
        dir.write(base + ".dat", test::ReadBytes(TRIVANTA_TEST_DATA "/" + base + ".dat"));
    ASSERT_TRUE(RunLsqAdjustment(host, name, true));
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(test::ReadBytes(name), test::ReadBytes(TRIVANTA_TEST_DATA "/" + base + ".OUT"));
  }
}

// The disk fills while the listing, or later the results, are written: the
// run fails with the message of that pass, and the report of an earlier run
// stays as it was, with no working file left beside it.
TEST(LsqAdjustment, AFailedWriteKeepsTheEarlierReport) {
  struct Case {
    const char* what;
    bool horizontal;
    rlim_t limit;  // listings: network 2,322 bytes, leveling 1,287
    const char* message;
  } cases[] = {
      {"network listing", true, 1000, "Error in creating output file."},
      {"network results", true, 3000, "Error in writing to output file."},
      {"leveling listing", false, 1000, "Error in writing output file."},
      {"leveling results", false, 1800, "Error in generating output file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::ScriptedHost host;
    host.answers = {Answer::Yes};
    std::string name = dir.write(
        "run.dat", test::ReadBytes(c.horizontal ? TRIVANTA_EXAMPLES "/horizontal-network.dat"
                                                : TRIVANTA_EXAMPLES "/leveling.dat"));
    const std::string earlier = dir.write("run.OUT", "an earlier report\r\n");
    bool ran = true;
    test::WithFileSizeLimit(c.limit, [&] {
      ran = RunCommitted(host, [&] { return RunLsqAdjustment(host, name, c.horizontal); });
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(test::ReadBytes(earlier), "an earlier report\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2);
  }
}

TEST(LsqAdjustment, ListingWithoutStandardDeviations) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name =
      dir.write("net.dat", test::ReadBytes(TRIVANTA_TEST_DATA "/unweighted.dat"));
  ASSERT_TRUE(RunLsqAdjustment(host, name, true));
  const std::string report = test::ReadBytes(name);
  // No "S" columns, and the shorter rules: dd + 32, ad + 62, zd + 37.
  EXPECT_TRUE(Contains(report, "  Occupied   Sighted       Distance"));
  EXPECT_TRUE(Contains(report, std::string(35, '=')));
  EXPECT_TRUE(Contains(report, "   HILLTOP       OAK      1,045.142"));
  EXPECT_TRUE(Contains(report, std::string(63, '=')));
  EXPECT_TRUE(Contains(report, "            OAK         BRIDGE          TOWER      187\xB0" "45'22.2\""));
  EXPECT_TRUE(Contains(report, std::string(38, '=')));
  EXPECT_TRUE(Contains(report, "   HILLTOP    BRIDGE       99\xB0" "25'02.7\""));
  // S0 from unweighted residuals: 0.005170998 (independent_lsq.py --unit-s0).
  EXPECT_TRUE(Contains(report, "-----Standard Deviation of Unit Weight = 0.005171-----"));
}

struct FailedRun {
  const char* what;
  const char* data;
  std::vector<std::string> messages;
};

TEST(LsqAdjustment, FailedRunOffersNoReport) {
  const FailedRun cases[] = {
      {"bad counts", "t\n2 0 0 1 x\n", {}},
      {"singular: the unknown station lies on one line only",
       "t\n2 0 0 1 2\nA 0.00 0.00\nP 100.00 0.00\nA P 100.01\nP A 100.02\n",
       {"Solution cannot be determined. Check data file for errors."}},
      {"unknown station placed on a control station",
       "t\n2 0 0 2 3\nA 0.00 0.00\nB 100.00 0.00\nP 0.00 0.00\nA P 50.00\nB P 70.00\n",
       {"Unable to compute solution. Check for error in data."}},
  };
  for (const FailedRun& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::ScriptedHost host;
    const std::string earlier = dir.write("net.OUT", "an earlier run's report\r\n");
    std::string name = dir.write("net.dat", c.data);
    const std::string given = name;
    EXPECT_FALSE(RunLsqAdjustment(host, name, true));
    EXPECT_EQ(name, given);
    if (c.messages.empty()) {
      EXPECT_EQ(test::WithoutStop(host.messages).size(), 1u);  // the reader's own message
      EXPECT_EQ(test::LastReadStop(host.messages).line, 2);
      EXPECT_EQ(test::ReadBytes(earlier), "an earlier run's report\r\n");
    } else {
      EXPECT_EQ(host.messages, c.messages);
    }
  }
}

// A folder standing where the report should go: the report cannot be
// created, and each adjustment says so in its own words.
TEST(LsqAdjustment, ReportThatCannotBeCreated) {
  const struct {
    bool horizontal;
    const char* example;
    std::vector<std::string> messages;
  } cases[] = {
      {true, "horizontal-network", {"Error in creating output file."}},
      {false, "leveling", {"Error in reading file."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    test::TempDir dir;
    test::ScriptedHost host;
    host.answers = {Answer::Yes};
    std::string name = dir.write(
        "net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/" + std::string(c.example) + ".dat"));
    std::filesystem::create_directory(dir.file("net.OUT"));
    EXPECT_FALSE(RunLsqAdjustment(host, name, c.horizontal));
    EXPECT_EQ(name, dir.file("net.dat"));
    EXPECT_EQ(host.messages, c.messages);
  }
}

}  // namespace
}  // namespace trv
