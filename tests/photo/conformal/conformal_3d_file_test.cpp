// The three-dimensional conformal transformation on data files: the
// byte-exact report (its numbers checked once against
// tests/data/photo/independent_conformal.txt), the matrices printout, and the
// messages of files that cannot be used.

#include <gtest/gtest.h>

#include "core/io/text_file.h"
#include "photo/conformal/conformal_3d.h"
#include "photo/conformal/conformal_3d_data.h"
#include "photo/conformal/conformal_3d_report.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kTooFew =
    "Insufficient data for solution!\rAdjustment requires 2 horizontal control stations\r"
    "and 3 vertical control stations.";

std::string Strip3() { return test::ReadBytes(TRIVANTA_TEST_DATA "/strip3.dat"); }

TEST(Conformal3DFile, ReportsMatchTheirFixtures) {
  struct Case {
    const char* fixture;
    Conformal3DOptions options;
  };
  for (const Case& c : {Case{"strip3.out.expected", {false, false}},
                        Case{"strip3_statistics.out.expected", {false, true}}}) {
    SCOPED_TRACE(c.fixture);
    test::TempDir dir;
    const std::string data = dir.write("strip3.dat", Strip3());
    test::ScriptedHost host;
    const Conformal3DRun run = RunConformal3D(host, data, c.options);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.reportPath, dir.file("strip3.out"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(test::ReadBytes(run.reportPath),
              test::ReadBytes(std::string(TRIVANTA_TEST_DATA "/") + c.fixture));
  }
}

TEST(Conformal3DFile, AnglesAreReportedInTheirPrincipalRanges) {
  // Made by tests/data/photo/reduced_angles.py with omega = -170, phi = 5,
  // kappa = 45 degrees, scale 2: two horizontal and four vertical-only
  // control points, whose fit may end on an equivalent set of angles.
  test::TempDir dir;
  const std::string data = dir.write(
      "r.dat", test::ReadBytes(TRIVANTA_TEST_DATA "/conformal_3d_reduced_angles.dat"));
  test::ScriptedHost host;
  const Conformal3DRun run = RunConformal3D(host, data, {false, false});
  ASSERT_TRUE(run.ok);
  const std::string report = test::ReadBytes(run.reportPath);
  EXPECT_NE(report.find("Scale =         2.00000\r\n"
                        "Omega =   -170\xB0" "00'00.0\"\r\n"
                        "  Phi =      5\xB0" "00'00.0\"\r\n"
                        "Kappa =     45\xB0" "00'00.0\"\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\r\n         P      5086.622      3016.795       186.193\r\n"),
            std::string::npos)
      << report;
}

TEST(Conformal3DFile, MatricesFollowEveryPass) {
  test::TempDir dir;
  const std::string data = dir.write("strip3.dat", Strip3());
  test::ScriptedHost host;
  const Conformal3DRun run = RunConformal3D(host, data, {true, true});
  ASSERT_TRUE(run.ok);
  const std::string report = test::ReadBytes(run.reportPath);
  std::size_t passes = 0;
  for (auto at = report.find("X matrix\r\n~~~~~~~~\r\n"); at != std::string::npos;
       at = report.find("X matrix\r\n~~~~~~~~\r\n", at + 1))
    ++passes;
  const auto iterations = report.find("Iterations: ");
  ASSERT_NE(iterations, std::string::npos);
  EXPECT_EQ(std::to_string(passes), report.substr(iterations + 12, report.find("\r\n", iterations) - iterations - 12));
  EXPECT_NE(report.find("J matrix"), std::string::npos);
  EXPECT_NE(report.find("\r\nINVERSE MATRIX\r\n"), std::string::npos);
}

TEST(Conformal3DFile, AnIterationThatDidNotSettleEndsTheReportSaying) {
  const TextFile file = ReadTextFile(TRIVANTA_TEST_DATA "/strip3.dat");
  test::ScriptedHost host;
  const auto data = ReadConformal3D(file.lines, host);
  ASSERT_TRUE(data);
  Conformal3DFit fit = FitConformal3D(data->points, {});
  fit.end = Conformal3DEnd::NotConverged;
  fit.passes = 10;
  EXPECT_NE(Conformal3DReport("strip3.dat", *data, fit, false)
                .find("\r\nIterations: 10\r\nSolution did not converge in 9 iterations.\r\n\r\n"
                      "******    Run Terminated    ******\r\n\r\nTransformed Coordinates\r\n"),
            std::string::npos);
  fit.end = Conformal3DEnd::Diverging;
  fit.previousS0 = 0.0312;
  EXPECT_NE(Conformal3DReport("strip3.dat", *data, fit, false)
                .find("\r\nSolution was diverging\r\nPrevious Standard Deviation was  0.031\r\n\r\n"
                      "******    Run Terminated    ******\r\n"),
            std::string::npos);
}

TEST(Conformal3DFile, FileThatCannotBeUsedGivesItsMessagesAndNoReport) {
  const std::string control = "T\r\n3 3 4\r\nA 0 0\r\nB 100 0\r\nC 0 100\r\nA 1\r\nB 2\r\nC 3\r\n";
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> messages;  // "" = a read-error message of any text
  };
  const Case cases[] = {
      {"two vertical points", "T\r\n3 2 4\r\n", {kTooFew}},
      {"one horizontal point", "T\r\n1 3 4\r\n", {kTooFew}},
      {"counts not numbers", "T\r\n3 x 4\r\n", {""}},
      {"empty file", "", {""}},
      {"missing control line", "T\r\n3 3 4\r\nA 0 0\r\nB 100 0\r\n", {"Error in reading data file."}},
      {"bad control number", "T\r\n3 3 4\r\nA 0 0\r\nB 100 q\r\n", {""}},
      // The word on tabs follows the line where reading stopped.
      {"tab is no separator", control + "A\t0 0 0\r\nB 1 0 0\r\nC 0 1 0\r\n",
       {"", "Reading stopped at line 9 of the data file.",
        "A tab is not a separator in this file: separate the values with blanks or commas."}},
      {"tab between control values", "T\r\n3 3 4\r\nA 0\t0\r\n",
       {"", "Reading stopped at line 3 of the data file.",
        "A tab is not a separator in this file: separate the values with blanks or commas."}},
      {"control point never measured", control + "A 0 0 0\r\nB 1 0 0\r\n",
       {"Error in reading data file."}},
      {"more points than the count", control + "A 0 0 0\r\nB 1 0 0\r\nC 0 1 0\r\nD 1 1 0\r\nE 2 2 0\r\n",
       {"Error in reading data file."}},
      {"points on one line", control.substr(0, 10) + "A 0 0\r\nB 100 0\r\nC 200 0\r\nA 1\r\nB 2\r\nC 3\r\n" +
                                 "A 0 0 0\r\nB 1 0 0\r\nC 2 0 0\r\n",
       {"Problems computing initial approximations.",
        "Solution cannot be determined. Check data file for errors."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string data = dir.write("c.dat", c.content);
    test::ScriptedHost host;
    const Conformal3DRun run = RunConformal3D(host, data, {});
    EXPECT_FALSE(run.ok);
    EXPECT_FALSE(FileExists(dir.file("c.out")));
    const std::vector<std::string> said = test::WithoutStop(host.messages);
    ASSERT_EQ(said.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      if (!c.messages[i].empty()) {
        EXPECT_EQ(said[i], c.messages[i]);
      }
    }
  }
}

TEST(Conformal3DFile, VerticalOnlyPointsAndTransformedOnlyPoints) {
  // Two horizontal points and three vertical ones, one of them vertical
  // only: no redundancy, S0 reported as 0; point P is only transformed.
  test::TempDir dir;
  const std::string data = dir.write(
      "v.dat", "Vertical only\r\n2 3 4\r\nA 0 0\r\nB 200 0\r\nA 10\r\nB 10\r\nv 30\r\n"
               "a 0 0 0 0.5,0.5,1\r\nb 100 0 0\r\nV 50 50 10\r\nP 50 0 0\r\n");
  test::ScriptedHost host;
  const Conformal3DRun run = RunConformal3D(host, data, {false, true});
  ASSERT_TRUE(run.ok);
  EXPECT_TRUE(host.messages.empty());
  const std::string report = test::ReadBytes(run.reportPath);
  EXPECT_NE(report.find("\r\n         V" + std::string(44, ' ') + "        30.000   0.000\r\n"),
            std::string::npos)
      << report;
  // Standard deviations of the measured coordinates, as given.
  EXPECT_NE(report.find("\r\n         A         0.000         0.000         0.000   0.500   0.500   1.000\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Scale =         2.00000\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Reference Standard Deviation: 0.000\r\nDegrees of Freedom: 0\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("\r\n         P       100.000         0.000        10.000\r\n"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace trv
