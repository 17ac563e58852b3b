// trivanta-cli traverse on the traverse fixtures: the same report as the
// desktop program writes, the drawing script, the plot and exit codes.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kTraverseData = TRIVANTA_EXAMPLES "/../tests/data/traverse";

// The report and script take the data file's name and folder (link.dat gives link.OUT and
// link.SCR), and the command prints the report's path as its only line on standard output.
TEST(TraverseCommand, WritesReportScriptAndPlotBesideTheFile) {
  test::TempDir dir;
  const std::string data =
      dir.write("link.dat", test::ReadBytes(kTraverseData + "/link-angles.dat"));
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + " traverse '" + data + "' --kind link-angles --script --plot '" +
                                 dir.file("link.png") + "'",
                             &out),
            0);
  EXPECT_EQ(out, dir.file("link.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("link.OUT")),
            test::ReadBytes(kTraverseData + "/link-angles.OUT.expected"));
  EXPECT_EQ(test::ReadBytes(dir.file("link.SCR")),
            test::ReadBytes(kTraverseData + "/link-angles.SCR.expected"));
  // The first eight bytes must be the PNG signature; the explicit length keeps the comparison at
  // exactly those eight bytes.
  EXPECT_EQ(test::ReadBytes(dir.file("link.png")).substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
}

TEST(TraverseCommand, PlotsAsSvgOrPdfByTheExtension) {
  test::TempDir dir;
  const std::string data =
      dir.write("link.dat", test::ReadBytes(kTraverseData + "/link-angles.dat"));
  const std::string q = kCli + " traverse '" + data + "' --kind link-angles --plot '";
  ASSERT_EQ(test::RunCommand(q + dir.file("link.svg") + "'"), 0);
  // The extension is matched without regard to case, so link.Pdf is still written as a PDF.
  ASSERT_EQ(test::RunCommand(q + dir.file("link.Pdf") + "'"), 0);
  const std::string svg = test::ReadBytes(dir.file("link.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find(">Traverse - Trivanta</text>"), std::string::npos);
  EXPECT_NE(svg.find(">100 units</text>"), std::string::npos);
  EXPECT_EQ(test::ReadBytes(dir.file("link.Pdf")).substr(0, 5), "%PDF-");
  // Another kind of picture is refused before anything is computed.
  const std::string other = dir.write("other.dat", test::ReadBytes(data));
  // Exit status 2 marks a usage error: the .jpg extension is refused.
  EXPECT_EQ(test::RunCommand(kCli + " traverse '" + other + "' --kind link-angles --plot '" +
                             dir.file("other.jpg") + "' 2>/dev/null"),
            2);
  // The report read back must be empty, showing nothing was computed before the refusal.
  EXPECT_EQ(test::ReadBytes(dir.file("other.OUT")), "");
}

TEST(TraverseCommand, UsageErrorsExitTwoAndBadDataOne) {
  test::TempDir dir;
  // A small file that reads without error, so each argument set below fails only on its usage.
  const std::string data = dir.write("p.dat", "t\n2\n5 0 0 0\n5 180 0 0\n0 0\n");
  const std::string q = " '" + data + "'";
  // No file, no --kind, a kind that is not accepted, and an empty --plot= value: each must exit 2.
  for (const std::string& args : std::vector<std::string>{"", q, q + " --kind polygon",
                                                         q + " --kind polygon-azimuths --plot="})
    EXPECT_EQ(test::RunCommand(kCli + " traverse" + args + " 2>/dev/null"), 2) << args;
  // An unreadable count of courses on the second line is bad data: exit 1, and 2>&1 brings its
  // message into out.
  const std::string bad = dir.write("bad.dat", "t\nx\n");
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " traverse '" + bad + "' --kind link-angles 2>&1", &out), 1);
  EXPECT_NE(out.find("Error in second line of file reading number of courses"), std::string::npos);
  // A plot into a folder that does not exist fails while writing, so it exits 1 rather than 2.
  EXPECT_EQ(test::RunCommand(kCli + " traverse" + q + " --kind polygon-azimuths --plot '" + dir.path() +
                             "/no/such/folder.png' 2>/dev/null"),
            1);
}

}  // namespace
}  // namespace trv
