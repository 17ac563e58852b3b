/*
 * Tests the file layer: ReadTextFile turns bytes into lines plus a status, ReportWriter writes CR
 * LF lines to outputs first declared to a ScriptedHost's RunOutputs, and WriteTableRows feeds rows
 * through such a writer. The file also tests path helpers, the run-file conflict checks, and how
 * results are shown or filed. Every writer test goes through Declared before opening a path, and
 * each test works inside its own TempDir.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/io/file_names.h"
#include "core/io/report_table.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/run_outputs.h"
#include "core/io/text_file.h"
#include "core/results/results.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::TempDir;

TEST(TextFile, SplitsLinesDropsCarriageReturnsAndByteOrderMark) {
  TempDir dir;
  // The byte-order mark is dropped, "one\r\n" and "two\n" each end one line, the lone "\r\n" gives
  // the empty line, and "last" is kept though nothing ends it.
  const auto path = dir.write("a.dat", "\xEF\xBB\xBF" "one\r\ntwo\n\r\nlast");
  const TextFile f = ReadTextFile(path);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f.lines, (std::vector<std::string>{"one", "two", "", "last"}));
}

// Files saved with the line ends of classic Mac OS, or a mixture.
TEST(TextFile, ACarriageReturnAloneEndsALine) {
  TempDir dir;
  // A closing terminator adds no empty line after the last one, and "\r\n" counts as one end, not
  // two.
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"carriage returns only", "title\r1 2\r\r3 4\r", {"title", "1 2", "", "3 4"}},
      {"no end on the last line", "title\r1 2", {"title", "1 2"}},
      {"mixed with CR LF and LF", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
  };
  // Every case writes the same name, so each write replaces the bytes of the case before.
  for (const auto& c : cases) {
    const TextFile f = ReadTextFile(dir.write("m.dat", c.bytes));
    ASSERT_TRUE(f.ok()) << c.label;
    EXPECT_EQ(f.lines, c.lines) << c.label;
  }
}

// The four statuses: an absent path is Missing, a file of spaces and blank lines is Empty, a NUL
// byte makes it Binary, and a folder is Unreadable.
TEST(TextFile, TellsMissingEmptyAndBinaryFilesApart) {
  TempDir dir;
  EXPECT_EQ(ReadTextFile(dir.file("none.dat")).status, TextFileStatus::Missing);
  EXPECT_EQ(ReadTextFile(dir.write("e.dat", " \r\n\r\n")).status, TextFileStatus::Empty);
  // The length argument keeps the NUL in the string; a plain literal would end at it.
  EXPECT_EQ(ReadTextFile(dir.write("b.dat", std::string("ab\0cd", 5))).status,
            TextFileStatus::Binary);
  EXPECT_EQ(ReadTextFile(dir.path()).status, TextFileStatus::Unreadable);
}

// The 0x1A mark ends the text wherever it stands: on its own line, glued to a line, or with more
// lines after it.
TEST(TextFile, ADosEndOfFileMarkEndsTheText) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"alone on a line", "t\r\n1 2\r\n\x1A", {"t", "1 2"}},
      {"glued to the last line", "t\r\n1 2\x1A", {"t", "1 2"}},
      {"with bytes after it", "t\r\n\x1A\r\n3 4\r\n", {"t"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextFile f = ReadTextFile(dir.write("m.dat", c.bytes));
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.lines, c.lines);
  }
  // A mark as the first byte leaves no text, so the file is Empty although "data" follows.
  EXPECT_EQ(ReadTextFile(dir.write("e.dat", "\x1A" "data")).status, TextFileStatus::Empty);
}

// A two-byte UTF-8 sequence becomes one Windows-1252 byte, while lone Windows-1252 bytes such as
// the degree sign pass through unchanged.
TEST(TextFile, Utf8FilesAreReadAsWindows1252) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string line;
  };
  const Case cases[] = {
      {"UTF-8 name", "\xC3\x96hrling 1 2", "\xD6hrling 1 2"},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" "\xC3\x96hrling", "\xD6hrling"},
      {"Windows-1252 name", "\xD6hrling 1 2", "\xD6hrling 1 2"},
      {"Windows-1252 degree sign", "45\xB0 30'", "45\xB0 30'"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextFile f = ReadTextFile(dir.write("u.dat", c.bytes));
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.lines, std::vector<std::string>{c.line});
  }
}

// The outputs declared to the host's own run, which puts each in place as its
// writer closes it.
RunOutputs& Declared(test::ScriptedHost& host, const std::vector<std::string>& paths) {
  // Each path is declared as a Report output. A refused declaration fails the calling test, but
  // the outputs are still returned.
  RunFiles files;
  for (const std::string& path : paths) files.addOutput(OutputRole::Report, path);
  EXPECT_TRUE(host.outputs().declare(files));
  return host.outputs();
}

// Both paths are declared, so the open of the path inside the absent folder is the step that
// fails.
TEST(ReportWriter, EndsLinesWithCrLfAndReportsAFailedOpen) {
  TempDir dir;
  test::ScriptedHost host;
  RunOutputs& run = Declared(host, {dir.file("r.OUT"), dir.file("no/such/folder/r.OUT")});
  ReportWriter w(run);
  ASSERT_TRUE(w.open(dir.file("r.OUT")));
  // The 0xB0 byte is written as it is, and line() with no text writes only CR LF.
  w.line("a\xB0");
  w.line();
  EXPECT_TRUE(w.close());
  EXPECT_EQ(ReadBytes(dir.file("r.OUT")), "a\xB0\r\n\r\n");

  ReportWriter bad(run);
  EXPECT_FALSE(bad.open(dir.file("no/such/folder/r.OUT")));
  // A line written after a failed open does not throw; close then returns false.
  bad.line("x");
  EXPECT_FALSE(bad.close());
}

// Opening /dev/full succeeds but writes fail. The 100000-byte line makes the failure show by
// close, and the test is skipped where the device is absent.
TEST(ReportWriter, AFullDiskIsAFailure) {
  test::ScriptedHost host;
  ReportWriter w(Declared(host, {"/dev/full"}));
  if (!w.open("/dev/full")) GTEST_SKIP() << "no /dev/full";
  w.line(std::string(100000, 'x'));
  EXPECT_FALSE(w.close());
}

// Files in a folder, by name.
std::vector<std::string> FolderNames(const std::string& folder) {
  // Sorted so that comparisons do not depend on the order the directory is listed in.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReportWriter, AFailedWriteLeavesThePreviousFileAsItWas) {
  TempDir dir;
  const std::string path = dir.write("r.OUT", "previous report\r\n");
  // 64 KiB is well past the 4096-byte limit set below, so the write fails in both modes.
  const std::string big(64 * 1024, 'x');
  test::ScriptedHost host;
  RunOutputs& run = Declared(host, {path});
  for (const bool append : {false, true}) {
    SCOPED_TRACE(append ? "appending" : "new text");
    // Starts true, so if the ASSERT inside the lambda returns early, the EXPECT_FALSE below fails
    // instead of passing.
    bool closed = true;
    test::WithFileSizeLimit(4096, [&] {
      ReportWriter w(run);
      ASSERT_TRUE(append ? w.openAppend(path) : w.open(path));
      w.line(big);
      closed = w.close();
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(ReadBytes(path), "previous report\r\n");
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"r.OUT"});  // no temporary left
  }
  {
    ReportWriter abandoned(run);  // destroyed without close, as after an exception
    ASSERT_TRUE(abandoned.open(path));
    abandoned.line("half");
  }
  // Even with "half" written, a writer destroyed without close changes nothing on disk.
  EXPECT_EQ(ReadBytes(path), "previous report\r\n");
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"r.OUT"});
}

TEST(ReportWriter, AppendingKeepsTheTextAndReplacingKeepsLinkAndPermissions) {
  TempDir dir;
  const std::string target = dir.write("real.OUT", "first\r\n");
  // Unusual permission bits, so a replacement file created with default bits would not match the
  // check below.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
  const std::string link = dir.file("link.OUT");
  std::filesystem::create_symlink(target, link);
  test::ScriptedHost host;
  // Appending goes through the link: the link stays a link, the target gains the line, and no
  // other file appears.
  ReportWriter w(Declared(host, {link}));
  ASSERT_TRUE(w.openAppend(link));
  w.line("second");
  ASSERT_TRUE(w.close());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "first\r\nsecond\r\n");
  EXPECT_EQ(std::filesystem::status(target).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"link.OUT", "real.OUT"}));
}

// Rows formatted on two threads come out in order, whole, with nothing
// repeated, whether the table is short, splits in halves, or spans blocks.
TEST(ReportTable, RowsComeOutInOrderAsIfWrittenOneByOne) {
  TempDir dir;
  test::ScriptedHost host;
  RunOutputs& run = Declared(host, {dir.file("t.OUT")});
  // The labels mark the table's paths: empty, one row, just under and at 2048 rows, an odd count,
  // and past two blocks of 65536.
  const struct {
    const char* label;
    std::size_t rows;
  } cases[] = {{"empty", 0},         {"one row", 1},
               {"short table", 2047}, {"split in halves", 2048},
               {"odd rows", 5001},    {"across blocks", 2 * 65536 + 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A row depends only on its index, so the expected text can be built here without the writer.
    const auto row = [](std::size_t i) { return "row " + std::to_string(i); };
    std::string expected = "head\r\n";
    for (std::size_t i = 0; i < c.rows; ++i) expected += row(i) + "\r\n";
    expected += "tail\r\n";
    ReportWriter w(run);
    ASSERT_TRUE(w.open(dir.file("t.OUT")));
    w.line("head");
    // Rows must land between the head and tail lines written on the same writer.
    WriteTableRows(w, c.rows, row);
    w.line("tail");
    ASSERT_TRUE(w.close());
    EXPECT_EQ(ReadBytes(dir.file("t.OUT")), expected);
  }
}

TEST(ReportTable, AFailingRowReachesTheCaller) {
  TempDir dir;
  test::ScriptedHost host;
  ReportWriter w(Declared(host, {dir.file("t.OUT")}));
  ASSERT_TRUE(w.open(dir.file("t.OUT")));
  const auto row = [](std::size_t i) -> std::string {
    // Row 9000 of 10000 throws. The same exception type must come out of WriteTableRows rather
    // than be lost with the row's thread.
    if (i == 9000) throw std::runtime_error("row 9000");
    return "row";
  };
  EXPECT_THROW(WriteTableRows(w, 10000, row), std::runtime_error);
}

TEST(FileNames, ReplacesOnlyTheLastComponentsExtension) {
  // A dot in a folder name is left alone, a name with no extension gains one, and backslash paths
  // split the same way.
  EXPECT_EQ(ChangeFileExt("/a.b/net.dat", ".OUT"), "/a.b/net.OUT");
  EXPECT_EQ(ChangeFileExt("/a.b/net", ".OUT"), "/a.b/net.OUT");
  EXPECT_EQ(ChangeFileExt("C:\\x.y\\net", ".OUT"), "C:\\x.y\\net.OUT");
  // The extension keeps its case and its dot.
  EXPECT_EQ(ExtractFileExt("dir/Net.Dat"), ".Dat");
  EXPECT_EQ(ExtractFileName("dir/sub/Net.Dat"), "Net.Dat");
}

TEST(FileNames, SameFileSeesThroughOtherSpellings) {
  TempDir dir;
  const std::string data = dir.write("net.OUT", "data");
  std::filesystem::create_directory(dir.file("sub"));
  std::filesystem::create_symlink(data, dir.file("link.dat"));
  std::filesystem::create_hard_link(data, dir.file("hard.dat"));
  // A relative link whose target, ahead.OUT, is never created.
  std::filesystem::create_symlink("ahead.OUT", dir.file("ahead.SCR"));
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
      {dir.file("hard.dat"), data, true},                      // a write through it empties both
      {dir.file("ahead.SCR"), dir.file("ahead.OUT"), true},    // a link to a file not written yet
  };
  for (const Case& c : cases) EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " ~ " << c.b;
}

// Every row is one run; the check names the first conflict it finds and the
// refusal the computation shows for it.
TEST(RunFiles, RefusesAnOutputThatIsAnInputOrAnotherOutput) {
  TempDir dir;
  const std::string data = dir.write("t.dat", "data");
  // The expected message shows that DataWithReport(named) gives this file as its report, so the
  // report would overwrite the input.
  const std::string named = dir.write("n.OUT", "data");  // data named like its report
  std::filesystem::create_directory(dir.file("sub"));
  std::filesystem::create_symlink(data, dir.file("link.png"));
  // A dangling relative link to s.OUT, the report of s.dat.
  std::filesystem::create_symlink("s.OUT", dir.file("s.SCR"));  // the report, not written yet
  // The shared tail of every ReplacesInput message.
  const std::string replacesData = " would replace the data file. Please give the data file "
                                   "another extension.";
  using Kind = FileConflict::Kind;
  struct Case {
    const char* label;
    RunFiles files;
    Kind kind;
    std::string message;
  } cases[] = {
      {"no conflict", DataWithReport(data).addOutput(OutputRole::Script, dir.file("t.SCR")),
       Kind::None, ""},
      {"data named like its report", DataWithReport(named), Kind::ReplacesInput,
       "Writing " + named + replacesData},
      {"other spelling of the data file",
       DataWithReport(data).addOutput(OutputRole::Plot, dir.path() + "/sub/../t.dat"),
       Kind::ReplacesInput, "Writing " + dir.path() + "/sub/../t.dat" + replacesData},
      {"symbolic link to the data file",
       DataWithReport(data).addOutput(OutputRole::Plot, dir.file("link.png")),
       Kind::ReplacesInput, "Writing " + dir.file("link.png") + replacesData},
      {"the second of two inputs",
       RunFiles().addInput(data).addInput(named).addOutput(OutputRole::Report, named),
       Kind::ReplacesInput, "Writing " + named + replacesData},
      {"script linked to the report", DataWithReport(dir.file("s.dat")).addOutput(
           OutputRole::Script, dir.file("s.SCR")),
       Kind::ReplacesOutput,
       "Writing the drawing script " + dir.file("s.SCR") +
           " would replace the report of the same run. Please give them different names."},
      {"plot named as the report",
       DataWithReport(data).addOutput(OutputRole::Plot, dir.path() + "//t.OUT"),
       Kind::ReplacesOutput,
       "Writing the plot picture " + dir.path() + "//t.OUT" +
           " would replace the report of the same run. Please give them different names."},
      {"replacing the data is told before two outputs",
       DataWithReport(named).addOutput(OutputRole::Plot, named), Kind::ReplacesInput,
       "Writing " + named + replacesData},
      {"two inputs naming one file", DataWithReport(data).addInput(dir.path() + "/./t.dat"),
       Kind::None, ""},
  };
  // For each run, FindFileConflict gives the kind and message of the first conflict, and
  // CheckRunFiles agrees with it, posting exactly one message when it refuses.
  for (const Case& c : cases) {
    const FileConflict conflict = FindFileConflict(c.files);
    EXPECT_EQ(conflict.kind, c.kind) << c.label;
    EXPECT_EQ(FileConflictMessage(conflict), c.message) << c.label;
    // A fresh host for each case, so message counts do not build up.
    test::ScriptedHost host;
    EXPECT_EQ(CheckRunFiles(host, c.files), c.kind == Kind::None) << c.label;
    EXPECT_EQ(host.messages.size(), c.kind == Kind::None ? 0u : 1u) << c.label;
  }
}

// A front end's own output is checked against the run before it starts; the
// run's own conflicts stay with the run, which tells them in its own order.
TEST(RunFiles, AnAddedOutputIsCheckedAgainstTheRunOnly) {
  TempDir dir;
  const std::string named = dir.write("n.OUT", "data");
  test::ScriptedHost host;
  // Accepted although this run's report replaces its data: only the added n.png is checked against
  // the run.
  EXPECT_TRUE(CheckAddedOutput(host, DataWithReport(named), OutputRole::Plot, dir.file("n.png")));
  // A plot at t.OUT collides with the report of t.dat.
  EXPECT_FALSE(CheckAddedOutput(host, DataWithReport(dir.file("t.dat")), OutputRole::Plot,
                                dir.file("t.OUT")));
  // Exactly one message, from the refused call; the accepted call posted none.
  EXPECT_EQ(host.messages, std::vector<std::string>{"Writing the plot picture " +
                                                    dir.file("t.OUT") +
                                                    " would replace the report of the same "
                                                    "run. Please give them different names."});
}

TEST(Results, CarriesOutTheChoiceOfTheResultsWindow) {
  test::ScriptedHost host;
  // Each PresentResults call takes the next queued code and acts on it. Clipboard copies the text,
  // print sends it, and retry or a title-bar close only return the code.
  host.resultCodes = {ResultClipboard, ResultPrint, ResultRetry, ResultClosedByTitleBar};
  EXPECT_EQ(PresentResults(host, "Course Inverse", "text"), ResultClipboard);
  EXPECT_EQ(host.clipboard, "text");
  EXPECT_EQ(PresentResults(host, "Course Inverse", "text"), ResultPrint);
  // The printed text is the two-line heading followed by the text, each line ending in CR LF.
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
  test::ScriptedHost host;
  // From the bytes: a true fourth argument puts the heading first, A and B each get CR LF when no
  // fifth argument is given, and C, with an empty fifth, gets nothing after it.
  ASSERT_TRUE(FileResult(host, path, "A", true));
  ASSERT_TRUE(FileResult(host, path, "B", false));
  ASSERT_TRUE(FileResult(host, path, "C", false, ""));
  EXPECT_EQ(ReadBytes(path),
            "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\nA\r\nB\r\nC");
  ASSERT_TRUE(FileResult(host, path, "D", false, "\r\n", true));
  // The true sixth argument replaces the file's text rather than appending to it.
  EXPECT_EQ(ReadBytes(path), "D\r\n");
  // A path in an absent folder fails, creates nothing in the folder, and posts no message.
  EXPECT_FALSE(FileResult(host, dir.file("no/dir/res.txt"), "A", true));
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"res.txt"});
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace trv
