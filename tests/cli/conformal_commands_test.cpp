// trivanta-cli conformal-2d and conformal-3d on the example files: the same
// reports as the library writes (the photo fixtures), and the exit codes.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Runs the trivanta-cli binary on copies of the example files in a temporary folder and compares
// the reports it writes beside each data file with the expected files kept with the photo tests.
// Both tests also pin the exit codes: 0 on success, 1 when the data file is missing or holds too
// little for a solution, 2 for a usage error such as no file or an unknown option.
const std::string kCli = TRIVANTA_CLI;
const std::string kPhotoData = TRIVANTA_EXAMPLES "/../tests/data/photo/";

// Returns the text after its second CR LF, so a comparison leaves out the report's first two
// lines.
std::string AfterTwoLines(const std::string& text) {
  const auto first = text.find("\r\n");
  return text.substr(text.find("\r\n", first + 2) + 2);
}

TEST(ConformalCommands, TwoDimensionalWritesReportAndCoordinates) {
  test::TempDir dir;
  const std::string data =
      dir.write("map_sheet.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/conformal-2d.dat"));
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " conformal-2d '" + data + "'", &out), 0);
  EXPECT_EQ(out, dir.file("map_sheet.PR2") + "\n");
  // The .PR2 report is compared only past its first two lines, while the .TRN coordinates file
  // written by the same run must match its fixture byte for byte.
  EXPECT_EQ(AfterTwoLines(test::ReadBytes(dir.file("map_sheet.PR2"))),
            AfterTwoLines(test::ReadBytes(kPhotoData + "map_sheet.PR2.expected")));
  EXPECT_EQ(test::ReadBytes(dir.file("map_sheet.TRN")),
            test::ReadBytes(kPhotoData + "map_sheet.TRN.expected"));

  EXPECT_EQ(test::RunCommand(kCli + " conformal-2d '" + dir.file("none.dat") + "' 2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " conformal-2d 2>/dev/null"), 2);
}

TEST(ConformalCommands, ThreeDimensionalTakesItsOptions) {
  test::TempDir dir;
  const std::string data =
      dir.write("strip3.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/conformal-3d.dat"));
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " conformal-3d --statistics '" + data + "'", &out), 0);
  EXPECT_EQ(out, dir.file("strip3.out") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("strip3.out")),
            test::ReadBytes(kPhotoData + "strip3_statistics.out.expected"));

  // A file with so little data that the 3D solution cannot be formed; 2>&1 sends the library's
  // message into err so its text can be checked along with exit code 1.
  const std::string few = dir.write("few.dat", "T\n2 2 3\n");
  std::string err;
  EXPECT_EQ(test::RunCommand(kCli + " conformal-3d '" + few + "' 2>&1", &err), 1);
  EXPECT_NE(err.find("Insufficient data for solution!"), std::string::npos) << err;
  // An option that conformal-3d does not know is a usage error even though the data file itself is
  // good.
  EXPECT_EQ(test::RunCommand(kCli + " conformal-3d --bogus '" + data + "' 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
