// trivanta-cli course-inverse and angle-inverse: the result on standard
// output, results filed with --output (the course inverse with its heading,
// the angle inverse without), and the exit codes of bad input.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Runs the command-line tool's course-inverse and angle-inverse through the test helpers and
// checks exit codes, standard output and the bytes filed with --output. The course inverse is run
// twice against one file, so the filed text must be the same record twice, each with the shared
// heading; the angle-inverse test checks only the start and end of its filed text. Unparsable
// values exit with 1, an unknown field with 2.
const std::string kCli = TRIVANTA_CLI;
const std::string kHeading = "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";

TEST(InverseCommands, CourseInverseFilesEachResultWithTheHeading) {
  test::TempDir dir;
  const std::string file = dir.file("inverse.out");
  // The lowercase y1 is accepted; the sighted point lies 100 south and 100 west, so the distance
  // is 100·√2 = 141.421 and the azimuth is 225°, bearing S45°W.
  const std::string command = kCli + " course-inverse X1=0 y1=0 X2=-100 Y2=-100 --output '" + file + "'";
  std::string out;
  ASSERT_EQ(test::RunCommand(command, &out), 0);
  EXPECT_NE(out.find("     Distance: 141.421\n"), std::string::npos) << out;
  // The second run adds to the same file instead of replacing it, which the doubled record below
  // depends on.
  ASSERT_EQ(test::RunCommand(command), 0);
  const std::string record = kHeading +
                             "     Occupied station coordinates: (0.000,0.000)\r\n"
                             "     Sighted station coordinates: (-100.000,-100.000)\r\n\r\n"
                             "     Distance: 141.421\r\n"
                             "     Azimuth: 225\xB0" "00'00.0\"\r\n"
                             "     Bearing: S45\xB0" "00'00.0\"W\r\n\r\n\r\n";
  EXPECT_EQ(test::ReadBytes(file), record + record);
}

TEST(InverseCommands, AngleInverseFilesWithoutHeading) {
  test::TempDir dir;
  const std::string file = dir.file("angles.out");
  ASSERT_EQ(test::RunCommand(kCli + " angle-inverse X1=0 Y1=100 X3=100 --output '" + file + "'"),
            0);
  const std::string filed = test::ReadBytes(file);
  EXPECT_EQ(filed.rfind("     Backsight station coordinates: (0.000,100.000)\r\n", 0), 0u);
  const std::string end = "     Clockwise Angle: 90\xB0" "00'00.0\"\r\n";
  ASSERT_GE(filed.size(), end.size());
  EXPECT_EQ(filed.substr(filed.size() - end.size()), end);
}

TEST(InverseCommands, BadInput) {
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " course-inverse X1=1q 2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " course-inverse X9=1 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " angle-inverse X1=0 X3=1 2>/dev/null"), 1);  // backsight on the station
}

}  // namespace
}  // namespace trv
