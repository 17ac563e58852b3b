// The horizontal curve command from its boxes to its files: the staking notes
// laid out line by line, the ".CRD" read back, the ".DXF" opened by an
// independent reader (python3-ezdxf), and the refusals that must come before
// any file is created.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "curves/horizontal/horizontal_curve_run.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

FieldTexts Boxes(std::initializer_list<std::pair<const char*, const char*>> given) {
  FieldTexts texts;
  for (const auto& [name, text] : given) texts.set(name, text);
  FillHorizontalCurveDefaults(texts);
  return texts;
}

// I = 30 deg, R = 1000 ft, PI at 12+34.56, 100-ft stations.
FieldTexts TextbookCurve() {
  return Boxes({{"TITLE", "Route 9"}, {"ID", "30"}, {"R", "1000"}, {"STATION", "12+34.56"},
                {"INTERVAL", "100"}});
}

TEST(HorizontalCurveReport, StakingNotesLaidOutLineByLine) {
  test::ScriptedHost host;
  const auto reading = ReadHorizontalCurve(TextbookCurve(), host);
  ASSERT_TRUE(reading.job);
  EXPECT_TRUE(host.messages.empty());
  test::TempDir dir;
  ASSERT_TRUE(WriteHorizontalCurve(*reading.job, dir.file("notes.out"), host));
  EXPECT_EQ(test::ReadBytes(dir.file("notes.out")),
      "                    Horizontal Curve Notes -- Arc Definition\r\n"
      "                    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
      "\r\n"
      "                                    Route 9\r\n"
      "\r\n"
      "                           Defining Curve Parameters\r\n"
      "          ============================================================\r\n"
      "         Curve to the right of the back tangent as viewed from the PC.\r\n"
      "                     Intersection Angle = 30\xB0" "00'00\"\r\n"
      "                    Degree of Curvature = 5\xB0" "43'46\"\r\n"
      "                                 Radius = 1,000.00\r\n"
      "                  Circular Curve Length = 523.60\r\n"
      "                       Tangent Distance = 267.95\r\n"
      "              Circular Curve Long Chord = 517.64\r\n"
      "                        Middle Ordinate = 34.07\r\n"
      "                               External = 35.28\r\n"
      "\r\n"
      "                          PI Stationing = 12+34.56\r\n"
      "                          14+90.21 Back = 15+02.51 Ahead \r\n"
      "          ============================================================\r\n"
      "\r\n"
      "        Station |      Chord |   Defl. Increment |       Defl. Angle |\r\n"
      "========================================================================\r\n"
      "       14+90.21 |      90.18 |          2\xB0" "35'04\" |         15\xB0" "00'00\" |\r\n"
      "       14+00.00 |      99.96 |          2\xB0" "51'53\" |         12\xB0" "24'56\" |\r\n"
      "       13+00.00 |      99.96 |          2\xB0" "51'53\" |          9\xB0" "33'03\" |\r\n"
      "       12+00.00 |      99.96 |          2\xB0" "51'53\" |          6\xB0" "41'10\" |\r\n"
      "       11+00.00 |      99.96 |          2\xB0" "51'53\" |          3\xB0" "49'17\" |\r\n"
      "       10+00.00 |      33.39 |          0\xB0" "57'24\" |          0\xB0" "57'24\" |\r\n"
      "        9+66.61\r\n"
      "========================================================================\r\n"
      "\r\n"
      "\r\n");
}

TEST(HorizontalCurveReport, ChordDefinitionToTheLeftInMetres) {
  test::ScriptedHost host;
  const auto reading = ReadHorizontalCurve(
      Boxes({{"ID", "30"}, {"R", "300.0"}, {"DEFINITION", "chord"}, {"DIRECTION", "left"},
             {"UNITS", "metric"}, {"STATION", "1+250.00"}, {"INTERVAL", "20"}}),
      host);
  ASSERT_TRUE(reading.job);
  const std::string report = ComposeHorizontalCurve(*reading.job).report;
  for (const char* line : {
           "                   Horizontal Curve Notes -- Chord Definition\r\n",
           "         Curve to the left of the back tangent as viewed from the PC.\r\n",
           // D = 2 asin(50 / (300 f)) with f = 3.2808333 ft/m.
           "                    Degree of Curvature = 5\xB0" "49'26\"\r\n",
           "                          PI Stationing = 1+250.00\r\n"})
    EXPECT_NE(report.find(line), std::string::npos) << line;
}

TEST(HorizontalCurveReading, EachBadBoxStopsTheReadingWithItsMessage) {
  const struct {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> boxes;
    const char* field;
    const char* message;
    bool readErrorFirst;  // text that is no number shows the read-error box first
  } cases[] = {
      {"I = 0", {{"ID", "0"}, {"R", "1000"}}, "ID", "Please re-enter intersection angle.", false},
      {"I = 180", {{"ID", "180"}, {"R", "1000"}}, "ID", "Please re-enter intersection angle.",
       false},
      {"radius unreadable", {{"ID", "30"}, {"R", "1o00"}}, "R",
       "Please re-enter intersection angle.", true},
      {"chord longer than diameter", {{"ID", "30"}, {"R", "40"}, {"DEFINITION", "chord"}}, "R",
       "Please re-enter intersection angle.", false},
      {"chord, D over 180 deg", {{"RBOX", "0"}, {"DBOX", "1"}, {"ID", "30"}, {"DD", "200"},
                                 {"DEFINITION", "chord"}}, "DD",
       "Please re-enter Degree of Curvature.", false},
      {"one defining value", {{"RBOX", "0"}, {"ID", "30"}}, "IBOX",
       "Please pick 2 unique defining parameters.", false},
      {"PI station", {{"ID", "30"}, {"R", "1000"}, {"STATION", "12+x"}}, "STATION",
       "Please re-enter PI Stationing.", true},
      {"PC station", {{"ID", "30"}, {"R", "1000"}, {"ORIGIN", "pc"}}, "STATION",
       "Please re-enter PC Stationing.", true},
      // The whole part carries the hundreds: 1+250.00 is no station in feet.
      {"PI station remainder of 100 or more", {{"ID", "30"}, {"R", "1000"}, {"STATION", "1+250.00"}},
       "STATION", "Please re-enter PI Stationing.", false},
      {"metric PI station remainder of 1000 or more",
       {{"ID", "30"}, {"R", "1000"}, {"UNITS", "metric"}, {"STATION", "1+1000"}}, "STATION",
       "Please re-enter PI Stationing.", false},
      {"interval zero", {{"ID", "30"}, {"R", "1000"}, {"STATION", "5"}, {"INTERVAL", "0"}},
       "INTERVAL", "Please re-enter stationing distance.", false},
      {"azimuth", {{"ID", "30"}, {"R", "1000"}, {"STATION", "5"}, {"INTERVAL", "50"},
                   {"COORDINATES", "1"}, {"AZM", "x"}}, "AZD",
       "Please re-enter azimuth from PC to PI.", true},
  };
  for (const auto& c : cases) {
    test::ScriptedHost host;
    const auto reading = ReadHorizontalCurve(Boxes(c.boxes), host);
    EXPECT_FALSE(reading.job) << c.name;
    EXPECT_EQ(reading.failedField, c.field) << c.name;
    ASSERT_EQ(host.messages.size(), c.readErrorFirst ? 2u : 1u) << c.name;
    if (c.readErrorFirst) {
      EXPECT_EQ(host.messages.front().rfind("Double expected in read\r\rProcessing Line : ", 0), 0u)
          << c.name << ": " << host.messages.front();
    }
    EXPECT_EQ(host.messages.back(), c.message) << c.name;
  }
}

// I = 90 deg, R = 100 ft, PC at 10+00.00 on (1000, 1000), back tangent due
// north, 25-ft stations: the centre is (1100, 1000) and a point s feet along
// the arc lies at (1100 - 100 cos(s/100), 1000 + 100 sin(s/100)).
FieldTexts QuarterCircle(const char* crd, const char* dxf) {
  return Boxes({{"ID", "90"}, {"R", "100"}, {"ORIGIN", "pc"}, {"STATION", "10+00.00"},
                {"INTERVAL", "25"}, {"COORDINATES", "1"}, {"X", "1000"}, {"Y", "1000"},
                {"CRD", crd}, {"DXF", dxf}});
}

struct CrdPoint {
  double x, y;
  std::string label;
};

std::vector<CrdPoint> ReadCrd(const std::string& text) {
  std::vector<CrdPoint> points;
  std::istringstream in(text);
  std::string line;
  int expectedNumber = 1;
  while (std::getline(in, line)) {
    EXPECT_EQ(line.back(), '\r');
    line.pop_back();
    std::istringstream fields(line);
    std::string number, y, x, label;
    std::getline(fields, number, ',');
    std::getline(fields, y, ',');
    std::getline(fields, x, ',');
    std::getline(fields, label);
    EXPECT_EQ(std::stoi(number), expectedNumber++) << line;
    EXPECT_EQ(label[0], ' ') << line;
    points.push_back({std::stod(x), std::stod(y), label.substr(1)});
  }
  return points;
}

TEST(HorizontalCurveFiles, CoordinateFileReadsBackOnTheCircle) {
  test::ScriptedHost host;
  const auto reading = ReadHorizontalCurve(QuarterCircle("1", "0"), host);
  ASSERT_TRUE(reading.job);
  test::TempDir dir;
  ASSERT_TRUE(WriteHorizontalCurve(*reading.job, dir.file("quarter.out"), host));
  const std::string crd = test::ReadBytes(dir.file("quarter.CRD"));
  EXPECT_EQ(crd.substr(0, crd.find("\r\n", crd.find("PC"))),
            "1,1100.00,1000.00, PI\r\n2,1000.00,1000.00, PC");
  EXPECT_FALSE(std::filesystem::exists(dir.file("quarter.DXF")));

  const std::map<std::string, double> arc = {
      {"S11+57.08", 157.0796}, {"S11+50.00", 150}, {"S11+25.00", 125}, {"S11+00.00", 100},
      {"S10+75.00", 75},       {"S10+50.00", 50},  {"S10+25.00", 25},  {"S10+00.00", 0}};
  const auto points = ReadCrd(crd);
  ASSERT_EQ(points.size(), 2u + 8u + 1u);  // PI, PC, the table's stations, the PC closing row
  for (std::size_t i = 2; i < points.size(); ++i) {
    const auto s = arc.find(points[i].label);
    ASSERT_NE(s, arc.end()) << points[i].label;
    EXPECT_NEAR(points[i].x, 1100 - 100 * std::cos(s->second / 100), 0.006) << s->first;
    EXPECT_NEAR(points[i].y, 1000 + 100 * std::sin(s->second / 100), 0.006) << s->first;
  }
  EXPECT_EQ(points[2].label, "S11+57.08");
  EXPECT_NEAR(points[2].x, 1100, 0.006);
  EXPECT_NEAR(points[2].y, 1100, 0.006);

  const std::string report = test::ReadBytes(dir.file("quarter.out"));
  EXPECT_NE(report.find("                 11+57.08 |        1,100.00 |        1,100.00\r\n"),
            std::string::npos);
}

TEST(HorizontalCurveFiles, DrawingFileOpensInAnIndependentReader) {
  if (test::RunCommand("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed";
  test::ScriptedHost host;
  const auto reading = ReadHorizontalCurve(QuarterCircle("1", "1"), host);
  ASSERT_TRUE(reading.job);
  test::TempDir dir;
  ASSERT_TRUE(WriteHorizontalCurve(*reading.job, dir.file("quarter.out"), host));

  std::string printed;
  ASSERT_EQ(test::RunCommand("/usr/bin/python3 -c \"import ezdxf,sys\n"
                             "d = ezdxf.readfile(sys.argv[1])\n"
                             "for p in d.modelspace().query('POINT'):\n"
                             "  print(p.dxf.layer, p.dxf.location.x, p.dxf.location.y, "
                             "p.dxf.location.z)\" " +
                                 dir.file("quarter.DXF"),
                             &printed),
            0);
  std::vector<CrdPoint> drawn;
  std::istringstream in(printed);
  std::string layer;
  double x, y, z;
  while (in >> layer >> x >> y >> z) {
    EXPECT_EQ(layer, "0");
    EXPECT_EQ(z, 0);
    drawn.push_back({x, y, {}});
  }
  // Every point of the coordinate file but the PC's own first record is drawn, in order.
  auto listed = ReadCrd(test::ReadBytes(dir.file("quarter.CRD")));
  listed.erase(listed.begin() + 1);
  ASSERT_EQ(drawn.size(), listed.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(drawn[i].x, listed[i].x, 1e-9) << listed[i].label;
    EXPECT_NEAR(drawn[i].y, listed[i].y, 1e-9) << listed[i].label;
  }
}

// Three decimals typed: every record has three, but the coordinate file's
// closing PC record keeps two; the drawing file's closing point has three.
TEST(HorizontalCurveFiles, OnlyTheCoordinateFilesClosingPCRecordHasTwoDecimals) {
  test::ScriptedHost host;
  FieldTexts texts = QuarterCircle("1", "1");
  texts.set("STATION", "10+00.000");
  const auto reading = ReadHorizontalCurve(texts, host);
  ASSERT_TRUE(reading.job);
  const auto files = ComposeHorizontalCurve(*reading.job);
  EXPECT_NE(files.coordinateFile.find(",1100.000,1100.000, S11+57.080\r\n"), std::string::npos)
      << files.coordinateFile;
  EXPECT_TRUE(files.coordinateFile.ends_with(",1000.00,1000.00, S10+00.000\r\n"))
      << files.coordinateFile;
  EXPECT_TRUE(files.exchangeFile.ends_with(" 10\r\n1000.000\r\n 20\r\n1000.000\r\n 30\r\n0.0\r\n"
                                           "  0\r\nENDSEC\r\n  0\r\nEOF\r\n"))
      << files.exchangeFile;
}

TEST(HorizontalCurveFiles, ReportNamedLikeItsCoordinateFileIsRefusedBeforeAnythingIsWritten) {
  for (const char* name : {"curve.CRD", "curve.DXF"}) {
    test::ScriptedHost host;
    const auto reading = ReadHorizontalCurve(QuarterCircle("1", "1"), host);
    ASSERT_TRUE(reading.job);
    test::TempDir dir;
    const std::string previous = dir.write(name, "keep me\r\n");
    EXPECT_FALSE(WriteHorizontalCurve(*reading.job, previous, host)) << name;
    EXPECT_EQ(host.messages.size(), 1u) << name;
    EXPECT_EQ(test::ReadBytes(previous), "keep me\r\n") << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << name;
  }
}

TEST(HorizontalCurveFiles, FilesWithoutCoordinatesAreDroppedWithOneMessage) {
  test::ScriptedHost host;
  FieldTexts texts = QuarterCircle("1", "1");
  texts.set("COORDINATES", "0");
  const auto reading = ReadHorizontalCurve(texts, host);
  ASSERT_TRUE(reading.job);
  EXPECT_EQ(host.messages, std::vector<std::string>{"You can only create a coordinate or ACAD "
                                                    "dxf file if coordinate computations is "
                                                    "selected."});
  // The dialog unticks them, so the message is not shown again on the next OK.
  EXPECT_EQ(reading.switchedOff, (std::vector<std::string>{"DXF", "CRD"}));
  test::TempDir dir;
  ASSERT_TRUE(WriteHorizontalCurve(*reading.job, dir.file("plain.out"), host));
  EXPECT_FALSE(std::filesystem::exists(dir.file("plain.CRD")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("plain.DXF")));
}

}  // namespace
}  // namespace trv
