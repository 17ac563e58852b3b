// trivanta-cli radial, stadia and forward: the same files as the desktop
// program writes, the plot, the options' messages and the exit codes.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Runs the radial, stadia and forward commands of trivanta-cli and compares the .OUT report and
// .PTS points written beside the data file with fixtures under tests/data/traverse. radial may
// also write a plot or, with --script and a positive --scale, a .SCR script; failures must write
// none of these files. Option values are checked as the desktop dialogs check them, and a bad one
// is a usage error, exit 2; forward reads courses from COURSE fields or from a --courses file and
// prints to standard output unless --output names a file.
const std::string kCli = TRIVANTA_CLI;
// The traverse fixtures folder, reached from the examples folder.
const std::string kData = TRIVANTA_EXAMPLES "/../tests/data/traverse";

TEST(RadialCommand, WritesReportPointsAndPlot) {
  test::TempDir dir;
  const std::string data = dir.write("notes.dat", test::ReadBytes(kData + "/radial.dat"));
  std::string out;
  // Elevations, curvature and refraction and meters are all switched on so that the whole report
  // is compared byte for byte with the fixture.
  ASSERT_EQ(test::RunCommand(kCli + " radial '" + data +
                                 "' --elevations --curvature-refraction --units meters --plot '" +
                                 dir.file("notes.svg") + "'",
                             &out),
            0);
  EXPECT_EQ(out, dir.file("notes.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("notes.OUT")), test::ReadBytes(kData + "/radial.OUT.expected"));
  EXPECT_EQ(test::ReadBytes(dir.file("notes.PTS")), test::ReadBytes(kData + "/radial.PTS.expected"));
  EXPECT_NE(test::ReadBytes(dir.file("notes.svg")).find(">Radial Survey - Trivanta</text>"),
            std::string::npos);
}

// --script without --scale, with a zero scale or with one that is not a number exits 2 for each
// case.
TEST(RadialCommand, ScriptNeedsAPositiveScale) {
  test::TempDir dir;
  const std::string data = dir.write("n.dat", "n\nST 0 0 0 0 0\nQ 10 0 0 0\n");
  for (const char* scale : {"", " --scale 0", " --scale x"}) {
    SCOPED_TRACE(scale);
    EXPECT_EQ(test::RunCommand(kCli + " radial '" + data + "' --script" + scale + " 2>/dev/null"), 2);
  }
  EXPECT_EQ(test::RunCommand(kCli + " radial '" + data + "' --script --scale 500"), 0);
  // With --scale 500 the script written as n.SCR sets PDSIZE to 50.
  EXPECT_NE(test::ReadBytes(dir.file("n.SCR")).find("SETVAR PDSIZE\r\n50\r\n"), std::string::npos);
}

// Point A is good but B's value "x" is not a number; the run exits 1 and writes neither the report
// nor the plot, not even A's part.
TEST(RadialCommand, BadPointFailsWritingNothing) {
  test::TempDir dir;
  const std::string data = dir.write("n.dat", "n\nST 0 0 0 0 0\nA 10 0 0 0\nB x 0 0 0\n");
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " radial '" + data + "' --plot '" + dir.file("p.png") +
                                 "' 2>/dev/null",
                             &out),
            1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::ReadBytes(dir.file("n.OUT")), "");     // no report
  EXPECT_EQ(test::ReadBytes(dir.file("p.png")), "");  // no plot
}

TEST(RadialCommand, PlotMayNotReplaceTheRunsFiles) {
  test::TempDir dir;
  // A data file that is also the picture named: refused before anything is written.
  const std::string svg = dir.write("n.svg", "keep");
  // The data file named again as the plot is refused with exit 1, and its content "keep" stays as
  // it was.
  EXPECT_EQ(test::RunCommand(kCli + " radial '" + svg + "' --plot '" + svg + "' 2>/dev/null"), 1);
  EXPECT_EQ(test::ReadBytes(svg), "keep");
  EXPECT_EQ(test::ReadBytes(dir.file("n.OUT")), "");  // no report either
}

TEST(StadiaCommand, ThreeWireReportMatchesTheFixture) {
  test::TempDir dir;
  const std::string data = dir.write("shots.dat", test::ReadBytes(kData + "/stadia.dat"));
  std::string out;
  // --c 1 with --format three-wire reads the three-wire shots; report and points must match their
  // fixtures byte for byte.
  ASSERT_EQ(test::RunCommand(kCli + " stadia '" + data + "' --c 1 --format three-wire", &out), 0);
  EXPECT_EQ(out, dir.file("shots.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("shots.OUT")), test::ReadBytes(kData + "/stadia.OUT.expected"));
  EXPECT_EQ(test::ReadBytes(dir.file("shots.PTS")), test::ReadBytes(kData + "/stadia.PTS.expected"));
}

// Four option values are refused as usage errors: a non-number, a number with a trailing
// character, a lone minus sign and an unknown format; k 100 with c 0 is accepted.
TEST(StadiaCommand, OptionsAreReadAsTheDialogReadsThem) {
  test::TempDir dir;
  const std::string data = dir.write("s.dat", "s\nST 0 0 0 0 0 50 1.5\nA 1 1.5 0 0 0 0 0 0\n");
  const struct {
    const char* options;
    int code;
  } cases[] = {{"--k x", 2}, {"--c 1x", 2}, {"--max-discrepancy -", 2},
               {"--format wires", 2}, {"--k 100 --c 0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(test::RunCommand(kCli + " stadia '" + data + "' " + c.options + " 2>/dev/null"),
              c.code);
  }
}

TEST(ForwardCommand, CoursesFromFieldsAndFile) {
  test::TempDir dir;
  std::string out;
  // Each COURSE field is a list split by semicolons whose last field here is "traverse", so the
  // second course starts where the first ended; --encoding cp1252 prints the degree sign as one
  // byte.
  ASSERT_EQ(test::RunCommand(kCli +
                                 " forward X1=1000 Y1=1000 'COURSE1=100;90;0;0;;;;traverse' "
                                 "'COURSE2=50;270;0;0;;;;traverse' --encoding cp1252",
                             &out),
            0);
  // Coordinates are printed with commas grouping the thousands, so 1100 appears as 1,100.000.
  EXPECT_NE(out.find("      Sighted station coordinates: (1,100.000,1,000.000)"),
            std::string::npos);
  EXPECT_NE(out.find("             Azimuth: 180\xB0" "00'00.0\""), std::string::npos);
  EXPECT_NE(out.find("      Sighted station coordinates: (1,100.000,950.000)"), std::string::npos);

  // The courses file uses CR LF line ends and has an empty line between its two courses.
  const std::string courses = dir.write("c.txt", "100;90\r\n\r\n100;180\r\n");
  const std::string output = dir.file("f.out");
  // X2 and Y2 are given and no course is marked traverse, so both courses are laid out from the
  // start point (0, 0).
  ASSERT_EQ(test::RunCommand(kCli + " forward X1=0 Y1=0 X2=0 Y2=10 --courses '" + courses +
                                 "' --output '" + output + "'",
                             &out),
            0);
  EXPECT_EQ(out, output + "\n");
  const std::string filed = test::ReadBytes(output);
  // Radial: both courses leave (0, 0); each block is followed by a line end.
  EXPECT_NE(filed.find("Sighted station coordinates: (100.000,0.000)\r\n\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(filed.find("Sighted station coordinates: (0.000,-100.000)"), std::string::npos);
  // Y1 is left out; the run fails with exit 1.
  EXPECT_EQ(test::RunCommand(kCli + " forward X1=0 X2=5 'COURSE1=1;0' 2>/dev/null"), 1);
}

TEST(ForwardCommand, CourseFieldsThatAreNoCourseAreUsageErrors) {
  struct Case {
    const char* courses;
    int code;
  } cases[] = {
      {"'COURSE1=100;90;;;;;;sideways'", 2},         // neither traverse nor radial
      {"'COURSE1=100;90;;;;;;Traverse'", 0},         // keywords in any case
      {"'COURSE99999999999=100;90' 'COURSE2=5;0'", 0},  // only the order counts
      {"'COURSE999999999999999999999=100;90'", 2},  // beyond any count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.courses);
    std::string err;
    // 2>&1 comes before >/dev/null, so err gets only standard error while standard output is
    // thrown away.
    EXPECT_EQ(test::RunCommand(kCli + " forward X1=0 Y1=0 Zd=0 " + c.courses + " 2>&1 >/dev/null",
                               &err),
              c.code);
    // A usage error's message starts with the program and command name.
    if (c.code == 2) {
      EXPECT_EQ(err.rfind("trivanta-cli forward: ", 0), 0u) << err;
    }
  }
}

TEST(ForwardCommand, ExampleCoursesFileMatchesTheIndependentFixture) {
  test::TempDir dir;
  const std::string output = dir.file("forward.out");
  // The example courses file shipped with the program must give exactly the fixture that was
  // computed independently.
  ASSERT_EQ(test::RunCommand(kCli + " forward X1=1000 Y1=1000 Zd=0 --courses '" TRIVANTA_EXAMPLES
                                    "/forward-courses.txt' --output '" + output + "'"),
            0);
  EXPECT_EQ(test::ReadBytes(output), test::ReadBytes(kData + "/forward.out.expected"));
}

}  // namespace
}  // namespace trv
