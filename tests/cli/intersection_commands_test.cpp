// The intersection commands: a filed result with its heading and record end,
// the dialog's defaults, and the exit codes of no solution and bad input.
// Points are the hand-worked ones of the cogo tests.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kHeading = "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";

TEST(IntersectionCommands, FiledResultsHaveHeadingAndRecordEnd) {
  test::TempDir dir;
  const std::string file = dir.file("int.out");
  const std::string dd = kCli + " distance-distance X1=0 Y1=0 X2=100 Y2=0 D1=60 D2=80 --output '" +
                         file + "'";
  ASSERT_EQ(test::RunCommand(dd), 0);
  const std::string aa = kCli + " angle-angle X1=0 Y1=0 XB1=100 YB1=0 A1D=45 A2D=315 --output '" +
                         file + "'";
  ASSERT_EQ(test::RunCommand(aa), 0);
  EXPECT_EQ(test::ReadBytes(file),
            kHeading +
                "     Station 1, (0, 0)\r\n"
                "     Distance 1: 60\r\n\r\n"
                "     Station 2, (100, 0)\r\n"
                "     Distance 2: 80\r\n\r\n"
                "     Intersections at \r\n"
                "          (36.000, -48.000)\r\n"
                "          (36.000, 48.000)\r\n\r\n"
                "\r\n\r\n" +  // two line ends close a distance-distance record
                kHeading +
                "     Station 1, (0, 0)\r\n"
                "     Backsight, (100, 0)\r\n"
                "     Angle: 45\xB0" "00'00.0\"\r\n\r\n"
                "     Station 2, (100, 0)\r\n"  // defaults: the stations sight each other
                "     Backsight, (0, 0)\r\n"
                "     Angle: 315\xB0" "00'00.0\"\r\n\r\n"
                "     Intersection at (50.000, -50.000)\r\n"
                "\r\n");
}

TEST(IntersectionCommands, FailuresAndHelp) {
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " direction-direction X1=0 Y1=0 X2=1 Y2=0 Z1D=10 Z2D=190 "
                                    "2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " direction-distance X1=0 Y1=0 X2=1 Y2=0 Z1D=10 D=x "
                                    "2>/dev/null"), 1);
  EXPECT_EQ(test::RunCommand(kCli + " angle-distance X1=0 Y1=0 D3=4 2>/dev/null"), 2);
  ASSERT_EQ(test::RunCommand(kCli + " help angle-distance", &out), 0);
  EXPECT_NE(out.find("Fields: X1 Y1 XB1 YB1 X2 Y2 A1D A1M A1S D2\n"), std::string::npos);
}

}  // namespace
}  // namespace trv
