// Byte-exact reports. The numbers in the fixtures were checked once against
// tests/data/traverse/hand_check.py, an independent evaluation of the formulas.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"
#include "tests/traverse/traverse_fixture.h"
#include "traverse/traverse_run.h"

namespace trv {
namespace {

using test::ReadBytes;
using test::ScriptedHost;
using test::TempDir;

// Directory of the fixture files, given to the build as TRIVANTA_TEST_DATA.
const std::string kData = TRIVANTA_TEST_DATA;

// Writes the text as a data file in the temporary directory and runs the traverse on the returned
// path; without script only the report is asked for.
TraverseRun RunOn(const TempDir& dir, const std::string& name, const std::string& text,
                  TraverseKind kind, ScriptedHost& host, bool script = false) {
  return RunTraverse(host, dir.write(name, text), kind, script);
}

// Each fixture's .dat is copied into a fresh temporary directory, run, and its report, plus its
// script when asked for, is compared byte for byte with the .expected files.
TEST(TraverseReport, ReportsAndScriptsMatchTheirFixtures) {
  struct Case {
    const char* name;
    TraverseKind kind;
    bool script;
  } cases[] = {
      {"polygon-bearings", TraverseKind::PolygonBearings, true},
      {"link-azimuths", TraverseKind::LinkAzimuths, false},
      {"link-angles", TraverseKind::LinkAngles, true},
      {"polygon-angles", TraverseKind::PolygonAngles, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ScriptedHost host;
    const std::string base = kData + "/" + c.name;
    const TraverseRun run = RunOn(dir, std::string(c.name) + ".dat", ReadBytes(base + ".dat"),
                                  c.kind, host, c.script);
    ASSERT_TRUE(run.ok) << (host.messages.empty() ? "" : host.messages[0]);
    EXPECT_TRUE(host.messages.empty());
    // The report takes the data file's name with the extension .OUT, in the same directory:
    // polygon-bearings.dat gives polygon-bearings.OUT.
    EXPECT_EQ(run.reportPath, dir.file(std::string(c.name) + ".OUT"));
    EXPECT_EQ(ReadBytes(run.reportPath), ReadBytes(base + ".OUT.expected"));
    if (c.script) {
      EXPECT_EQ(ReadBytes(run.scriptPath), ReadBytes(base + ".SCR.expected"));
    }
  }
}

// Lines of a report without their CR LF.
std::vector<std::string> ReportLines(const std::string& path) {
  // Reports end their lines with CR LF; each line is cut before the pair and start moves two bytes
  // past it.
  std::vector<std::string> lines;
  const std::string bytes = ReadBytes(path);
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TraverseReport, ExactClosureAndSmallAreaPrintUnrounded) {
  TempDir dir;
  ScriptedHost host;
  // A 10 by 20 rectangle: closes to rounding error, 200 square units.
  const auto run = RunOn(dir, "r.dat", "rect\n4\n10 0 0 0\n20 90 0 0\n10 180 0 0\n20 270 0 0\n0 0\n",
                         TraverseKind::PolygonAzimuths, host);
  ASSERT_TRUE(run.ok);
  const auto lines = ReportLines(run.reportPath);
  EXPECT_TRUE(HasLine(lines, "     Linear misclosure  = 0.0"));
  EXPECT_TRUE(HasLine(lines, "     Relative Precision = 1/infinity - Amazing!!"));
  EXPECT_TRUE(HasLine(lines, "     Area: 200 sq. ft."));
  // 200 / 43560 = 0.00459 acres, printed to three decimals.
  EXPECT_TRUE(HasLine(lines, "            0.005 acres {if distance units are feet}"));  // 0.00459
  // The closing course 4-1 runs due west, 20 long: departure -20.0 and latitude 0.0.
  EXPECT_TRUE(HasLine(lines, " 4-1            20    270\xB0" "00'00.0\"     -20.0        0.0"));
}

TEST(TraverseReport, CourseLabelsPushTheColumnsRightFromCourseTen) {
  std::string text = "ten\n10\n";
  // Ten courses 36 degrees apart: azimuths 0, 36, ..., 324, each 10 long.
  for (int k = 0; k < 10; ++k) text += "10 " + std::to_string(k * 36) + " 0 0\n";
  text += "0 0\n";
  TempDir dir;
  ScriptedHost host;
  const auto run = RunOn(dir, "t.dat", text, TraverseKind::PolygonAzimuths, host);
  ASSERT_TRUE(run.ok);
  const auto lines = ReportLines(run.reportPath);
  const auto starting = [&lines](const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  // Course 9 is the ninth course, k = 8, so 8 × 36 = 288 degrees.
  EXPECT_EQ(starting(" 9-10            10    288\xB0"), 1);  // one column further right
  EXPECT_EQ(starting(" 10-1            10    324\xB0"), 1);
  EXPECT_EQ(starting("      10-1          10"), 1);  // right-aligned in the second table
}

TEST(TraverseReport, DecimalMinutesAreShownAsMinutesAndSeconds) {
  TempDir dir;
  ScriptedHost host;
  const auto run = RunOn(dir, "m.dat", "m\n1 1\n0 0 0\n10 45 30.5\n0 0\n",
                         TraverseKind::PolygonAngles, host);
  ASSERT_TRUE(run.ok);
  const auto lines = ReportLines(run.reportPath);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            // 30.5 minutes is printed as 30 minutes and 0.5 × 60 = 30.0 seconds.
                            return l.rfind("              1      45\xB0" "30'30.0\"", 0) == 0;
                          }),
            1);
}

// A square run clockwise (north, east, south, west) with its interior angles
// turned counter-clockwise (s = -1): the adjusted angles are printed as the
// clockwise angle from the back line to the forward line, 270 degrees.
TEST(TraverseReport, CounterClockwiseAnglesArePrintedClockwise) {
  TempDir dir;
  ScriptedHost host;
  const auto run = RunOn(dir, "s.dat",
                         "square\n4 -1\n0 0 0\n100 90 0 0\n100 90 0 0\n100 90 0 0\n"
                         "100 90 0 0\n0 0\n",
                         TraverseKind::PolygonAngles, host);
  ASSERT_TRUE(run.ok);
  const auto lines = ReportLines(run.reportPath);
  // Each row gives the course, its length and azimuth, then the station and its adjusted angle.
  for (const char* row : {"       1-2         100    0\xB0" "00'00\"      1  270\xB0" "00'00\"",
                          "       2-3         100   90\xB0" "00'00\"      2  270\xB0" "00'00\"",
                          "       3-4         100  180\xB0" "00'00\"      3  270\xB0" "00'00\"",
                          "       4-1         100  270\xB0" "00'00\"      4  270\xB0" "00'00\""}) {
    EXPECT_TRUE(HasLine(lines, row)) << row;
  }
}

// The disk fills while the report is written: the message is shown and the
// report of the previous run stays as it was.
TEST(TraverseRun, AFailedWriteKeepsThePreviousReport) {
  TempDir dir;
  // A report from an earlier run already sits where this run's report would go.
  const std::string previous = dir.write("p.OUT", "previous report\r\n");
  ScriptedHost host;
  const std::string data = dir.write("p.dat", ReadBytes(kData + "/polygon-angles.dat"));
  TraverseRun run;
  // Files are capped at 512 bytes while the run lasts, so writing the report fails partway.
  test::WithFileSizeLimit(512, [&] { run = RunTraverse(host, data, TraverseKind::PolygonAngles, false); });
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(host.messages, std::vector<std::string>{traverse_messages::kOutput});
  // After the failed write, p.OUT still holds the earlier report's bytes.
  EXPECT_EQ(ReadBytes(previous), "previous report\r\n");
}

TEST(TraverseRun, FailuresShowTheirMessageAndLeaveNoReportToShow) {
  TempDir dir;
  {
    ScriptedHost host;
    // A missing data file is reported with the same text TextFileProblem gives for a missing file.
    const auto run = RunTraverse(host, dir.file("none.dat"), TraverseKind::PolygonBearings, false);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(host.messages, std::vector<std::string>{TextFileProblem(TextFileStatus::Missing,
                                                                      dir.file("none.dat"))});
  }
  {
    ScriptedHost host;
    // The data stops after the course line, with no coordinates line, so the read fails and no
    // .OUT appears.
    const auto run = RunOn(dir, "bad.dat", "t\n1\n5 0 0 0\n", TraverseKind::PolygonAzimuths, host);
    EXPECT_FALSE(run.ok);
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.OUT")));
  }
  {
    ScriptedHost host;  // all lengths zero
    // Two zero-length courses add up to zero; the input parses, SolveTraverse refuses it, and
    // kData is the only message.
    const auto run =
        RunOn(dir, "z.dat", "t\n2\n0 0 0 0\n0 90 0 0\n0 0\n", TraverseKind::PolygonAzimuths, host);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(host.messages, std::vector<std::string>{traverse_messages::kData});
  }
}

TEST(TraverseRun, AReportThatCannotBeWrittenIsAFailure) {
  TempDir dir;
  // A directory holds the report's name, so the report file cannot be opened for writing.
  std::filesystem::create_directory(dir.file("w.OUT"));  // the report's name is taken
  ScriptedHost host;
  const auto run = RunOn(dir, "w.dat", "t\n2\n5 0 0 0\n5 180 0 0\n0 0\n",
                         TraverseKind::PolygonAzimuths, host);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(host.messages, std::vector<std::string>{traverse_messages::kOutput});
}

TEST(TraverseRun, ADataFileIsNeverOverwrittenByItsOwnReport) {
  TempDir dir;
  const std::string data = "t\n2\n5 0 0 0\n5 180 0 0\n0 0\n";
  // The data file itself carries the report's or the script's extension, so a run would write over
  // it.
  for (const char* name : {"same.OUT", "same.SCR"}) {
    ScriptedHost host;
    const std::string path = dir.write(name, data);
    // The script is asked for too, so the .SCR case also reaches a path that would hit the data
    // file.
    const auto run = RunTraverse(host, path, TraverseKind::PolygonAzimuths, true);
    EXPECT_FALSE(run.ok) << name;
    EXPECT_EQ(host.messages, std::vector<std::string>{"Writing " + path +
                                                      " would replace the data file. Please "
                                                      "give the data file another extension."})
        << name;
    // The refused run leaves the data file's bytes unchanged.
    EXPECT_EQ(ReadBytes(path), data) << name;
  }
}

}  // namespace
}  // namespace trv
