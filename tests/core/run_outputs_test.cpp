// The run-output set: outputs staged beside their targets and put in place
// all together or not at all, whatever ends the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/io/report_writer.h"
#include "core/io/run_outputs.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A run of a report and a points file, the report there from an earlier run.
struct TwoOutputs {
  TempDir dir;
  std::string data = dir.write("net.dat", "data");
  std::string report = dir.write("net.OUT", "old report");
  std::string points = dir.file("net.PTS");
  RunFiles files() const {
    return DataWithReport(data).addOutput(OutputRole::Points, points);
  }
};

TEST(RunOutputs, PutsEveryOutputInPlaceTogetherOnlyWhenCommitted) {
  TwoOutputs run;
  test::ScriptedHost host;
  {
    RunOutputs outputs(host);
    ASSERT_TRUE(outputs.declare(run.files()));
    ASSERT_TRUE(WriteWholeFile(outputs, run.report, "new report"));
    ASSERT_TRUE(WriteWholeFile(outputs, run.points, "points"));
    // Written, but staged: nothing has reached the targets yet.
    EXPECT_EQ(ReadBytes(run.report), "old report");
    EXPECT_FALSE(fs::exists(run.points));
    EXPECT_EQ(FolderNames(run.dir.path()).size(), 4u);
    ASSERT_TRUE(outputs.commit());
  }
  EXPECT_EQ(ReadBytes(run.report), "new report");
  EXPECT_EQ(ReadBytes(run.points), "points");
  EXPECT_EQ(FolderNames(run.dir.path()),
            (std::vector<std::string>{"net.OUT", "net.PTS", "net.dat"}));
}

// However the run ends short of its commit, the targets stay as they were
// and nothing staged is left beside them.
TEST(RunOutputs, ARunThatEndsUncommittedLeavesNothing) {
  const struct {
    const char* label;
    bool throws, failsToWrite;
  } cases[] = {
      {"the run failed", false, false},
      {"the run threw", true, false},
      {"a write failed, then commit was asked", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TwoOutputs run;
    test::ScriptedHost host;
    try {
      RunOutputs outputs(host);
      ASSERT_TRUE(outputs.declare(run.files()));
      ASSERT_TRUE(WriteWholeFile(outputs, run.points, "points"));
      if (c.throws) throw std::runtime_error("computation failed");
      if (c.failsToWrite) {
        bool written = true;
        test::WithFileSizeLimit(1024, [&] {
          written = WriteWholeFile(outputs, run.report, std::string(100000, 'x'));
        });
        EXPECT_FALSE(written);
        EXPECT_FALSE(outputs.commit());
        EXPECT_EQ(outputs.commitFailure(),
                  "Error in writing " + run.report + "; no file of the run was replaced.");
      }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadBytes(run.report), "old report");
    EXPECT_EQ(FolderNames(run.dir.path()), (std::vector<std::string>{"net.OUT", "net.dat"}));
  }
}

// A rename that fails in the middle of a commit undoes those before it: the
// report there before comes back, the points file that was new goes again.
TEST(RunOutputs, ARenameThatFailsUndoesTheCommit) {
  TwoOutputs run;
  const std::string script = run.dir.write("net.SCR", "old script");
  test::ScriptedHost host;
  RunOutputs outputs(host);
  ASSERT_TRUE(outputs.declare(run.files().addOutput(OutputRole::Script, script)));
  ASSERT_TRUE(WriteWholeFile(outputs, run.report, "new report"));
  ASSERT_TRUE(WriteWholeFile(outputs, run.points, "points"));
  ASSERT_TRUE(WriteWholeFile(outputs, script, "new script"));
  // Something else puts a folder where the script goes before the commit.
  fs::remove(script);
  fs::create_directories(script + "/inside");
  EXPECT_FALSE(outputs.commit());
  EXPECT_EQ(ReadBytes(run.report), "old report");
  EXPECT_FALSE(fs::exists(run.points));
  EXPECT_EQ(FolderNames(run.dir.path()),
            (std::vector<std::string>{"net.OUT", "net.SCR", "net.dat"}));
}

// The listing and then the results of an adjustment: the second pass
// continues this run's text rather than copying the file there before.
TEST(RunOutputs, AppendingContinuesTheRunsOwnTextOrTheFileAsItStands) {
  TwoOutputs run;
  test::ScriptedHost host;
  RunOutputs outputs(host);
  const std::string results = run.dir.write("results.txt", "earlier result\r\n");
  ASSERT_TRUE(outputs.declare(run.files().addOutput(OutputRole::Results, results)));
  ReportWriter listing(outputs);
  ASSERT_TRUE(listing.open(run.report));
  listing.line("listing");
  ASSERT_TRUE(listing.close());
  ReportWriter more(outputs);
  ASSERT_TRUE(more.openAppend(run.report));
  more.line("results");
  ASSERT_TRUE(more.close());
  ReportWriter filed(outputs);
  ASSERT_TRUE(filed.openAppend(results));
  filed.line("next result");
  ASSERT_TRUE(filed.close());
  EXPECT_EQ(FolderNames(run.dir.path()).size(), 5u);  // one staged file for each output
  ASSERT_TRUE(outputs.commit());
  EXPECT_EQ(ReadBytes(run.report), "listing\r\nresults\r\n");
  EXPECT_EQ(ReadBytes(results), "earlier result\r\nnext result\r\n");
}

// A file too large to copy for an append on a nearly full disk: the copy
// fails, and no part of it is left.
TEST(RunOutputs, AFailedCopyForAnAppendLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string results = dir.write("results.txt", std::string(64 * 1024, 'r'));
  test::ScriptedHost host;
  RunOutputs outputs(host);
  ASSERT_TRUE(outputs.declare(RunFiles().addOutput(OutputRole::Results, results)));
  bool opened = true;
  test::WithFileSizeLimit(4096, [&] {
    ReportWriter w(outputs);
    opened = w.openAppend(results);
  });
  EXPECT_FALSE(opened);
  EXPECT_FALSE(outputs.commit());
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"results.txt"});
  EXPECT_EQ(ReadBytes(results), std::string(64 * 1024, 'r'));
}

// Read-only as its permission bits say, which also holds for the superuser.
TEST(RunOutputs, ARunIsRefusedBeforeWritingOverAReadOnlyFile) {
  TwoOutputs run;
  fs::permissions(run.report, fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink(run.report, run.dir.file("link.csv"));
  test::ScriptedHost host;
  RunOutputs outputs(host);
  EXPECT_FALSE(outputs.declare(run.files()));
  EXPECT_FALSE(outputs.declareAdded({}, OutputRole::PointExport, run.dir.file("link.csv")));
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{
                "Writing the report " + run.report +
                    " would replace a read-only file. Please make it writable or choose another "
                    "name.",
                "Writing the point export file " + run.dir.file("link.csv") +
                    " would replace a read-only file. Please make it writable or choose another "
                    "name."}));
  // A refused file is no output of the run.
  EXPECT_THROW(outputs.open(run.report, false), std::logic_error);
}

TEST(RunOutputs, AnOutputNeverDeclaredIsAFaultOfTheProgram) {
  TwoOutputs run;
  test::ScriptedHost host;
  RunOutputs outputs(host);
  ASSERT_TRUE(outputs.declare(DataWithReport(run.data)));
  EXPECT_THROW(WriteWholeFile(outputs, run.points, "points"), std::logic_error);
  // Another spelling of a declared output is that output.
  EXPECT_TRUE(WriteWholeFile(outputs, run.dir.path() + "/./net.OUT", "report"));
}

TEST(RunOutputs, SetsNestAndTheHostFindsTheInnermost) {
  test::ScriptedHost host;
  RunOutputs& own = host.outputs();
  {
    RunOutputs outer(host);
    EXPECT_EQ(&host.outputs(), &outer);
    {
      RunOutputs inner(host);
      EXPECT_EQ(&host.outputs(), &inner);
    }
    EXPECT_EQ(&host.outputs(), &outer);
  }
  EXPECT_EQ(&host.outputs(), &own);
}

// A run that stops short in a way its report records commits its outputs
// though it fails; RunCommitted tells the two kinds of failure apart.
TEST(RunOutputs, ARunStoppedShortKeepsWhatItWrote) {
  const struct {
    const char* label;
    bool succeeds, keeps;
    bool result;
    std::string report;
  } cases[] = {
      {"succeeded", true, false, true, "new report"},
      {"failed", false, false, false, "old report"},
      {"stopped short", false, true, false, "new report"},
  };
  for (const auto& c : cases) {
    TwoOutputs run;
    test::ScriptedHost host;
    const bool result = RunCommitted(host, [&] {
      RunOutputs& outputs = host.outputs();
      if (!outputs.declare(DataWithReport(run.data)) ||
          !WriteWholeFile(outputs, run.report, "new report"))
        return false;
      if (c.keeps) outputs.keepWritten("Divergence - Possible bad solution!");
      return c.succeeds;
    });
    EXPECT_EQ(result, c.result) << c.label;
    EXPECT_EQ(ReadBytes(run.report), c.report) << c.label;
    EXPECT_EQ(FolderNames(run.dir.path()), (std::vector<std::string>{"net.OUT", "net.dat"}))
        << c.label;
  }
}

}  // namespace
}  // namespace trv
