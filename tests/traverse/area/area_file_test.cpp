// The area computation on data files: the byte-exact report, the corner limit
// and every message of a file that cannot be used. The fixture's numbers were
// worked by hand (reduced coordinates, products and shoelace area 27,903.6875)
// and its layout written by a separate python3 script.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/text_file.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"
#include "traverse/area/area.h"

namespace trv {
namespace {

// Builds a title line and count corners "i i*i" ending in CR LF. For example, Corners(3) gives
// (0,0), (1,1) and (2,4), all distinct points on a parabola. Corners(50) sits exactly at the
// limit, and Corners(51) is one corner over it.
std::string Corners(int count) {
  std::string text = "Many corners\r\n";
  for (int i = 0; i < count; ++i) text += std::to_string(i) + " " + std::to_string(i * i) + "\r\n";
  return text;
}

TEST(AreaFile, ReportMatchesFixture) {
  test::TempDir dir;
  // The fixture is copied into a temporary folder so that the report is written beside the copy,
  // not in the test data folder. RunArea then sets name to the path of that report.
  std::string name = dir.write("area_lot.dat", test::ReadBytes(TRIVANTA_TEST_DATA "/area_lot.dat"));
  test::ScriptedHost host;
  ASSERT_TRUE(RunArea(host, name));
  EXPECT_EQ(name, dir.file("area_lot.OUT"));
  EXPECT_EQ(test::ReadBytes(name), test::ReadBytes(TRIVANTA_TEST_DATA "/area_lot.OUT.expected"));
  EXPECT_TRUE(host.messages.empty());
}

TEST(AreaFile, UnitSquareWithTwoDecimals) {
  test::TempDir dir;
  // A blank line inside the list is skipped; blank lines at the end end it.
  std::string name = dir.write("square.dat",
                               "Unit square\r\n0.00 0.00\r\n1.00,0.00\r\n\r\n1.00\t1.00\r\n"
                               "0 1.0\r\n  \r\n\r\n");
  test::ScriptedHost host;
  ASSERT_TRUE(RunArea(host, name));
  const std::string report = test::ReadBytes(name);
  // Comma and tab separate numbers just as spaces do, and the blank line in the middle is skipped,
  // so (1.00, 1.00) is still read as the third corner and the shoelace area of the square comes
  // out as 1.
  EXPECT_NE(report.find("\r\n                1.00           1.00              0              1\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\r\n     Area = 1\r\n"), std::string::npos) << report;
}

TEST(AreaFile, FileThatCannotBeUsedGivesItsMessagesAndNoReport) {
  struct Case {
    const char* name;
    std::string content;
    // An empty string matches any text, but it still counts toward the message total checked
    // below.
    std::vector<std::string> messages;  // the last message of each, in order; "" = any text
  };
  const Case cases[] = {
      {"51 corners", Corners(51), {"Program allows a maximum of fifty points."}},
      {"bad Y", "Title\r\n1 2\r\n3 x\r\n",
       {"", "Error in reading Y coordinate for line 2",
        "Reading stopped at line 3 of the data file."}},
      {"bad X", "Title\r\n1 2\r\n3 4\r\nabc 5\r\n",
       {"", "Error in reading X coordinate for line 3",
        "Reading stopped at line 4 of the data file."}},
      {"Y missing", "Title\r\n1\r\n",
       {"", "Error in reading Y coordinate for line 1",
        "Reading stopped at line 2 of the data file."}},
      {"a grouped coordinate", "Title\r\n1,000.5 2\r\n",
       {"Line 2 holds more numbers than its record takes, from \"2\" on (numbers are written "
        "without thousands separators)."}},
      {"no corners", "Title only\r\n\r\n", {"The data file holds no corner coordinates."}},
      {"empty file", "", {"", "Error in reading input file"}},
      {"binary file", std::string("Ti\0tle\r\n1 2\r\n", 13), {"", "Error in reading input file"}},
      {"huge coordinates", "Huge\r\n-1e200 0\r\n1e200 0\r\n1e200 1e200\r\n",
       {"Error in reading X coordinate for line 1",
        "Reading stopped at line 2 of the data file."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder, so a report left behind by an earlier case cannot affect the
    // FileExists check.
    test::TempDir dir;
    std::string name = dir.write("poly.dat", c.content);
    test::ScriptedHost host;
    EXPECT_FALSE(RunArea(host, name));
    // When a run fails, name keeps the path of the data file.
    EXPECT_EQ(name, dir.file("poly.dat"));
    EXPECT_FALSE(FileExists(dir.file("poly.OUT")));
    // A wrong message count ends the whole test here, so the cases after it are not run.
    ASSERT_EQ(host.messages.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      if (!c.messages[i].empty()) {
        EXPECT_EQ(host.messages[i], c.messages[i]);
      }
    }
  }
}

TEST(AreaFile, FiftyCornersAreAccepted) {
  test::TempDir dir;
  std::string name = dir.write("fifty.dat", Corners(50));
  test::ScriptedHost host;
  EXPECT_TRUE(RunArea(host, name));
  EXPECT_TRUE(host.messages.empty());
}

TEST(AreaFile, MissingFileAndUnwritableReport) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string missing = dir.file("none.dat");
  EXPECT_FALSE(RunArea(host, missing));
  // A missing file gives two messages, and only the second one has a fixed text.
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1], "Error in reading input file");

  // The report's name is taken by a folder, so it cannot be written.
  std::string name = dir.write("blocked.dat", "T\r\n0 0\r\n1 0\r\n1 1\r\n");
  // A folder that already holds the report's name makes the report impossible to write, and this
  // gives exactly one message.
  std::filesystem::create_directory(dir.file("blocked.OUT"));
  test::ScriptedHost host2;
  EXPECT_FALSE(RunArea(host2, name));
  ASSERT_EQ(host2.messages.size(), 1u);
  EXPECT_EQ(host2.messages[0], "Error in writing output file.");
}

TEST(AreaFile, DataFileNamedLikeItsReportIsLeftIntact) {
  test::TempDir dir;
  const std::string content = "T\r\n0 0\r\n1 0\r\n1 1\r\n";
  // With the .OUT extension, the report's name is the same as the data file's name. The run
  // refuses with a single message and leaves the data file byte for byte as it was.
  std::string name = dir.write("field.OUT", content);
  test::ScriptedHost host;
  EXPECT_FALSE(RunArea(host, name));
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Writing " + dir.file("field.OUT") +
                                     " would replace the data file. Please give the data file "
                                     "another extension."});
  EXPECT_EQ(test::ReadBytes(dir.file("field.OUT")), content);
}

}  // namespace
}  // namespace trv
