// The resection, inaccessible-point, triangle and quadratic commands: a filed
// inaccessible point with its heading and empty line, the triangles' radio
// group as OPTION=keyword, no --output for what the dialog never files, and
// the exit codes of no solution and bad input. Expected values are the
// independently computed ones of the cogo tests.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kHeading = "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";

TEST(TriangleResectionCommands, InaccessiblePointAppendsEachResult) {
  test::TempDir dir;
  const std::string file = dir.file("points.out");
  const std::string stations =
      " XA=0.00 YA=0.00 ZA=100.00 HIA=1.50 XB=100.00 YB=0.00 ZB=100.00"
      " HIB=1.50 ZAD=90 ZBD=90";
  for (const char* angles : {" HAD=45 HBD=45", " HAD=45 HBD=90"}) {
    ASSERT_EQ(test::RunCommand(kCli + " inaccessible-point" + stations + angles + " --output '" +
                               file + "'"),
              0);
  }
  // The second point: 45 degrees at A, 90 at B over a base of 100.
  EXPECT_EQ(test::ReadBytes(file), kHeading +
                                       "        X = 50.000\r\n"
                                       "        Y = 50.000\r\n"
                                       "Elevation = 101.500\r\n"
                                       "\r\n" +
                                       kHeading +
                                       "        X = 100.000\r\n"
                                       "        Y = 100.000\r\n"
                                       "Elevation = 101.500\r\n"
                                       "\r\n");
}

TEST(TriangleResectionCommands, ResultsOnStandardOutput) {
  struct Case {
    const char* label;
    std::string arguments;
    std::string line;  // one line of the result text, Windows-1252
  };
  const Case cases[] = {
      {"two angles, the side opposite angle 1",
       "triangle-two-angles A1D=40 A2D=60 D1=10 OPTION=AAS",
       "      b        13.473      B    60\xB0"
       "00'00.0\""},
      {"two sides, the second of two triangles", "triangle-two-sides D1=10 A1D=40 D2=12 OPTION=ssa",
       "      b        12.000      B    129\xB0"
       "31'30.6\""},
      {"three sides", "triangle-three-sides D1=3 D2=4 D3=5", "          Area = 6.000"},
      {"quadratic", "quadratic A=1.00 B=-3 C=2", "             2 = 2.00"},
      {"resection",
       "resection X1=-100 Y1=100 X2=0 Y2=200 X3=150 Y3=100 A1D=45 A2D=56 A2M=18 A2S=35.76",
       "             ( 0.000, 0.000 )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string out;
    ASSERT_EQ(test::RunCommand(kCli + " --encoding cp1252 " + c.arguments, &out), 0);
    EXPECT_NE(out.find(c.line + "\n"), std::string::npos) << out;
  }
}

TEST(TriangleResectionCommands, FailuresAndUsage) {
  struct Case {
    const char* label;
    std::string arguments;
    int exitCode;
    std::string message;  // the start of standard error
  };
  const Case cases[] = {
      {"on the danger circle", "resection X1=0 Y1=100 X2=100 Y2=100 X3=100 Y3=0 A1D=45 A2D=45", 1,
       "The occupied point lies on or near the circle"},
      {"no triangle", "triangle-two-sides D1=5 A1D=150 D2=8 OPTION=ssa", 1,
       "Triangle could not be solved."},
      {"complex roots", "quadratic A=1 B=2 C=5", 1, "Error -- Numerical values"},
      {"an unknown option", "triangle-two-angles A1D=40 A2D=60 D1=10 OPTION=sss", 2,
       "trivanta-cli triangle-two-angles: OPTION is one of asa|aas|saa, not 'sss'"},
      {"no results file where the dialog files none", "quadratic A=1 B=-3 C=2 --output x.out", 2,
       "trivanta-cli quadratic: unknown option --output"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const std::string err = dir.file("err.txt");
    std::string out;
    EXPECT_EQ(
        test::RunCommand(
            "cd '" + dir.path() + "' && " + kCli + " " + c.arguments + " 2>'" + err + "'", &out),
        c.exitCode);
    EXPECT_EQ(out, "");
    EXPECT_EQ(test::ReadBytes(err).rfind(c.message, 0), 0u) << test::ReadBytes(err);
    EXPECT_EQ(test::ReadBytes(dir.file("x.out")), "");
  }
}

}  // namespace
}  // namespace trv
