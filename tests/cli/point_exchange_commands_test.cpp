// --points of horizontal-network, traverse, radial, field-network and
// horizontal-curve (PNEZD .csv, LandXML .xml), read back by Python's own csv
// and xml.etree modules (tests/tools/read_point_files.py), and
// network-from-points, whose network must adjust to the coordinates of the
// file it was taken from.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kPython = "/usr/bin/python3";
const std::string kReader = TRIVANTA_EXAMPLES "/../tests/tools/read_point_files.py";

struct ReadPoint {
  std::string name, northing, easting, elevation, description;
};

// The points of a file as the independent reader sees them, in file order.
std::vector<ReadPoint> ReadBack(const std::string& path) {
  std::string out;
  EXPECT_EQ(test::RunCommand(kPython + " '" + kReader + "' '" + path + "'", &out), 0) << path;
  std::vector<ReadPoint> points;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    f.resize(5);
    points.push_back({f[0], f[1], f[2], f[3], f[4]});
  }
  return points;
}

#define SKIP_WITHOUT_PYTHON() \
  if (access(kPython.c_str(), X_OK) != 0) GTEST_SKIP() << "no " << kPython

// The example network with OAK renamed so the name holds "&", "<" and a quote.
const std::string kOddName = "R&D<\"OAK";

std::string NetworkWithOddName() {
  std::string text = test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat");
  for (size_t at = 0; (at = text.find("OAK ", at)) != std::string::npos; at += kOddName.size())
    text.replace(at, 3, kOddName);
  return text;
}

TEST(PointExport, NetworkStationsReadBackFromCsvAndLandXml) {
  SKIP_WITHOUT_PYTHON();
  test::TempDir dir;
  const std::string data = dir.write("net.dat", NetworkWithOddName());
  for (const char* file : {"net.csv", "net.xml"})
    ASSERT_EQ(test::RunCommand(kCli + " horizontal-network '" + data + "' --no-statistics --points '" +
                               dir.file(file) + "'"),
              0)
        << file;
  const std::vector<ReadPoint> csv = ReadBack(dir.file("net.csv"));
  const std::vector<ReadPoint> xml = ReadBack(dir.file("net.xml"));

  // The control stations as the data file gives them; the others as the
  // independent solver tests/data/adjust/independent_lsq.py adjusts them
  // (Gauss-Newton to 1e-10, printed to 6 decimals).
  struct Expected {
    std::string name;
    double northing, easting, tolerance;
  } expected[] = {
      {"HILLTOP", 20756.318, 12483.561, 0},
      {"TOWER", 21320.770, 13892.044, 0},
      {kOddName, 19802.346212, 12910.473275, 2e-6},
      {"CREEK", 20105.431037, 14120.806521, 2e-6},
      {"BRIDGE", 20610.908543, 13360.221449, 2e-6},
  };
  ASSERT_EQ(csv.size(), std::size(expected));
  ASSERT_EQ(xml.size(), std::size(expected));
  for (size_t i = 0; i < csv.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(csv[i].name, expected[i].name);
    EXPECT_NEAR(std::stod(csv[i].northing), expected[i].northing, expected[i].tolerance);
    EXPECT_NEAR(std::stod(csv[i].easting), expected[i].easting, expected[i].tolerance);
    EXPECT_EQ(csv[i].elevation, "-");
    // Both files carry the same numbers, written the same way.
    EXPECT_EQ(xml[i].name, csv[i].name);
    EXPECT_EQ(xml[i].northing, csv[i].northing);
    EXPECT_EQ(xml[i].easting, csv[i].easting);
    EXPECT_EQ(xml[i].elevation, "-");
  }
  // Plain numbers: no grouping, no exponent, the control given exactly.
  EXPECT_EQ(csv[0].northing, "20756.318");
  EXPECT_EQ(csv[1].northing, "21320.77");
  EXPECT_NE(test::ReadBytes(dir.file("net.csv")).find("\r\n"), std::string::npos);
}

TEST(PointExport, TraverseAndRadialPoints) {
  SKIP_WITHOUT_PYTHON();
  test::TempDir dir;
  // A link traverse begins and ends on the stations the data file fixes.
  const std::string traverse =
      dir.write("t.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/traverse-link-angles.dat"));
  ASSERT_EQ(test::RunCommand(kCli + " traverse '" + traverse + "' --kind link-angles --points '" +
                             dir.file("t.xml") + "'"),
            0);
  const std::vector<ReadPoint> stations = ReadBack(dir.file("t.xml"));
  ASSERT_EQ(stations.size(), 4u);
  EXPECT_EQ(stations[0].name, "1");
  EXPECT_EQ(stations[0].northing, "20000");
  EXPECT_EQ(stations[0].easting, "10000");
  EXPECT_EQ(stations[3].name, "4");
  EXPECT_NEAR(std::stod(stations[3].northing), 20105.09, 1e-9);
  EXPECT_NEAR(std::stod(stations[3].easting), 10991.97, 1e-9);

  // A polygon of 5 courses has 5 stations: its return to station 1 is not
  // given twice. Station 1 is where the data file puts it.
  const std::string polygon =
      dir.write("p.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/traverse-polygon-azimuths.dat"));
  ASSERT_EQ(test::RunCommand(kCli + " traverse '" + polygon + "' --kind polygon-azimuths --points '" +
                             dir.file("p.csv") + "'"),
            0);
  const std::vector<ReadPoint> ring = ReadBack(dir.file("p.csv"));
  ASSERT_EQ(ring.size(), 5u);
  EXPECT_EQ(ring[0].name + " " + ring[0].northing + " " + ring[0].easting, "1 5000 5000");
  EXPECT_EQ(ring[4].name, "5");

  // Radial points carry their elevations and descriptions. P2, reduced by
  // hand: sighted level (zenith 90), azimuth 350 + 20 = 10 degrees, 100 m
  // from the station at 5000, 5000; elevation 100.00 + 1.60 - 1.60.
  const std::string notes = dir.write("r.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/radial.dat"));
  ASSERT_EQ(test::RunCommand(kCli + " radial '" + notes + "' --elevations --points '" +
                             dir.file("r.csv") + "'"),
            0);
  const std::vector<ReadPoint> shots = ReadBack(dir.file("r.csv"));
  ASSERT_EQ(shots.size(), 5u);
  EXPECT_EQ(shots[1].name, "P2");
  const double azimuth = 10 * M_PI / 180;
  EXPECT_NEAR(std::stod(shots[1].northing), 5000 + 100 * std::cos(azimuth), 1e-9);
  EXPECT_NEAR(std::stod(shots[1].easting), 5000 + 100 * std::sin(azimuth), 1e-9);
  EXPECT_NEAR(std::stod(shots[1].elevation), 100.0, 1e-9);
  EXPECT_EQ(shots[1].description, "through north");
  EXPECT_EQ(shots[4].description, "");
}

// The points of field-hilly.fld as the independent numpy solution
// tests/data/adjust/independent_field.py gives them (easting, northing,
// height), in the file's order.
std::vector<std::vector<std::string>> IndependentFieldPoints(const std::string& base) {
  std::ifstream in(TRIVANTA_EXAMPLES "/../tests/data/adjust/" + base + ".expected");
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string field; fields >> field;) row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

TEST(PointExport, FieldNetworkPointsWithTheirAdjustedHeights) {
  SKIP_WITHOUT_PYTHON();
  struct Case {
    const char* base;
    bool heights;  // heights adjusted: every point carries its elevation
  } cases[] = {{"field-hilly", true}, {"field-directions", false}};
  for (const Case& c : cases) {
    for (const char* file : {"net.csv", "net.xml"}) {
      SCOPED_TRACE(std::string(c.base) + " " + file);
      test::TempDir dir;
      const std::string data = dir.write(
          "net.fld", test::ReadBytes(TRIVANTA_EXAMPLES "/../tests/data/adjust/" +
                                     std::string(c.base) + ".fld"));
      ASSERT_EQ(test::RunCommand(kCli + " field-network '" + data + "' --points '" +
                                 dir.file(file) + "'"),
                0);
      const std::vector<ReadPoint> points = ReadBack(dir.file(file));
      const auto expected = IndependentFieldPoints(c.base);
      ASSERT_EQ(points.size(), expected.size());
      for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(expected[i][0]);
        EXPECT_EQ(points[i].name, expected[i][0]);
        EXPECT_NEAR(std::stod(points[i].easting), std::stod(expected[i][1]), 1e-4);
        EXPECT_NEAR(std::stod(points[i].northing), std::stod(expected[i][2]), 1e-4);
        if (c.heights)
          EXPECT_NEAR(std::stod(points[i].elevation), std::stod(expected[i][3]), 1e-4);
        else
          EXPECT_EQ(points[i].elevation, "-");
      }
    }
  }
}

// I = 90 deg, R = 100 ft from a PC at 10+00.00 on (1000, 1000), back tangent
// due north, 25-ft stations: the PI lies 100 ft north of the PC, the centre
// 100 ft east, and the point s feet along the arc at
// (E, N) = (1100 - 100 cos(s/100), 1000 + 100 sin(s/100)).
const std::string kQuarterCircle =
    " ID=90 R=100 ORIGIN=pc STATION=10+00.00 INTERVAL=25 X=1000 Y=1000";

TEST(PointExport, HorizontalCurveStakedPoints) {
  SKIP_WITHOUT_PYTHON();
  test::TempDir dir;
  ASSERT_EQ(test::RunCommand(kCli + " horizontal-curve" + kQuarterCircle + " COORDINATES=1 --report '" +
                             dir.file("q.out") + "' --crd --points '" + dir.file("q.csv") + "'"),
            0);
  const std::vector<ReadPoint> points = ReadBack(dir.file("q.csv"));
  const double L = 50 * M_PI;  // the whole arc, 90 degrees of R = 100
  const std::map<std::string, double> arc = {
      {"S11+57.08", L}, {"S11+50.00", 150}, {"S11+25.00", 125}, {"S11+00.00", 100},
      {"S10+75.00", 75}, {"S10+50.00", 50}, {"S10+25.00", 25},  {"S10+00.00", 0}};
  // PI, PC, the eight stations, and the PC again closing the table: the
  // coordinate file's eleven records, numbered as it numbers them.
  ASSERT_EQ(points.size(), 11u);
  EXPECT_EQ(points[0].name + " " + points[0].northing + " " + points[0].easting + " " +
                points[0].description,
            "1 1100 1000 PI");
  EXPECT_EQ(points[1].name + " " + points[1].northing + " " + points[1].easting + " " +
                points[1].description,
            "2 1000 1000 PC");
  for (size_t i = 2; i < points.size(); ++i) {
    SCOPED_TRACE(points[i].description);
    EXPECT_EQ(points[i].name, std::to_string(i + 1));
    EXPECT_EQ(points[i].elevation, "-");
    const auto s = arc.find(points[i].description);
    ASSERT_NE(s, arc.end());
    EXPECT_NEAR(std::stod(points[i].easting), 1100 - 100 * std::cos(s->second / 100), 1e-9);
    EXPECT_NEAR(std::stod(points[i].northing), 1000 + 100 * std::sin(s->second / 100), 1e-9);
  }
  // The same records as the coordinate file's, in its order.
  std::istringstream crd(test::ReadBytes(dir.file("q.CRD")));
  size_t records = 0;
  for (std::string line; std::getline(crd, line); ++records) {
    ASSERT_LT(records, points.size());
    EXPECT_EQ(line.substr(0, line.find(',')), points[records].name);
    EXPECT_EQ(line.substr(line.rfind(", ") + 2), points[records].description + "\r");
  }
  EXPECT_EQ(records, points.size());

  // LandXML states the curve's English units as US survey feet.
  ASSERT_EQ(test::RunCommand(kCli + " horizontal-curve" + kQuarterCircle + " COORDINATES=1 --report '" +
                             dir.file("q.out") + "' --points '" + dir.file("q.xml") + "'"),
            0);
  EXPECT_NE(test::ReadBytes(dir.file("q.xml")).find("linearUnit=\"USSurveyFoot\""),
            std::string::npos);
  ASSERT_EQ(ReadBack(dir.file("q.xml")).size(), 11u);
}

TEST(PointExport, HorizontalCurveWithoutCoordinatesWritesNoPoints) {
  test::TempDir dir;
  struct Case {
    const char* label;
    std::string options;
  } cases[] = {{"points only", ""}, {"with the coordinate file", " --crd"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string out;
    EXPECT_EQ(test::RunCommand(kCli + " horizontal-curve" + kQuarterCircle + " --report '" +
                                   dir.file("q.out") + "'" + c.options + " --points '" +
                                   dir.file("q.csv") + "' 2>&1",
                               &out),
              2);
    // A usage error: the files asked for cannot be written; nothing is.
    EXPECT_EQ(out.rfind("trivanta-cli horizontal-curve: the .CRD, .DXF and --points files need "
                        "COORDINATES=1\n", 0),
              0u)
        << out;
    EXPECT_FALSE(std::filesystem::exists(dir.file("q.out")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("q.csv")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("q.CRD")));
  }
  // A points file named like the report is refused before either is written.
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-curve" + kQuarterCircle + " COORDINATES=1 --report '" +
                                 dir.file("r.xml") + "' --points '" + dir.file("r.xml") + "' 2>&1",
                             &out),
            1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("r.xml")));
  EXPECT_NE(out.find("would replace the report of the same run"), std::string::npos) << out;
}

TEST(PointExport, BadNamesAndCollisionsAreRefused) {
  test::TempDir dir;
  const std::string network = test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat");
  const std::string data = dir.write("net.dat", network);
  std::string out;
  // Only .csv and .xml have a format: anything else is a usage error.
  for (const char* name : {"net.txt", "net", "net.csv.bak"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + data + "' --points '" +
                               dir.file(name) + "' 2>&1", &out),
              2);
    EXPECT_NE(out.find("--points needs a file name ending in .csv (PNEZD) or .xml (LandXML 1.2)"),
              std::string::npos);
  }
  EXPECT_EQ(test::ReadBytes(dir.file("net.OUT")), "");  // nothing ran

  // The data file itself, or the report through a link: refused before
  // anything is written.
  const std::string csvData = dir.write("n.csv", network);
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + csvData + "' --points '" + csvData +
                             "' 2>&1", &out),
            1);
  EXPECT_EQ(out, "Writing " + csvData +
                     " would replace the data file. Please give the data file another extension.\n");
  EXPECT_EQ(test::ReadBytes(csvData), network);
  ASSERT_EQ(symlink(dir.file("net.OUT").c_str(), dir.file("link.xml").c_str()), 0);
  EXPECT_EQ(test::RunCommand(kCli + " traverse '" + data + "' --kind link-angles --points '" +
                             dir.file("link.xml") + "' 2>&1", &out),
            1);
  EXPECT_EQ(out, "Writing the point export file " + dir.file("link.xml") +
                     " would replace the report of the same run. Please give them different names.\n");
  EXPECT_EQ(test::ReadBytes(dir.file("net.OUT")), "");

  // A file that cannot be written fails the run after the report.
  EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + data + "' --points '" +
                             dir.file("no/such/p.csv") + "' 2>&1", &out),
            1);
  EXPECT_EQ(out, "The points could not be written to " + dir.file("no/such/p.csv") + ".\n");
}

// A network file does not say its unit: --points-unit states it in the
// LandXML Units element, and a unit that is none is a usage error.
TEST(PointExport, LandXmlStatesTheUnitAsked) {
  test::TempDir dir;
  const std::string data =
      dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  const std::string cases[][2] = {{"", "<Metric linearUnit=\"meter\""},
                                  {"metre", "<Metric linearUnit=\"meter\""},
                                  {"foot", "<Imperial linearUnit=\"foot\""},
                                  {"us-foot", "<Imperial linearUnit=\"USSurveyFoot\""}};
  for (const auto& [unit, element] : cases) {
    SCOPED_TRACE(unit);
    const std::string option = unit.empty() ? "" : " --points-unit " + unit;
    EXPECT_EQ(test::RunCommand(kCli + " horizontal-network '" + data + "' --points '" +
                               dir.file("net.xml") + "'" + option),
              0);
    EXPECT_NE(test::ReadBytes(dir.file("net.xml")).find(element), std::string::npos);
  }
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " traverse '" + data + "' --kind link-angles --points '" +
                             dir.file("t.xml") + "' --points-unit yards 2>&1", &out),
            2);
  EXPECT_NE(out.find("--points-unit is metre, foot or us-foot"), std::string::npos);
}

// The stations of the example network as a surveyor's point file might hold
// them: a heading, another order, elevations, descriptions, a point the
// observations never name.
const std::string kSurveyPoints =
    "Point,Northing,Easting,Elevation,Description\r\n"
    "BRIDGE,20611.500,13359.700,101.2,\"deck, east end\"\r\n"
    "\r\n"
    "hilltop,20756.318,12483.561,,trig pillar\r\n"
    "WELL,20000,13000,,not observed\r\n"
    "OAK,19801.80,12911.20\r\n"
    "CREEK,20106.20,14120.10,,\"the \"\"old\"\" gauge\"\r\n"
    "TOWER,21320.770,13892.044\r\n";

// The example network's observations under their counts.
std::string ExampleObservations() {
  std::istringstream lines(test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  std::string text, line;
  for (int row = 0; std::getline(lines, line); ++row) {
    if (row == 1) text += "7 5 1\n";
    else if (row == 0 || row >= 7) text += line + "\n";
  }
  return text;
}

std::map<std::string, std::pair<double, double>> Coordinates(const std::string& pointsFile) {
  std::map<std::string, std::pair<double, double>> byName;
  for (const ReadPoint& p : ReadBack(pointsFile))
    byName[p.name] = {std::stod(p.northing), std::stod(p.easting)};
  return byName;
}

TEST(NetworkFromPoints, AdjustsToTheCoordinatesOfTheOriginalFile) {
  SKIP_WITHOUT_PYTHON();
  test::TempDir dir;
  const std::string points = dir.write("survey.csv", kSurveyPoints);
  const std::string obs = dir.write("obs.dat", ExampleObservations());
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + " network-from-points '" + points +
                                 "' --control HILLTOP,TOWER --observations '" + obs + "' --out '" +
                                 dir.file("built.dat") + "'",
                             &out),
            0);
  EXPECT_EQ(out, dir.file("built.dat") + "\n");
  // Control in the order named, the rest in the points file's order, WELL left out.
  const std::string built = test::ReadBytes(dir.file("built.dat"));
  EXPECT_EQ(built.substr(0, built.find("HILLTOP  OAK")),
            "Riverside control densification, 2024 field survey\r\n"
            "7 5 1 2 5\r\n"
            "hilltop  12483.561  20756.318\r\n"
            "TOWER  13892.044  21320.770\r\n"
            "BRIDGE  13359.700  20611.500\r\n"
            "OAK  12911.20  19801.80\r\n"
            "CREEK  14120.10  20106.20\r\n");

  const std::string original =
      dir.write("original.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  for (const std::string& name : {std::string("original"), std::string("built")})
    ASSERT_EQ(test::RunCommand(kCli + " horizontal-network '" + dir.file(name + ".dat") +
                               "' --points '" + dir.file(name + ".csv") + "'"),
              0)
        << name;
  auto a = Coordinates(dir.file("original.csv"));
  auto b = Coordinates(dir.file("built.csv"));
  b["HILLTOP"] = b["hilltop"];
  b.erase("hilltop");
  ASSERT_EQ(a.size(), 5u);
  ASSERT_EQ(b.size(), 5u);
  for (const auto& [name, ne] : a) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(b[name].first, ne.first, 1e-9);
    EXPECT_NEAR(b[name].second, ne.second, 1e-9);
  }
}

// Every coordinate of the points file ends in 0. The decimals written (3)
// are the network report's, as they would be for the same stations typed
// into a network file; their shortest forms would make them 2.
TEST(NetworkFromPoints, KeepsTheDecimalsThePointsFileWrote) {
  test::TempDir dir;
  const std::string points = dir.write("survey.csv",
                                       "HILLTOP,20756.320,12483.560\r\n"
                                       "TOWER,21320.770,13892.040\r\n"
                                       "OAK,19801.800,12911.200\r\n"
                                       "CREEK,20106.200,14120.100\r\n"
                                       "BRIDGE,20611.500,13359.700\r\n");
  const std::string obs = dir.write("obs.dat", ExampleObservations());
  ASSERT_EQ(test::RunCommand(kCli + " network-from-points '" + points +
                             "' --control HILLTOP,TOWER --observations '" + obs + "' --out '" +
                             dir.file("built.dat") + "'"),
            0);
  const std::string built = test::ReadBytes(dir.file("built.dat"));
  EXPECT_NE(built.find("HILLTOP  12483.560  20756.320\r\n"
                       "TOWER  13892.040  21320.770\r\n"
                       "OAK  12911.200  19801.800\r\n"),
            std::string::npos)
      << built;
  ASSERT_EQ(test::RunCommand(kCli + " horizontal-network '" + dir.file("built.dat") +
                             "' --no-statistics"),
            0);
  const std::string report = test::ReadBytes(dir.file("built.OUT"));
  for (const char* line : {"       OAK     19,801.800     12,911.200\r\n",
                           "   HILLTOP     12,483.560     20,756.320\r\n"})
    EXPECT_NE(report.find(line), std::string::npos) << line;
}

TEST(NetworkFromPoints, SaysWhatIsWrong) {
  test::TempDir dir;
  const std::string points = dir.write("survey.csv", kSurveyPoints);
  const std::string obs = dir.write("obs.dat", ExampleObservations());
  const std::string out = dir.file("net.dat");
  const std::string run = kCli + " network-from-points ";
  struct Case {
    const char* label;
    std::string arguments, message;
    int exit = 1;
  } cases[] = {
      {"control not in the points", "'" + points + "' --control HILLTOP,MAST --observations '" +
                                         obs + "' --out '" + out + "'",
       "The control station MAST is not in survey.csv.\n"},
      {"observed station not in the points",
       "'" + dir.write("few.csv", "HILLTOP,1,2\nTOWER,3,4\nOAK,5,6\n") +
           "' --control HILLTOP,TOWER --observations '" + obs + "' --out '" + out + "'",
       "The station CREEK is not in few.csv.\n"},
      {"malformed points line",
       "'" + dir.write("bad.csv", "A,1,2\nB,1,x2\n") + "' --control A --observations '" + obs +
           "' --out '" + out + "'",
       "bad.csv, line 2: the easting \"x2\" is not a number.\n"},
      {"short observations",
       "'" + points + "' --control HILLTOP --observations '" + dir.write("short.dat", "t\n3 0 0\nA B 1\n") +
           "' --out '" + out + "'",
       "short.dat holds 1 observation lines; its counts call for 3.\n"},
      {"output over an input",
       "'" + points + "' --control HILLTOP --observations '" + obs + "' --out '" + obs + "'",
       "Writing " + obs + " would replace the data file. Please give the data file another extension.\n"},
      {"no control", "'" + points + "' --observations '" + obs + "' --out '" + out + "'",
       "trivanta-cli network-from-points: name the control stations with --control\n"
       "See: trivanta-cli help network-from-points\n",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string printed;
    EXPECT_EQ(test::RunCommand(run + c.arguments + " 2>&1", &printed), c.exit);
    EXPECT_EQ(printed, c.message);
    EXPECT_FALSE(test::ReadBytes(out).size()) << "nothing written";
  }
  EXPECT_EQ(test::ReadBytes(obs), ExampleObservations());
}

}  // namespace
}  // namespace trv
