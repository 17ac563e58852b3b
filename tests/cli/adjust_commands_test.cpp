// trivanta-cli horizontal-network and leveling on the example files: the same
// reports as the desktop program writes (the adjust fixtures, which hold the
// reports without their statistical testing: those runs say --no-statistics),
// the network plot as PNG, SVG or PDF, exit codes.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kAdjustData = TRIVANTA_EXAMPLES "/../tests/data/adjust";

TEST(AdjustCommands, HorizontalNetworkWritesTheReportBesideTheFile) {
  test::TempDir dir;
  const std::string data =
      dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + data + "' --no-statistics", &out), 0);
  EXPECT_EQ(out, dir.file("net.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("net.OUT")),
            test::ReadBytes(kAdjustData + "/horizontal-network.OUT"));

  const std::string bad = dir.write("bad.dat", "t\n1 0 0 1 3\n");
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + bad + "' 2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network 2>/dev/null"), 2);
}

std::uint32_t BigEndian(const std::string& bytes, size_t at) {
  std::uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST(AdjustCommands, HorizontalNetworkDrawsThePlotIntoAPicture) {
  test::TempDir dir;
  const std::string data =
      dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  const std::string q = " horizontal-network '" + data + "' --no-statistics";
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + q + " --plot '" + dir.file("net.png") + "'", &out), 0);
  EXPECT_EQ(out, dir.file("net.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("net.OUT")),
            test::ReadBytes(kAdjustData + "/horizontal-network.OUT"));
  const std::string png = test::ReadBytes(dir.file("net.png"));
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // The network viewer's 450 by 450 picture at two pixels a pixel.
  EXPECT_EQ(BigEndian(png, 16), 900u);
  EXPECT_EQ(BigEndian(png, 20), 900u);

  // A picture that cannot be written fails the run and says why; no file name
  // for the picture, or one of another kind, is a usage error; a failed
  // adjustment draws nothing.
  EXPECT_EQ(test::RunCommand(kCli + q + " --plot '" + dir.file("no/such/net.png") + "' 2>&1", &out),
            1);
  EXPECT_EQ(out, "The plot could not be written to " + dir.file("no/such/net.png") + ".\n");
  EXPECT_EQ(test::RunCommand(kCli + q + " --plot= 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + q + " --plot '" + dir.file("net.bmp") + "' 2>&1", &out), 2);
  EXPECT_EQ(out,
            "trivanta-cli horizontal-network: --plot needs a file name ending in .png, .svg or "
            ".pdf\nSee: trivanta-cli help horizontal-network\n");
  EXPECT_EQ(test::ReadBytes(dir.file("net.bmp")), "");
  const std::string bad = dir.write("bad.dat", "t\n1 0 0 1 3\n");
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + bad + "' --plot '" +
                             dir.file("bad.png") + "' 2>/dev/null"),
            1);
  EXPECT_EQ(test::ReadBytes(dir.file("bad.png")), "");
}

// The extension chooses the kind of picture, in any case. The SVG holds the
// station names as words (in UTF-8), the PDF its fonts.
TEST(AdjustCommands, HorizontalNetworkDrawsSvgAndPdfWithFindableNames) {
  test::TempDir dir;
  std::string network = test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat");
  for (size_t at = 0; (at = network.find("CREEK", at)) != std::string::npos; ++at)
    network.replace(at, 5, "CR\xC9" "EK");  // Windows-1252 E acute
  const std::string data = dir.write("net.dat", network);
  const std::string q = " horizontal-network '" + data + "' --plot '";
  ASSERT_EQ(test::RunCommand(kCli + q + dir.file("net.SVG") + "'"), 0);
  ASSERT_EQ(test::RunCommand(kCli + q + dir.file("net.pdf") + "'"), 0);
  const std::string svg = test::ReadBytes(dir.file("net.SVG"));
  EXPECT_EQ(svg.find("<?xml"), 0u);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  for (const char* name : {">HILLTOP</text>", ">CR\xC3\x89" "EK</text>", ">Drawing scale is 1:"})
    EXPECT_NE(svg.find(name), std::string::npos) << name;
  const std::string pdf = test::ReadBytes(dir.file("net.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("LiberationSans"), std::string::npos);
}

TEST(AdjustCommands, LevelingNeedsItsWeightingAndWritesTheReport) {
  test::TempDir dir;
  const std::string data =
      dir.write("leveling.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/leveling.dat"));
  EXPECT_EQ(test::RunCommand(kCli + " leveling '" + data + "' 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " leveling '" + data + "' --weights lengths 2>/dev/null"), 2);
  EXPECT_EQ(test::ReadBytes(dir.file("leveling.OUT")), "");
  std::string out;
  EXPECT_EQ(
      test::RunCommand(kCli + " leveling '" + data + "' --weights distances --no-statistics 2>/dev/null",
                       &out),
      0);
  EXPECT_EQ(out, dir.file("leveling.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("leveling.OUT")),
            test::ReadBytes(kAdjustData + "/leveling.OUT"));
}

// Without --no-statistics both reports are the fixture followed by the
// statistical testing section.
TEST(AdjustCommands, ReportsEndWithTheStatisticalTestingByDefault) {
  struct Case {
    const char* label;
    const char* example;
    const char* arguments;
    const char* fixture;
  };
  const Case cases[] = {
      {"horizontal network", "horizontal-network.dat", " horizontal-network", "horizontal-network.OUT"},
      {"leveling", "leveling.dat", " leveling --weights distances", "leveling.OUT"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string data =
        dir.write("run.dat", test::ReadBytes(std::string(TRIVANTA_EXAMPLES "/") + c.example));
    ASSERT_EQ(test::RunCommand(kCli + c.arguments + " '" + data + "' >/dev/null 2>&1"), 0)
        << c.label;
    const std::string report = test::ReadBytes(dir.file("run.OUT"));
    const std::string fixture = test::ReadBytes(kAdjustData + "/" + c.fixture);
    EXPECT_EQ(report.substr(0, fixture.size()), fixture) << c.label;
    const std::string section =
        "\r\n\r\n\r\n*******************\r\nStatistical Testing\r\n*******************\r\n";
    EXPECT_EQ(report.substr(fixture.size(), section.size()), section) << c.label;
  }
}

TEST(AdjustCommands, GpsNetworkWritesTheReportAndCoordinateFile) {
  test::TempDir dir;
  const std::string data =
      dir.write("gps.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/gps-network.dat"));
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " gps-network '" + data + "' --xyz --no-statistics", &out), 0);
  EXPECT_EQ(out, dir.file("gps.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("gps.OUT")), test::ReadBytes(kAdjustData + "/gps-network.OUT"));
  EXPECT_NE(test::ReadBytes(dir.file("gps.XYZ")), "");

  // By default the report ends with its statistical testing.
  EXPECT_EQ(test::RunCommand(kCli + " gps-network '" + data + "'", &out), 0);
  EXPECT_NE(test::ReadBytes(dir.file("gps.OUT")).find("Baseline Components Tested"),
            std::string::npos);

  const std::string bad = dir.write("bad.dat", "t\n0 1 1\n");
  EXPECT_EQ(test::RunCommand(kCli + " gps-network '" + bad + "' 2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " gps-network 2>/dev/null"), 2);
}

TEST(AdjustCommands, GpsLoopsWritesTheReportBesideTheFile) {
  test::TempDir dir;
  const std::string data =
      dir.write("loops.dat", "3\r\n1 A B 1 2 3\r\n2 B C 1 1 1\r\n3 C A -2 -3 -4\r\n1 2 3\r\n");
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " gps-loops '" + data + "'", &out), 0);
  EXPECT_EQ(out, dir.file("loops.OUT") + "\n");
  EXPECT_NE(test::ReadBytes(dir.file("loops.OUT"))
                .find("        10.859   0.000   0.000   0.000   0.0   1   2   3\r\n"),
            std::string::npos);
  EXPECT_EQ(test::RunCommand(kCli + " gps-loops 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
