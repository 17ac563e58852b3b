// trivanta-cli field-network and network-to-field on the example files: the
// report beside the file, the plot picture, the conversion, exit codes.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Runs field-network on copies of the .fld examples and checks the .RPT report written beside the
// data file, the SVG picture named by --plot, the optional points file and the pre-analysis
// report. Plane examples and 3D examples with a FRAME record go through the same command;
// network-to-field turns an older network file into a .fld file that field-network then adjusts.
// Bad input exits 1 and leaves no report; a missing file argument or a refused plot name exits 2.
const std::string kCli = TRIVANTA_CLI;

TEST(FieldNetworkCommand, WritesTheReportAndThePicture) {
  // Each example is copied to net.fld in its own folder, so the report is always net.RPT whatever
  // the example's name.
  for (const std::string example : {"field-network", "field-free-network"}) {
    SCOPED_TRACE(example);
    test::TempDir dir;
    const std::string data =
        dir.write("net.fld", test::ReadBytes(TRIVANTA_EXAMPLES "/" + example + ".fld"));
    std::string out;
    EXPECT_EQ(test::RunCommand(kCli + " field-network '" + data + "' --plot '" +
                                   dir.file("net.svg") + "'",
                               &out),
              0);
    EXPECT_EQ(out, dir.file("net.RPT") + "\n");
    const std::string report = test::ReadBytes(dir.file("net.RPT"));
    EXPECT_NE(report.find("\r\nStatistical Testing\r\n"), std::string::npos);
    EXPECT_NE(test::ReadBytes(dir.file("net.svg")).find("<svg"), std::string::npos);
    // A second run on the same file replaces net.RPT, and with --no-statistics the statistical
    // section is missing from it.
    EXPECT_EQ(test::RunCommand(kCli + " field-network '" + data + "' --no-statistics", &out), 0);
    EXPECT_EQ(test::ReadBytes(dir.file("net.RPT")).find("Statistical Testing"), std::string::npos);
  }
}

// A file with a FRAME record is adjusted in 3D by the same command.
TEST(FieldNetworkCommand, AdjustsThe3DExamples) {
  // Each 3D example is paired with one of its stations, whose name must appear as text in the plan
  // picture.
  for (const auto& [example, station] : {std::pair<std::string, std::string>{"control-survey", "M5"},
                                         {"control-gnss", "B"},
                                         {"control-local", "S3"}}) {
    SCOPED_TRACE(example);
    test::TempDir dir;
    const std::string data =
        dir.write("net.fld", test::ReadBytes(TRIVANTA_EXAMPLES "/" + example + ".fld"));
    std::string out;
    EXPECT_EQ(test::RunCommand(kCli + " field-network '" + data + "' --plot '" +
                                   dir.file("net.svg") + "'",
                               &out),
              0);
    EXPECT_EQ(out, dir.file("net.RPT") + "\n");
    const std::string report = test::ReadBytes(dir.file("net.RPT"));
    // Only the two geodetic examples get a geocentric coordinates section; control-local is
    // adjusted in local coordinates and must not have one.
    const bool geodetic = example != "control-local";
    EXPECT_EQ(report.find("\r\nGeocentric coordinates\r\n") != std::string::npos, geodetic);
    EXPECT_NE(report.find("\r\nStatistical Testing\r\n"), std::string::npos);
    const std::string picture = test::ReadBytes(dir.file("net.svg"));
    EXPECT_NE(picture.find("<svg"), std::string::npos);
    EXPECT_NE(picture.find(">" + station + "<"), std::string::npos);  // drawn in plan
  }
  test::TempDir dir;
  const std::string data =
      dir.write("net.fld", test::ReadBytes(TRIVANTA_EXAMPLES "/control-survey.fld"));
  std::string out;
  // --preanalysis writes a pre-analysis report in place of the adjustment, and --points writes the
  // points to a CSV file that must name station M5.
  EXPECT_EQ(test::RunCommand(kCli + " field-network '" + data + "' --preanalysis --points '" +
                                 dir.file("p.csv") + "'",
                             &out),
            0);
  EXPECT_NE(test::ReadBytes(dir.file("net.RPT")).find("PRE-ANALYSIS"), std::string::npos);
  EXPECT_NE(test::ReadBytes(dir.file("p.csv")).find("M5"), std::string::npos);
}

TEST(FieldNetworkCommand, RefusesBadInput) {
  test::TempDir dir;
  std::string out;
  const std::string bad = dir.write("bad.fld", "POINT A 0 0\nDIST A B 10\n");
  EXPECT_EQ(test::RunCommand(kCli + " field-network '" + bad + "' 2>'" + dir.file("err") + "'",
                             &out),
            1);
  EXPECT_EQ(out, "");
  EXPECT_NE(test::ReadBytes(dir.file("err"))
                .find("Line 2 of the field file: the point B has not been declared by a POINT line."),
            std::string::npos);
  // No report is left behind: net RPT must be empty or absent after the failure.
  EXPECT_FALSE(test::ReadBytes(dir.file("bad.RPT")).size() > 0);
  EXPECT_EQ(test::RunCommand(kCli + " field-network 2>/dev/null"), 2);
  // A plot path ending in .txt is refused as a usage error, exit 2.
  EXPECT_EQ(test::RunCommand(kCli + " field-network '" + bad + "' --plot x.txt 2>/dev/null"), 2);
}

TEST(FieldNetworkCommand, ConvertsANetworkFileAndAdjustsIt) {
  test::TempDir dir;
  const std::string data =
      dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  std::string out;
  // The converted file takes the data file's stem with .fld and its path is the only thing
  // printed.
  EXPECT_EQ(test::RunCommand(kCli + " network-to-field '" + data + "'", &out), 0);
  EXPECT_EQ(out, dir.file("net.fld") + "\n");
  EXPECT_EQ(test::RunCommand(kCli + " field-network '" + dir.file("net.fld") + "'", &out), 0);
  EXPECT_EQ(out, dir.file("net.RPT") + "\n");
  // A network file already named .fld would be replaced by its conversion.
  const std::string same = dir.write("other.fld", test::ReadBytes(data));
  EXPECT_EQ(test::RunCommand(kCli + " network-to-field '" + same + "' 2>/dev/null", &out), 1);
  // Exit 1, and the data file keeps its bytes: nothing was written over it.
  EXPECT_EQ(test::ReadBytes(same), test::ReadBytes(data));
}

}  // namespace
}  // namespace trv
