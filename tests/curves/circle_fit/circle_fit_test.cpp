// Expected centres, radii and misfits: tests/tools/independent_circle_fit.py
// (numpy least squares on the same model, by SVD on coordinates reduced to the
// first point), and for the three points on R = 100 about (500, 500) by hand.

#include "curves/circle_fit/circle_fit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

std::string Line(const std::string& s) { return std::string(10, ' ') + s + "\r\n"; }

// The misfit column (the last word) of the report's point rows.
std::vector<std::string> Misfits(const std::string& report) {
  std::vector<std::string> misfits;
  const auto rule = report.find(std::string(60, '=') + "\r\n");
  std::istringstream in(report.substr(rule + 62));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string id, x, y, misfit;
    if (words >> id >> x >> y >> misfit) misfits.push_back(misfit);
  }
  return misfits;
}

TEST(CircleFit, ThreePointsGiveTheirCircleAndUnsignedZeroMisfits) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name = dir.write("arc.dat", "3\r\nP1 600 500\r\nP2,500,600\r\nP3\t400\t500\r\n");
  ASSERT_TRUE(RunCircleFit(host, name));
  EXPECT_EQ(name, dir.file("arc.OUT"));
  EXPECT_TRUE(host.messages.empty());
  const std::string expected =
      Line("*****  Least Squares Fit Of Circle  *****") +
      Line("Center of Circle at: X = 500.000") + Line("                     Y = 500.000") +
      Line("With A Radius of   : 100.000") + "\r\n" +
      Line("Misfit of Points to Best Fit Curve") +
      Line("    Station         X             Y      Distance From Curve") +
      Line(std::string(60, '=')) +
      Line("        P1     600.000       500.000       0.000") +
      Line("        P2     500.000       600.000       0.000") +
      Line("        P3     400.000       500.000       0.000");
  EXPECT_EQ(test::ReadBytes(name), expected);
}

// Identifiers are words of up to 10 characters: a longer one is cut to its
// first ten so that the columns stay in place.
TEST(CircleFit, LongIdentifiersAreCutToTenCharacters) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name =
      dir.write("arc.dat", "3\nPOINT-0001-ARC 600 500\nPOINT-0002-ARC 500 600\nP3 400 500\n");
  ASSERT_TRUE(RunCircleFit(host, name));
  const std::string report = test::ReadBytes(name);
  EXPECT_NE(report.find(Line("POINT-0001     600.000       500.000       0.000") +
                        Line("POINT-0002     500.000       600.000       0.000")),
            std::string::npos)
      << report;
}

TEST(CircleFit, SmallAndUtmSizeCoordinates) {
  struct Case {
    const char* label;
    const char* data;
    const char* centreX;
    const char* centreY;
    const char* radius;
    std::vector<std::string> misfits;
  } cases[] = {
      {"one point 0.1 outside", "4\nP1 600 500\nP2 500 600\nP3 400 500\nP4 500 399.9\n",
       "500.000", "499.950", "100.025", {"-0.025", "0.025", "-0.025", "0.025"}},
      {"UTM arc of 69 degrees on R = 100",
       "5\nA1 500098.480775 4000017.364818\nA2 500088.901714 4000045.787392\n"
       "A3 500071.325045 4000070.090926\nA4 500047.331967 4000088.089074\n"
       "A5 500019.0809 4000098.162718\n",
       "500,000.000", "4,000,000.000", "100.000", {"0.000", "0.000", "0.000", "0.000", "0.000"}},
      {"UTM arc with misfits",
       "5\nB1 500098.492593 4000017.366902\nB2 500088.883934 4000045.778234\n"
       "B3 500071.328611 4000070.094431\nB4 500047.346166 4000088.115501\n"
       "B5 500019.078801 4000098.15192\n",
       "500,000.020", "4,000,000.022", "99.976", {"0.013", "-0.024", "-0.001", "0.025", "-0.013"}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::ScriptedHost host;
    std::string name = dir.write("fit.dat", c.data);
    ASSERT_TRUE(RunCircleFit(host, name)) << c.label;
    const std::string report = test::ReadBytes(name);
    EXPECT_NE(report.find(Line(std::string("Center of Circle at: X = ") + c.centreX)),
              std::string::npos) << c.label;
    EXPECT_NE(report.find(Line(std::string("                     Y = ") + c.centreY)),
              std::string::npos) << c.label;
    EXPECT_NE(report.find(Line(std::string("With A Radius of   : ") + c.radius)),
              std::string::npos) << c.label;
    EXPECT_EQ(Misfits(report), c.misfits) << c.label;
  }
}

TEST(CircleFit, BadDataShowsItsMessageAndWritesNoReport) {
  struct Case {
    const char* label;
    const char* data;
    std::string lastMessage;
  } cases[] = {
      {"two points", "2\nP1 600 500\nP2 500 600\n",
       "There must be at least three points on curve."},
      {"no count", "three\nP1 600 500\n", "Please enter number of points in second line of file."},
      {"bad Y on the third point", "3\nP1 600 500\nP2 500 600\nP3 400 x\n",
       "Error in reading Y in line 4"},
      {"bad X", "3\nP1 600 500\nP2 five 600\nP3 400 500\n", "Error in reading X in line 3"},
      {"fewer points than counted", "4\nP1 600 500\nP2 500 600\nP3 400 500\n",
       "Error in reading point id in line 5"},
      {"points on one line", "3\nP1 0 0\nP2 1 1\nP3 2 2\n",
       "Solution cannot be determined. Check data file for errors."},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::ScriptedHost host;
    std::string name = dir.write("bad.dat", c.data);
    EXPECT_FALSE(RunCircleFit(host, name)) << c.label;
    EXPECT_EQ(name, dir.file("bad.dat")) << c.label;
    ASSERT_FALSE(host.messages.empty()) << c.label;
    EXPECT_EQ(host.messages.back(), c.lastMessage) << c.label;
    EXPECT_FALSE(std::ifstream(dir.file("bad.OUT")).good()) << c.label;
  }
}

TEST(CircleFit, AReportThatWouldReplaceTheDataIsRefused) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = "3\nP1 600 500\nP2 500 600\nP3 400 500\n";
  std::string name = dir.write("arc.OUT", data);
  EXPECT_FALSE(RunCircleFit(host, name));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(test::ReadBytes(dir.file("arc.OUT")), data);
}

}  // namespace
}  // namespace trv
