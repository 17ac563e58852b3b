// trivanta-cli horizontal-network and leveling on the example files: the same
// reports as the desktop program writes (the adjust fixtures), exit codes.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kAdjustData = TRIVANTA_EXAMPLES "/../tests/data/adjust";

TEST(AdjustCommands, HorizontalNetworkWritesTheReportBesideTheFile) {
  test::TempDir dir;
  const std::string data =
      dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + data + "'", &out), 0);
  EXPECT_EQ(out, dir.file("net.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("net.OUT")),
            test::ReadBytes(kAdjustData + "/horizontal-network.OUT"));

  const std::string bad = dir.write("bad.dat", "t\n1 0 0 1 3\n");
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + bad + "' 2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network 2>/dev/null"), 2);
}

TEST(AdjustCommands, LevelingNeedsItsWeightingAndWritesTheReport) {
  test::TempDir dir;
  const std::string data =
      dir.write("leveling.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/leveling.dat"));
  EXPECT_EQ(test::RunCommand(kCli + " leveling '" + data + "' 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " leveling '" + data + "' --weights lengths 2>/dev/null"), 2);
  EXPECT_EQ(test::ReadBytes(dir.file("leveling.OUT")), "");
  std::string out;
  EXPECT_EQ(
      test::RunCommand(kCli + " leveling '" + data + "' --weights distances 2>/dev/null", &out), 0);
  EXPECT_EQ(out, dir.file("leveling.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("leveling.OUT")),
            test::ReadBytes(kAdjustData + "/leveling.OUT"));
}

}  // namespace
}  // namespace trv
