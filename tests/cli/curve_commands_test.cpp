// trivanta-cli vertical-curve, horizontal-curve-design, vertical-curve-design
// and circle-fit: the reports they write or print, and their exit codes.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Runs the curve commands of trivanta-cli with NAME=value fields and checks what they write or
// print. vertical-curve puts its notes in the --report path with .OUT appended and prints only
// that path; the two design commands and circle-fit differ, the design commands printing their
// whole report on standard output. Failed computations exit 1, usage errors 2.
const std::string kCli = TRIVANTA_CLI;

TEST(CurveCommands, VerticalCurveWritesItsNotes) {
  test::TempDir dir;
  std::string out;
  // --report names "road" without an extension, and the notes land in road.OUT.
  EXPECT_EQ(test::RunCommand(kCli + " vertical-curve L=400.00 VPI=12+50.00 SI=50.00 G1=2 G2=-2 "
                                    "ELEV=100.00 TITLE=Road --report '" + dir.file("road") + "'",
                             &out),
            0);
  EXPECT_EQ(out, dir.file("road.OUT") + "\n");
  const std::string notes = test::ReadBytes(dir.file("road.OUT"));
  // With equal and opposite grades the high point falls on the VPI station 12+50.00; 98.00 is ELEV
  // less the middle ordinate (G1 − G2)·L/800 = 4·400/800 = 2.00.
  EXPECT_NE(notes.find("Maximum elevation = 98.00 @ station 12+50.00\r\n"), std::string::npos);

  // A bad field fails and writes nothing; a missing report or a wrong keyword is a usage error.
  EXPECT_EQ(test::RunCommand(kCli + " vertical-curve L=0 VPI=1000 SI=50 G1=1 G2=2 ELEV=1 "
                                    "--report '" + dir.file("bad.out") + "' 2>/dev/null", &out),
            1);
  // A field that fails leaves bad.out empty: ReadBytes gives "" whether the file is empty or was
  // never made.
  EXPECT_EQ(test::ReadBytes(dir.file("bad.out")), "");
  // Leaving out --report is a usage error, exit 2, not a failed computation.
  EXPECT_EQ(test::RunCommand(kCli + " vertical-curve L=1 VPI=1 SI=1 G1=1 G2=2 ELEV=1 2>/dev/null"),
            2);
  // TYPE accepts only its known keywords; "steep" is a usage error.
  EXPECT_EQ(test::RunCommand(kCli + " vertical-curve TYPE=steep L=1 VPI=1 SI=1 G1=1 G2=2 ELEV=1 "
                                    "--report '" + dir.file("x.out") + "' 2>/dev/null"),
            2);
}

TEST(CurveCommands, DesignCommandsPrintTheirReports) {
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-curve-design V=50 E=0.06", &out), 0);
  EXPECT_NE(out.find("Minimum curve radius: 835 ft"), std::string::npos);
  // With LOCATION=city the report shows the design values lowered to 60 mph and 0.04 ft/ft from
  // the requested 70 and 0.10.
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-curve-design V=70 E=0.10 LOCATION=city", &out), 0);
  EXPECT_NE(out.find("     Velocity: 60 mph      Superelevation: 0.04 ft/ft"), std::string::npos);
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-curve-design V=50 E=0.06 LOCATION=town 2>/dev/null"),
            2);
  EXPECT_EQ(test::RunCommand(kCli + " vertical-curve-design V=50 G1=-2 G2=3", &out), 0);
  EXPECT_NE(out.find("Minimum length of curve: 444 ft"), std::string::npos);
  // Equal grades give no change of grade to design for, so the command fails with exit 1 rather
  // than 2.
  EXPECT_EQ(test::RunCommand(kCli + " vertical-curve-design V=50 G1=1 G2=1 2>/dev/null"), 1);
}

TEST(CurveCommands, CircleFitOnTheExample) {
  test::TempDir dir;
  const std::string data =
      dir.write("arc.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/circle-fit.dat"));
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " circle-fit '" + data + "'", &out), 0);
  EXPECT_EQ(out, dir.file("arc.OUT") + "\n");
  // numpy (tests/tools/independent_circle_fit.py's model) on the rounded example.
  EXPECT_NE(test::ReadBytes(dir.file("arc.OUT")).find("With A Radius of   : 100.002\r\n"),
            std::string::npos);
  EXPECT_EQ(test::RunCommand(kCli + " circle-fit 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
