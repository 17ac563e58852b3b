// trivanta-cli spc-forward / spc-inverse / utm-forward / utm-inverse: the
// reports of the example files against PROJ, the printed result of one point,
// and the exit codes of failures.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/geodesy/proj_reference.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// Each test runs trivanta-cli through the shell and checks what comes back. The UTM forward test
// reads the example file's degree-minute-second lines itself, projects them with the PROJ
// reference helper, and compares the result with the X and Y parsed back out of the written
// report. The other tests look for exact text in the report or in the printed output. The failure
// test checks only exit codes: 1 when an input value or file is bad, 2 for a usage error.
const std::string kCli = TRIVANTA_CLI;

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// X and Y of each point line of a report (after the heading's rule).
std::vector<std::pair<double, double>> ReportXY(const std::string& report) {
  std::vector<std::pair<double, double>> xy;
  // Parsing starts after the last "===" so that no heading line is read as a point.
  std::istringstream lines(report.substr(report.rfind("===") + 3));
  std::string line;
  while (std::getline(lines, line)) {
    std::string name, x, unit1, y;
    std::istringstream words(line);
    // Lines with fewer than four words are skipped. The third word is the unit after X and is
    // dropped.
    if (!(words >> name >> x >> unit1 >> y)) continue;
    // Grouping commas are removed before stod, so "4,427,757.219" becomes 4427757.219.
    auto number = [](std::string s) {
      std::erase(s, ',');
      return std::stod(s);
    };
    xy.emplace_back(number(x), number(y));
  }
  return xy;
}

TEST(ProjectionCli, UtmForwardReportAgreesWithPROJ) {
  test::TempDir dir;
  const std::string data =
      dir.write("mon.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/utm-forward.dat"));
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + " utm-forward " + Quoted(data) + " --zone 17N", &out), 0);
  EXPECT_EQ(out, dir.file("mon.OUT") + "\n");
  const auto ours = ReportXY(test::ReadBytes(dir.file("mon.OUT")));

  std::vector<test::LonLat> points;
  std::istringstream lines(test::ReadBytes(data));
  std::string line;
  while (std::getline(lines, line)) {
    std::string name;
    double d1, m1, s1, d2, m2, s2;
    std::istringstream w(line);
    if (!(w >> name >> d1 >> m1 >> s1 >> d2 >> m2 >> s2)) continue;
    // This equals d2 - m2/60 - s2/3600, so a negative degree value has its minutes and seconds
    // pushed further west: -81 30 0 gives -81.5. Longitude comes first in LonLat.
    points.push_back({-(-d2 + m2 / 60 + s2 / 3600), d1 + m1 / 60 + s1 / 3600});
  }
  // Zone 17 on WGS84 matches the --zone 17N given to the CLI.
  const auto expected = test::ProjForward("+proj=utm +zone=17", points, "+ellps=WGS84");
  ASSERT_EQ(ours.size(), 4u);
  ASSERT_EQ(expected.size(), ours.size());
  for (size_t i = 0; i < ours.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i + 1));
    EXPECT_NEAR(ours[i].first, expected[i].e, 0.0015);  // printed to 1 mm
    EXPECT_NEAR(ours[i].second, expected[i].n, 0.0015);
  }
}

TEST(ProjectionCli, InverseExampleReturnsTheForwardPosition) {
  test::TempDir dir;
  const std::string data =
      dir.write("mon.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/utm-inverse.dat"));
  ASSERT_EQ(test::RunCommand(kCli + " utm-inverse " + Quoted(data) + " --zone 17N >/dev/null"), 0);
  // Easting 500,000 m lies on zone 17's central meridian, 81 W, so the longitude comes back with
  // zero minutes and seconds.
  EXPECT_NE(test::ReadBytes(dir.file("mon.OUT"))
                .find("MON1     500,000.000 m    4,427,757.219 m     40\xB0" "00'00.0000\"N    81\xB0"
                      "00'00.0000\"W"),
            std::string::npos);
}

TEST(ProjectionCli, OnePointWithAUserEllipsoidAndFeet) {
  // The semi-major axis and inverse flattening given are GRS 80's, which is why PROJ's GRS 80
  // figures serve as the reference. The datum printed is the --ellipse-name value.
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli +
                                 " spc-forward --zone 'alabama east' --units survey-feet "
                                 "--datum 'Manual Entry' --ellipse-name Mine --semi-major 6378137 "
                                 "--inverse-flattening 298.25722210088 lat='32 30 0 N' "
                                 "lon='85 50 0 W' 2>&1",
                             &out),
            0);
  // 200000 m and 221747.4295 m (PROJ, GRS 80) in survey feet: * 3937 / 1200.
  EXPECT_NE(out.find("Datum: Mine"), std::string::npos) << out;
  EXPECT_NE(out.find(" X = 656,166.6667 ft    Y = 727,516.3583 ft"), std::string::npos) << out;
}

TEST(ProjectionCli, FailuresAndUsageErrors) {
  struct Case {
    const char* arguments;
    int exitCode;
  };
  // Bare "Texas", a UTM zone given to spc, an SPC zone given to utm, an unknown unit or datum, and
  // a missing lon are all usage errors.
  const Case cases[] = {
      {"utm-forward --zone 17N lat='4x 0 0' lon='81 0 0 W'", 1},
      {"utm-inverse --zone 17N x=1 y=", 1},
      {"spc-inverse /nonexistent/pts.dat --zone Connecticut", 1},
      {"spc-forward --zone Texas lat=1 lon=1", 2},
      {"spc-forward --zone 17N lat=1 lon=1", 2},
      {"utm-forward --zone 'Texas North' lat=1 lon=1", 2},
      {"utm-forward --zone 17N --units yards lat=1 lon=1", 2},
      {"utm-forward --zone 17N --datum Mars lat=1 lon=1", 2},
      {"utm-forward --zone 17N lat=1", 2},
  };
  for (const Case& c : cases) {
    // Both output streams are discarded, so only the exit code is checked.
    EXPECT_EQ(test::RunCommand(kCli + " " + c.arguments + " >/dev/null 2>&1"), c.exitCode)
        << c.arguments;
  }
  std::string help;
  ASSERT_EQ(test::RunCommand(kCli + " help spc-forward", &help), 0);
  // The help lists each zone on its own line, indented two spaces. "Texas North Central" is listed
  // even though bare "Texas" is refused above.
  EXPECT_NE(help.find("  Texas North Central\n"), std::string::npos);
  EXPECT_NE(help.find("  Connecticut\n"), std::string::npos);
}

}  // namespace
}  // namespace trv
