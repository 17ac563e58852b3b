// trivanta-cli horizontal-curve on the two examples, and how it refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Path of the built program, as in the other command-line tests.
const std::string kCli = TRIVANTA_CLI;

// The example's FIELD=VALUE lines as quoted arguments.
std::string ExampleArguments(const std::string& name) {
  // Each non-empty line of the example becomes one argument in single quotes, so a value with
  // spaces stays whole; blank lines are dropped.
  std::istringstream in(test::ReadBytes(TRIVANTA_EXAMPLES "/" + name));
  std::string line, arguments;
  while (std::getline(in, line))
    if (!line.empty()) arguments += " '" + line + "'";
  return arguments;
}

TEST(HorizontalCurveCommand, WritesTheNotesAndTheFilesOfEachExample) {
  for (const char* example : {"horizontal-curve-arc.fields", "horizontal-curve-chord.fields"}) {
    test::TempDir dir;
    // The --crd and --dxf files take the report's stem with upper-case extensions, notes.CRD and
    // notes.DXF, in the same folder.
    const std::string report = dir.file("notes.out");
    std::string out;
    EXPECT_EQ(test::RunCommand(kCli + " horizontal-curve" + ExampleArguments(example) +
                                   " --report '" + report + "' --crd --dxf",
                               &out),
              0)
        << example;
    // Standard output names only the report, not the CRD or DXF file.
    EXPECT_EQ(out, report + "\n") << example;
    const std::string notes = test::ReadBytes(report);
    EXPECT_NE(notes.find("Coordinates for Curve"), std::string::npos) << example;
    // The CRD file opens with point number 1 followed by a comma.
    EXPECT_EQ(test::ReadBytes(dir.file("notes.CRD")).substr(0, 2), "1,") << example;
    EXPECT_NE(test::ReadBytes(dir.file("notes.DXF")).find("ENTITIES"), std::string::npos)
        << example;
  }
}

TEST(HorizontalCurveCommand, TheArcExampleStakesTheTextbookCurve) {
  test::TempDir dir;
  const std::string report = dir.file("notes.out");
  ASSERT_EQ(test::RunCommand(kCli + " horizontal-curve" +
                             ExampleArguments("horizontal-curve-arc.fields") + " --report '" +
                             report + "'"),
            0);
  const std::string notes = test::ReadBytes(report);
  // These lines fit I = 30° and R = 1,000: T = 1000 tan 15° = 267.95; the 33.39 ft from the PC at
  // 9+66.61 to 10+00 deflects 33.39 / 2000 rad = 0°57'24"; the last 90.21 ft of arc to 14+90.21
  // deflects 2°35'04", with chord 2000 sin 2°35'04" = 90.18, bringing the total to I/2 = 15°.
  for (const char* line :
       {"                       Tangent Distance = 267.95\r\n",
        "       14+90.21 |      90.18 |          2\xB0" "35'04\" |         15\xB0" "00'00\" |\r\n",
        "       10+00.00 |      33.39 |          0\xB0" "57'24\" |          0\xB0" "57'24\" |\r\n"})
    EXPECT_NE(notes.find(line), std::string::npos) << line;
}

TEST(HorizontalCurveCommand, RefusesWhatTheDialogRefuses) {
  test::TempDir dir;
  std::string err;
  const std::string base = kCli + " horizontal-curve STATION=10+00 INTERVAL=50 ";
  // ID=0 is refused in the dialog's own words with exit 1, and the report is never created.
  EXPECT_EQ(test::RunCommand(base + "ID=0 R=1000 --report '" + dir.file("a.out") + "' 2>&1",
                             &err),
            1);
  EXPECT_NE(err.find("Please re-enter intersection angle."), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("a.out")));

  // A refusal with exit 1 leaves nothing at the path given as the report.
  EXPECT_EQ(test::RunCommand(base + "ID=30 R=1000 COORDINATES=1 --crd --report '" +
                             dir.file("a.CRD") + "' 2>/dev/null"),
            1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("a.CRD")));

  // Without --report, with a UNITS choice it lacks, and with SIZE=3 in place of R, the run stops
  // with 2 rather than the 1 of a refused value.
  EXPECT_EQ(test::RunCommand(base + "ID=30 R=1000 2>/dev/null"), 2);  // no --report
  EXPECT_EQ(test::RunCommand(base + "ID=30 R=1000 UNITS=yards --report '" + dir.file("a.out") +
                             "' 2>/dev/null"),
            2);
  EXPECT_EQ(test::RunCommand(base + "ID=30 SIZE=3 --report '" + dir.file("a.out") +
                             "' 2>/dev/null"),
            2);
}

// The boxes as the dialog takes them: typed text in the report's code page,
// an emptied box refused, D unticking R, files only with coordinates.
TEST(HorizontalCurveCommand, TakesTheBoxesAsTheDialogDoes) {
  test::TempDir dir;
  const std::string report = dir.file("notes.out");
  const std::string base = kCli + " horizontal-curve STATION=10+00 INTERVAL=50 --report '" +
                           report + "' ";
  // UTF-8 "Église" is written as Windows-1252, centred on its six characters.
  ASSERT_EQ(test::RunCommand(base + "ID=30 R=1000 'TITLE=\xC3\x89glise'"), 0);
  EXPECT_NE(test::ReadBytes(report).find("\r\n" + std::string(37, ' ') + "\xC9glise\r\n"),
            std::string::npos);
  // D = 5 deg on the arc definition: R = 100 / (5 pi / 180) = 1,145.92 ft,
  // printed without decimals as none were typed.
  ASSERT_EQ(test::RunCommand(base + "ID=30 DBOX=1 DD=5"), 0);
  EXPECT_NE(test::ReadBytes(report).find("                                 Radius = 1,146\r\n"),
            std::string::npos);

  std::string err;
  // X= given empty with coordinates on is refused with the message for the X box, exit 1.
  EXPECT_EQ(test::RunCommand(base + "ID=30 R=1000 COORDINATES=1 X= 2>&1", &err), 1);
  EXPECT_NE(err.find("Please re-enter X-coordinate for PC or PI."), std::string::npos) << err;
  // Ticking both D and R while giving both values is a usage error, exit 2.
  EXPECT_EQ(test::RunCommand(base + "ID=30 DBOX=1 DD=5 RBOX=1 R=1000 2>/dev/null"), 2);
  // CRD or DXF output asked for without COORDINATES is refused with 2; running in an empty folder
  // with a relative report name shows that not even notes.out is written.
  for (const char* files : {"--crd", "--dxf", "DXF=1"}) {
    test::TempDir empty;
    EXPECT_EQ(test::RunCommand("cd '" + empty.path() + "' && " + kCli +
                               " horizontal-curve STATION=10+00 INTERVAL=50 ID=30 R=1000 "
                               "--report notes.out " + files + " 2>/dev/null"),
              2)
        << files;
    // std::distance over a directory iterator counts its entries; 0 means nothing was created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(empty.path()), {}), 0) << files;
  }
}

}  // namespace
}  // namespace trv
