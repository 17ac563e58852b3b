// trivanta-cli area on the example file: the same report as the desktop
// program writes (the traverse fixture), and the exit codes of failures.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;

TEST(AreaCommand, WritesTheReportBesideTheFile) {
  test::TempDir dir;
  const std::string data = dir.write("lot.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/area.dat"));
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " area '" + data + "'", &out), 0);
  EXPECT_EQ(out, dir.file("lot.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("lot.OUT")),
            test::ReadBytes(TRIVANTA_EXAMPLES "/../tests/data/traverse/area_lot.OUT.expected"));

  EXPECT_EQ(test::RunCommand(kCli + " area '" + dir.file("none.dat") + "' 2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " area 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
