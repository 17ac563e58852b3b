#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;

TEST(CliFramework, HelpListsCommandsAndUsageErrorsExitTwo) {
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " help", &out), 0);
  EXPECT_NE(out.find("Usage: trivanta-cli COMMAND"), std::string::npos);
  EXPECT_EQ(test::RunCommand(kCli + " 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " no-such-command 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " help no-such-command 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
