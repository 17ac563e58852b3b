// The field-observation network: its file's messages, and its adjustment
// against numbers computed independently by
// /usr/bin/python3 tests/data/adjust/independent_field.py (numpy, sharing no
// code with the program), which also wrote the field-*.fld files:
//   field-directions: direction sets only, two points held;
//   field-hilly: direction sets, slope distances and zenith angles between
//     points hundreds of metres apart in height, heights adjusted in 1D;
//   field-free: no point held; the pseudo-inverse solution of the normal
//     equations (orientations eliminated), with its standard deviations;
//   field-free-subset: the same with inner constraints over four of the five
//     points (DATUM), by bordered normal equations;
//   field-blunder: field-directions with 10 sigma added to direction C - A.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "adjust/field/field_adjustment.h"
#include "adjust/field/field_reader.h"
#include "adjust/field/field_solver.h"
#include "adjust/network/horizontal_network.h"
#include "adjust/network/network_to_field.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

struct ExpectedPoint {
  std::string name;
  std::vector<double> values;  // easting, northing, then height or se, sn
};

std::vector<ExpectedPoint> ReadExpected(const std::string& base) {
  std::ifstream in(TRIVANTA_TEST_DATA "/" + base + ".expected");
  std::vector<ExpectedPoint> points;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    ExpectedPoint p;
    fields >> p.name;
    for (double v; fields >> v;) p.values.push_back(v);
    points.push_back(p);
  }
  return points;
}

FieldNetwork Read(const std::string& base, test::ScriptedHost& host) {
  FieldNetwork net;
  EXPECT_TRUE(ReadFieldNetwork(TRIVANTA_TEST_DATA "/" + base + ".fld", host, net));
  return net;
}

TEST(FieldNetwork, AdjustedCoordinatesMatchTheIndependentSolution) {
  struct Case {
    const char* base;
    bool heights;      // the third value is the height
    bool deviations;   // the third and fourth are se and sn
  };
  for (const Case c : {Case{"field-directions", false, false}, Case{"field-hilly", true, false},
                       Case{"field-free", false, true},
                       Case{"field-free-subset", false, false}}) {
    for (const SolverChoice choice : {SolverChoice::Packed, SolverChoice::Sparse}) {
      SCOPED_TRACE(std::string(c.base) + (choice == SolverChoice::Packed ? " packed" : " sparse"));
      test::ScriptedHost host;
      FieldNetwork net = Read(c.base, host);
      FieldSolution sol;
      ASSERT_TRUE(AdjustFieldNetwork(net, host, sol, choice));
      EXPECT_TRUE(host.log.empty());
      EXPECT_TRUE(sol.converged);
      for (const ExpectedPoint& e : ReadExpected(c.base)) {
        SCOPED_TRACE(e.name);
        const int p = net.findPoint(e.name);
        ASSERT_GE(p, 0);
        EXPECT_NEAR(net.points[p].easting, e.values[0], 1e-4);
        EXPECT_NEAR(net.points[p].northing, e.values[1], 1e-4);
        if (c.heights) {
          EXPECT_NEAR(net.points[p].height, e.values[2], 1e-4);
        }
        if (c.deviations) {
          EXPECT_NEAR(sol.points[p].se, e.values[2], 2e-6);
          EXPECT_NEAR(sol.points[p].sn, e.values[3], 2e-6);
        }
      }
    }
  }
}

TEST(FieldNetwork, FreeNetworkStatesItsDatum) {
  test::ScriptedHost host;
  FieldNetwork net = Read("field-free", host);
  FieldSolution sol;
  ASSERT_TRUE(AdjustFieldNetwork(net, host, sol));
  EXPECT_EQ(sol.planeDefects, 3);  // no azimuth: the rotation is free; distances fix the scale
  EXPECT_TRUE(sol.freeRotation);
  EXPECT_FALSE(sol.freeScale);
  EXPECT_EQ(sol.planeDatum.size(), 5u);
  // Inner constraints over every point: the corrections from the approximate
  // coordinates neither shift nor turn the network.
  FieldNetwork approx = Read("field-free", host);
  double se = 0, sn = 0, turn = 0, ce = 0, cn = 0;
  for (const FieldPoint& p : approx.points) ce += p.easting / 5, cn += p.northing / 5;
  for (std::size_t i = 0; i < net.points.size(); ++i) {
    const double de = net.points[i].easting - approx.points[i].easting;
    const double dn = net.points[i].northing - approx.points[i].northing;
    se += de, sn += dn;
    turn += de * (approx.points[i].northing - cn) - dn * (approx.points[i].easting - ce);
  }
  EXPECT_NEAR(se, 0, 1e-6);
  EXPECT_NEAR(sn, 0, 1e-6);
  EXPECT_NEAR(turn, 0, 1e-3);
}

std::vector<std::string> LinesOf(const std::string& base) {
  std::vector<std::string> lines;
  std::istringstream in(test::ReadBytes(TRIVANTA_TEST_DATA "/" + base + ".fld"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Replaced(std::vector<std::string> lines, const std::string& from,
                                  const std::string& to, const std::string& onLineWith = "") {
  for (std::string& line : lines) {
    const auto at = line.find(from);
    if (at != std::string::npos && line.find(onLineWith) != std::string::npos)
      line.replace(at, from.size(), to);
  }
  return lines;
}

// Direction sets only and nothing held: translations, rotation and scale are
// all free; the corrections from the approximate coordinates neither shift,
// turn nor scale the network about the centroid.
TEST(FieldNetwork, FreeDirectionNetworkKeepsPositionOrientationAndScale) {
  test::ScriptedHost host;
  FieldNetwork approx, net;
  const auto lines = Replaced(LinesOf("field-directions"), " FIX=EN", "");
  ASSERT_TRUE(ParseFieldNetwork(lines, host, approx));
  ASSERT_TRUE(ParseFieldNetwork(lines, host, net));
  FieldSolution sol;
  ASSERT_TRUE(AdjustFieldNetwork(net, host, sol));
  EXPECT_EQ(sol.planeDefects, 4);
  double ce = 0, cn = 0;
  const double n = static_cast<double>(approx.points.size());
  for (const FieldPoint& p : approx.points) ce += p.easting / n, cn += p.northing / n;
  double shiftE = 0, shiftN = 0, turn = 0, scale = 0;
  for (std::size_t i = 0; i < net.points.size(); ++i) {
    const double de = net.points[i].easting - approx.points[i].easting;
    const double dn = net.points[i].northing - approx.points[i].northing;
    const double e = approx.points[i].easting - ce, nn = approx.points[i].northing - cn;
    shiftE += de, shiftN += dn, turn += de * nn - dn * e, scale += de * e + dn * nn;
  }
  EXPECT_NEAR(shiftE, 0, 1e-6);
  EXPECT_NEAR(shiftN, 0, 1e-6);
  EXPECT_NEAR(turn, 0, 1e-3);
  EXPECT_NEAR(scale, 0, 1e-3);
  // The shape is that of the network held at two points: the same ratio of sides.
  test::ScriptedHost heldHost;
  FieldNetwork held = Read("field-directions", heldHost);
  FieldSolution heldSol;
  ASSERT_TRUE(AdjustFieldNetwork(held, heldHost, heldSol));
  auto side = [](const FieldNetwork& f, int a, int b) {
    return std::hypot(f.points[b].easting - f.points[a].easting,
                      f.points[b].northing - f.points[a].northing);
  };
  EXPECT_NEAR(side(net, 2, 3) / side(net, 0, 1), side(held, 2, 3) / side(held, 0, 1), 1e-9);
}

// Heights with none held: the same height differences as with one height held,
// and no mean correction over the points.
TEST(FieldNetwork, FreeHeightsKeepTheirMean) {
  test::ScriptedHost host;
  const auto oneHeld = Replaced(LinesOf("field-hilly"), "FIX=ENH", "FIX=EN", "POINT P2 ");
  const auto noneHeld = Replaced(oneHeld, "FIX=ENH", "FIX=EN");
  FieldNetwork approx, free, held;
  ASSERT_TRUE(ParseFieldNetwork(noneHeld, host, approx));
  ASSERT_TRUE(ParseFieldNetwork(noneHeld, host, free));
  ASSERT_TRUE(ParseFieldNetwork(oneHeld, host, held));
  FieldSolution freeSol, heldSol;
  ASSERT_TRUE(AdjustFieldNetwork(free, host, freeSol));
  ASSERT_TRUE(AdjustFieldNetwork(held, host, heldSol));
  EXPECT_TRUE(freeSol.heightFree);
  EXPECT_FALSE(heldSol.heightFree);
  double mean = 0;
  for (std::size_t i = 0; i < free.points.size(); ++i) {
    mean += free.points[i].height - approx.points[i].height;
    EXPECT_NEAR(free.points[i].height - free.points[0].height,
                held.points[i].height - held.points[0].height, 1e-9);
  }
  EXPECT_NEAR(mean, 0, 1e-9);
}

TEST(FieldNetwork, BlunderInADirectionSetIsFlagged) {
  test::ScriptedHost host;
  FieldNetwork net = Read("field-blunder", host);
  FieldSolution sol;
  ASSERT_TRUE(AdjustFieldNetwork(net, host, sol));
  const FieldEquationResult* largest = nullptr;
  int flagged = 0;
  for (const FieldEquationResult& r : sol.equations) {
    flagged += r.test.flagged;
    if (!largest || std::fabs(r.test.standardized) > std::fabs(largest->test.standardized))
      largest = &r;
  }
  ASSERT_NE(largest, nullptr);
  const FieldObservation& o = net.observations[largest->observation];
  EXPECT_EQ(net.points[o.from].name, "C");
  EXPECT_EQ(net.points[o.to].name, "A");
  EXPECT_TRUE(largest->test.flagged);
  EXPECT_GE(flagged, 1);
  EXPECT_TRUE(sol.variance && !sol.variance->passed);

  // The same file without the blunder passes.
  FieldNetwork clean = Read("field-directions", host);
  FieldSolution cleanSol;
  ASSERT_TRUE(AdjustFieldNetwork(clean, host, cleanSol));
  for (const FieldEquationResult& r : cleanSol.equations) EXPECT_FALSE(r.test.flagged);
}

TEST(FieldNetwork, ReportNamesTheFirstSuspect) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name =
      dir.write("blunder.fld", test::ReadBytes(TRIVANTA_TEST_DATA "/field-blunder.fld"));
  AdjustedFieldNetwork adjusted;
  ASSERT_TRUE(RunFieldNetwork(name, host, adjusted));
  EXPECT_EQ(name, dir.file("blunder.RPT"));
  const std::string report = test::ReadBytes(name);
  EXPECT_NE(report.find("First suspect: direction C - A (line "), std::string::npos);
  EXPECT_NE(report.find("\r\nOrientation unknowns of the sets\r\n"), std::string::npos);
  EXPECT_EQ(report.find('\n', 0), report.find("\r\n", 0) + 1);
}

// The direction network moved 2,000 km south-west: the directions do not
// change, the held points print at -1,999,000 and the others near, each
// coordinate with one blank before it though it fills its 15 columns.
TEST(FieldNetwork, CoordinatesOfAMillionAndMoreStayApart) {
  std::istringstream in(test::ReadBytes(TRIVANTA_TEST_DATA "/field-directions.fld"));
  std::string text, line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string word, point, rest;
    double e = 0, n = 0;
    if (fields >> word >> point >> e >> n && word == "POINT") {
      std::getline(fields, rest);
      std::ostringstream moved;
      moved.precision(3);
      moved << std::fixed << "POINT " << point << ' ' << e - 2e6 << ' ' << n - 2e6 << rest;
      line = moved.str();
    }
    text += line + "\n";
  }
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name = dir.write("far.fld", text);
  AdjustedFieldNetwork adjusted;
  ASSERT_TRUE(RunFieldNetwork(name, host, adjusted));
  const std::string report = test::ReadBytes(name);
  EXPECT_NE(report.find("\r\n           A -1,999,000.0000 -1,999,000.0000   held\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\r\n           B -1,998,200.0000 -1,998,850.0000   held\r\n"),
            std::string::npos);
}

// The horizontal network file converted and adjusted as field observations
// gives the coordinates of the horizontal network adjustment, to within that
// adjustment's convergence tolerance (half a unit of its last coordinate
// decimal); the example network's unknown stations are written to 2 decimals.
TEST(FieldNetwork, ConvertedNetworkFileAdjustsToTheSameCoordinates) {
  for (const std::string source : {TRIVANTA_EXAMPLES "/horizontal-network.dat",
                                   TRIVANTA_TEST_DATA "/mixed-decimals.dat",
                                   TRIVANTA_TEST_DATA "/unweighted.dat"}) {
    SCOPED_TRACE(source);
    test::TempDir dir;
    test::ScriptedHost host;
    std::string name = dir.write("net.dat", test::ReadBytes(source));
    AdjustedNetwork specified;
    ASSERT_TRUE(SolveNetwork(name, host, specified));
    std::string field = name;
    ASSERT_TRUE(ConvertNetworkToField(field, host));
    EXPECT_EQ(field, dir.file("net.fld"));
    AdjustedFieldNetwork adjusted;
    ASSERT_TRUE(RunFieldNetwork(field, host, adjusted));
    EXPECT_TRUE(host.log.empty());
    const Network& net = specified.network;
    ASSERT_EQ(static_cast<int>(adjusted.network.points.size()), net.stationCount());
    for (int s = 1; s <= net.stationCount(); ++s) {
      SCOPED_TRACE(net.stations.name(s));
      const FieldPoint& p = adjusted.network.points[s - 1];
      EXPECT_EQ(p.name, net.stations.name(s));
      EXPECT_NEAR(p.easting, net.point(s).easting, net.convergenceTolerance);
      EXPECT_NEAR(p.northing, net.point(s).northing, net.convergenceTolerance);
    }
  }
}

TEST(FieldNetwork, FaultsAreNamedWithTheirLine) {
  struct Case {
    const char* label;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"unknown record", "POINT A 0 0 FIX=EN\nFOO 1 2\n",
       "Line 2 of the field file: unknown record FOO."},
      {"undeclared point", "POINT A 0 0\nDIST A B 10\n",
       "Line 2 of the field file: the point B has not been declared by a POINT line."},
      {"bad number", "POINT A 0 x1\n", "Line 1 of the field file: the northing \"x1\" is not a number."},
      {"bad angle", "POINT A 0 0\nPOINT B 1 1\nAZIMUTH A B 45-61-00\n",
       "Line 3 of the field file: the azimuth \"45-61-00\" is not an angle."},
      {"set not closed", "POINT A 0 0\nPOINT B 1 1\nSET A\nDIR B 0-00-00\nDIST A B 2\n",
       "Line 5 of the field file: the SET opened in line 3 is not closed by END before DIST."},
      {"set at end", "POINT A 0 0\nPOINT B 1 1\nSET A\nDIR B 0-00-00\n",
       "Line 4 of the field file: the SET opened in line 3 is not closed by END."},
      {"empty set", "POINT A 0 0\nSET A\nEND\n",
       "Line 3 of the field file: the SET opened in line 2 holds no direction."},
      {"direction outside set", "POINT A 0 0\nPOINT B 1 1\nDIR B 0\n",
       "Line 3 of the field file: DIR stands outside a SET ... END block."},
      {"too few fields", "POINT A 0 0\nPOINT B 1 1\nSLOPE A B 10\n",
       "Line 3 of the field file: SLOPE needs 4 fields; the line has 3."},
      {"zenith out of range", "POINT A 0 0\nPOINT B 1 1\nSLOPE A B 10 190\n",
       "Line 3 of the field file: a zenith angle lies between 0 and 180 degrees (200 gons)."},
      {"unknown option", "POINT A 0 0\nPOINT B 1 1\nDIST A B 10 HI=2\n",
       "Line 3 of the field file: DIST takes no option HI=."},
      {"zero sigma", "POINT A 0 0\nPOINT B 1 1\nDIST A B 10 SD=0\n",
       "Line 3 of the field file: a standard deviation must be greater than 0."},
      {"twice declared", "POINT A 0 0\nPOINT a 1 1\n",
       "Line 2 of the field file: the point a is declared twice."},
      {"same point", "POINT A 0 0\nDIST A a 10\n",
       "Line 2 of the field file: an observation needs two different points."},
      {"height missing", "POINT A 0 0 5 FIX=H\nPOINT B 1 1\nHDIFF A B 1\n",
       "Line 3 of the field file: the point B has no height for the height difference."},
      {"units late", "POINT A 0 0\nUNITS FEET\n",
       "Line 2 of the field file: UNITS must come before the points and observations."},
      {"no observations", "TITLE nothing\nPOINT A 0 0\n", "The field file holds no observations."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::ScriptedHost host;
    std::vector<std::string> lines;
    std::istringstream in(c.text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    FieldNetwork net;
    EXPECT_FALSE(ParseFieldNetwork(lines, host, net));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], c.message);
  }
}

// Units and the instrument's defaults: a distance in feet with a constant and
// ppm, a direction with centring, an angle in gons, FIX letters, a comment.
TEST(FieldNetwork, ReadsUnitsAndDefaults) {
  const char* text =
      "TITLE  Units test  \n"
      "UNITS FEET GONS   # comment\n"
      "INSTRUMENT DIRECTION 0.5 DISTANCE 0.01 10 CENTRING 0.003 0.004\n"
      "POINT A 0 0 100 FIX=ENH\n"
      "POINT B 0 1000\n"
      "DIST A B 1000\n"
      "SET A\nDIR B 100\nEND\n";
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  test::ScriptedHost host;
  FieldNetwork net;
  ASSERT_TRUE(ParseFieldNetwork(lines, host, net));
  EXPECT_EQ(net.title, "Units test");
  EXPECT_EQ(net.lengthUnit, FieldLengthUnit::Feet);
  EXPECT_TRUE(net.points[0].fixedEasting && net.points[0].fixedNorthing && net.points[0].fixedHeight);
  EXPECT_FALSE(net.points[1].hasHeight);
  const double pi = 3.14159265358979323846;
  // (0.01 + 10e-6 * 1000)^2 + 0.003^2 + 0.004^2 = 0.02^2 + 0.005^2
  EXPECT_NEAR(net.observations[0].sigma, std::sqrt(0.0004 + 0.000025), 1e-15);
  EXPECT_NEAR(net.observations[1].value, pi / 2, 1e-15);
  const double dir = 0.5e-3 * pi / 200;
  EXPECT_NEAR(net.observations[1].sigma, std::sqrt(dir * dir + 0.000025 / 1e6), 1e-15);
}

}  // namespace
}  // namespace trv
