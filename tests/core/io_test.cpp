#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "core/results/results.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::TempDir;

TEST(TextFile, SplitsLinesDropsCarriageReturnsAndByteOrderMark) {
  TempDir dir;
  const auto path = dir.write("a.dat", "\xEF\xBB\xBF" "one\r\ntwo\n\r\nlast");
  const TextFile f = ReadTextFile(path);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f.lines, (std::vector<std::string>{"one", "two", "", "last"}));
}

TEST(TextFile, TellsMissingEmptyAndBinaryFilesApart) {
  TempDir dir;
  EXPECT_EQ(ReadTextFile(dir.file("none.dat")).status, TextFileStatus::Missing);
  EXPECT_EQ(ReadTextFile(dir.write("e.dat", " \r\n\r\n")).status, TextFileStatus::Empty);
  EXPECT_EQ(ReadTextFile(dir.write("b.dat", std::string("ab\0cd", 5))).status,
            TextFileStatus::Binary);
  EXPECT_EQ(ReadTextFile(dir.path()).status, TextFileStatus::Unreadable);
}

TEST(ReportWriter, EndsLinesWithCrLfAndReportsAFailedOpen) {
  TempDir dir;
  ReportWriter w;
  ASSERT_TRUE(w.open(dir.file("r.OUT")));
  w.line("a\xB0");
  w.line();
  EXPECT_TRUE(w.close());
  EXPECT_EQ(ReadBytes(dir.file("r.OUT")), "a\xB0\r\n\r\n");

  ReportWriter bad;
  EXPECT_FALSE(bad.open(dir.file("no/such/folder/r.OUT")));
  bad.line("x");
  EXPECT_FALSE(bad.close());
}

TEST(ReportWriter, AFullDiskIsAFailure) {
  ReportWriter w;
  if (!w.open("/dev/full")) GTEST_SKIP() << "no /dev/full";
  w.line(std::string(100000, 'x'));
  EXPECT_FALSE(w.close());
}

TEST(FileNames, ReplacesOnlyTheLastComponentsExtension) {
  EXPECT_EQ(ChangeFileExt("/a.b/net.dat", ".OUT"), "/a.b/net.OUT");
  EXPECT_EQ(ChangeFileExt("/a.b/net", ".OUT"), "/a.b/net.OUT");
  EXPECT_EQ(ChangeFileExt("C:\\x.y\\net", ".OUT"), "C:\\x.y\\net.OUT");
  EXPECT_EQ(ExtractFileExt("dir/Net.Dat"), ".Dat");
  EXPECT_EQ(ExtractFileName("dir/sub/Net.Dat"), "Net.Dat");
}

TEST(FileNames, SameFileSeesThroughOtherSpellings) {
  TempDir dir;
  const std::string data = dir.write("net.OUT", "data");
  std::filesystem::create_directory(dir.file("sub"));
  std::filesystem::create_symlink(data, dir.file("link.dat"));
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {data, dir.path() + "/sub/../net.OUT", true},
      {data, dir.path() + "//./net.OUT", true},
      {dir.file("link.dat"), data, true},                      // the report would follow the link
      {dir.file("gone.OUT"), dir.path() + "/sub/../gone.OUT", true},  // neither exists yet
      {data, dir.file("net.out"), false},
      {dir.file("gone.dat"), dir.file("gone.OUT"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " ~ " << c.b;
}

TEST(Results, CarriesOutTheChoiceOfTheResultsWindow) {
  test::ScriptedHost host;
  host.resultCodes = {ResultClipboard, ResultPrint, ResultRetry, ResultClosedByTitleBar};
  EXPECT_EQ(PresentResults(host, "Course Inverse", "text"), ResultClipboard);
  EXPECT_EQ(host.clipboard, "text");
  EXPECT_EQ(PresentResults(host, "Course Inverse", "text"), ResultPrint);
  EXPECT_EQ(host.printed,
            "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\ntext\r\n");
  EXPECT_EQ(PresentResults(host, "Course Inverse", "text"), ResultRetry);
  EXPECT_EQ(PresentResults(host, "Course Inverse", "text"), ResultClosedByTitleBar);
  EXPECT_EQ(host.log, (std::vector<std::string>{"results: Course Inverse", "clipboard",
                                                "results: Course Inverse", "print",
                                                "results: Course Inverse",
                                                "results: Course Inverse"}));
}

TEST(Results, AppendsHeadingAndTextToTheResultsFile) {
  TempDir dir;
  const auto path = dir.file("res.txt");
  ASSERT_TRUE(AppendResults(path, "A", true));
  ASSERT_TRUE(AppendResults(path, "B", false));
  ASSERT_TRUE(AppendResults(path, "C", false, ""));
  EXPECT_EQ(ReadBytes(path),
            "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\nA\r\nB\r\nC");
  ASSERT_TRUE(AppendResults(path, "D", false, "\r\n", true));
  EXPECT_EQ(ReadBytes(path), "D\r\n");
  EXPECT_FALSE(AppendResults(dir.file("no/dir/res.txt"), "A", true));
}

}  // namespace
}  // namespace trv
