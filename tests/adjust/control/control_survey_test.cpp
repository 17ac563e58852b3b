// The 3D control survey (field files with FRAME) against numbers computed
// independently by /usr/bin/python3 tests/data/adjust/independent_control.py
// (numpy, EGM96 through pyproj, sharing no code with the program), which also
// wrote the control-*.fld files:
//   control-tetra: local frame, a steep tetrahedron, one point held and one in
//     plane; control-mixed: WGS 84, GNSS vectors, direction sets, slope
//     distances, zenith angles, leveled differences with EGM96 undulations, one
//     station held; control-mixed-free: the same free (inner constraints);
//   control-mixed-exact: error-free observations; control-blunder-*: 10 sigma
//     in one GNSS component and in one zenith angle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "adjust/control/control_adjustment.h"
#include "adjust/control/control_geometry.h"
#include "adjust/control/control_plan.h"
#include "adjust/control/control_reader.h"
#include "adjust/control/control_solver.h"
#include "adjust/field/field_reader.h"
#include "adjust/field/field_solver.h"
#include "adjust/gps/gps_network.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct ExpectedRow {
  std::string name, key, key2;
  std::vector<double> values;
};

std::vector<ExpectedRow> ReadExpected(const std::string& base) {
  std::ifstream in(TRIVANTA_TEST_DATA "/" + base + ".expected");
  std::vector<ExpectedRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    ExpectedRow r;
    fields >> r.name;
    if (r.name == "ORIENT" || r.name == "UNDULATION" || r.name == "FLAT" || r.name == "SD" ||
        r.name == "GRID")
      fields >> r.key;
    if (r.name == "REL") fields >> r.key >> r.key2;
    for (double v; fields >> v;) r.values.push_back(v);
    rows.push_back(r);
  }
  return rows;
}

std::vector<std::string> Lines(const std::string& base) {
  std::vector<std::string> lines;
  std::istringstream in(test::ReadBytes(TRIVANTA_TEST_DATA "/" + base + ".fld"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ControlNetwork Parse(const std::vector<std::string>& lines, test::ScriptedHost& host) {
  ControlNetwork net;
  EXPECT_TRUE(ParseControlNetwork(lines, host, net)) << (host.log.empty() ? "" : host.log[0]);
  return net;
}

// A test file through the 3D road (read, adjust, report) in a temporary
// folder; the report's text, or empty when the road failed.
std::string RunFile(const std::string& base, AdjustedControlSurvey& adjusted) {
  test::TempDir dir;
  std::string name = dir.write("net.fld", test::ReadBytes(TRIVANTA_TEST_DATA "/" + base + ".fld"));
  test::ScriptedHost host;
  return RunControlSurvey(name, host, adjusted) ? test::ReadBytes(name) : std::string();
}

// The fields after a station's name on its line of a report table (names
// right-aligned in 12 columns), from the position from on.
std::istringstream StationFields(const std::string& report, const std::string& station,
                                 std::size_t from = 0) {
  const std::size_t at = report.find("\r\n" + std::string(12 - station.size(), ' ') + station + " ", from);
  return std::istringstream(at == std::string::npos ? std::string() : report.substr(at + 14, 80));
}

double SecondsOf(double radians) {
  double s = std::fmod(radians * 648000 / kPi, 1296000.0);
  return s < 0 ? s + 1296000 : s;
}

// Largest position difference (the file's unit) from the expected stations,
// and the largest orientation difference (seconds).
std::pair<double, double> Differences(const ControlNetwork& net, const ControlSolution& sol,
                                      const std::vector<ExpectedRow>& expected) {
  double position = 0, angle = 0;
  for (const ExpectedRow& e : expected) {
    if (e.name == "ORIENT") {
      const double d = SecondsOf(sol.orientations[std::stoi(e.key)]) - e.values[0];
      angle = std::max(angle, std::fabs(std::remainder(d, 1296000.0)));
      continue;
    }
    if (e.name == "UNDULATION" || e.name == "FLAT" || e.name == "SIGMA0" || e.name == "SD" ||
        e.name == "REL" || e.name == "GRID")
      continue;
    const int s = net.findStation(e.name);
    EXPECT_GE(s, 0) << e.name;
    const ControlStation& st = net.stations[s];
    const double unit = net.unitLength();
    double d[3];
    if (net.geodetic()) {
      d[0] = (st.latitude - e.values[0] * kPi / 180) * 6.4e6 / unit;
      d[1] = (st.longitude - e.values[1] * kPi / 180) * 6.4e6 * std::cos(st.latitude) / unit;
      d[2] = st.height / unit - e.values[2];
    } else {
      d[0] = st.x / unit - e.values[0];
      d[1] = st.y / unit - e.values[1];
      d[2] = st.height / unit - e.values[2];
    }
    for (double v : d) position = std::max(position, std::fabs(v));
  }
  return {position, angle};
}

// Every normal equations form; control-setcov's correlated sets go through
// the blocks of correlated rows, and its standard deviation of unit weight
// checks their weight in the statistics. The files in feet hold the same
// surveys as control-tetra and control-mixed. control-partial holds one
// height only: its horizontal shift and rotation are taken up by inner
// constraints over every station.
TEST(ControlSurvey, AgreesWithTheIndependentAdjustment) {
  const char* bases[] = {"control-tetra",      "control-small",      "control-mixed",
                         "control-mixed-free", "control-setcov",     "control-tetra-usft",
                         "control-mixed-ft",   "control-extended",   "control-partial"};
  const std::pair<const char*, SolverChoice> forms[] = {{"packed", SolverChoice::Packed},
                                                        {"supernodal", SolverChoice::Sparse},
                                                        {"simplicial", SolverChoice::Simplicial}};
  for (const char* base : bases) {
    for (const auto& [form, choice] : forms) {
      SCOPED_TRACE(std::string(base) + " " + form);
      test::ScriptedHost host;
      ControlNetwork net = Parse(Lines(base), host);
      ControlSolution sol;
      ASSERT_TRUE(AdjustControlNetwork(net, host, sol, choice)) << host.log.back();
      EXPECT_TRUE(sol.converged);
      const auto expected = ReadExpected(base);
      const auto [position, angle] = Differences(net, sol, expected);
      EXPECT_LT(position, 1e-4);
      EXPECT_LT(angle, 0.01);
      for (const ExpectedRow& e : expected) {
        if (e.name != "SIGMA0") continue;
        EXPECT_NEAR(std::sqrt(sol.referenceVariance), e.values[0], 1e-6);
      }
      RecordProperty(std::string(base) + "_" + form + "_position_um", std::to_string(position * 1e6));
    }
  }
}

// control-extended: orthometric heights with undulations given per station,
// grid coordinates, weighted control, deflections, scaled GNSS covariances
// with centring, a local vector, a slope distance and a zenith angle alone,
// default standard deviations with centring and height sigmas. Its
// precisions, relative precisions and grid coordinates with scale factor and
// convergence as the independent adjustment states them (PROJ's for the
// grid), in the solution, the report and the exported points. The program's
// own transverse Mercator is within a millimetre of PROJ's (0.3 mm here, 1.5
// degrees off the central meridian).
TEST(ControlSurvey, StatesPrecisionsAndGridAsTheIndependentAdjustment) {
  AdjustedControlSurvey adjusted;
  const std::string report = RunFile("control-extended", adjusted);
  ASSERT_FALSE(report.empty());
  const ControlNetwork& net = adjusted.network;
  const ControlSolution& sol = adjusted.solution;
  const std::size_t grid = report.find("\r\nGrid coordinates\r\n");
  ASSERT_NE(grid, std::string::npos);
  const auto points = ControlSurveyPoints(adjusted);
  ASSERT_TRUE(points.has_value());
  int checked = 0;
  for (const ExpectedRow& e : ReadExpected("control-extended")) {
    SCOPED_TRACE(e.name + " " + e.key + " " + e.key2);
    const int s = net.findStation(e.key);
    if (e.name == "SD") {
      const ControlStationResult& r = sol.stations[s];
      EXPECT_NEAR(r.sn, e.values[0], 1e-7);
      EXPECT_NEAR(r.se, e.values[1], 1e-7);
      EXPECT_NEAR(r.su, e.values[2], 1e-7);
    } else if (e.name == "REL") {
      const int to = net.findStation(e.key2);
      const auto r = std::find_if(sol.relative.begin(), sol.relative.end(), [&](const RelativePrecision& p) {
        return p.from == s && p.to == to;
      });
      ASSERT_NE(r, sol.relative.end());
      EXPECT_NEAR(r->ellipse.su, e.values[0], 1e-7);
      EXPECT_NEAR(r->ellipse.sv, e.values[1], 1e-7);
      EXPECT_NEAR(r->sv, e.values[2], 1e-7);
    } else if (e.name == "GRID") {
      EXPECT_NEAR((*points)[s].easting, e.values[0], 1e-3);
      EXPECT_NEAR((*points)[s].northing, e.values[1], 1e-3);
      // The report's line: name, easting, northing, scale factor, convergence D-MM-SS.ss.
      double easting = 0, northing = 0, scale = 0;
      std::string convergence;
      ASSERT_TRUE(StationFields(report, e.key, grid) >> easting >> northing >> scale >> convergence);
      EXPECT_NEAR(scale, e.values[2], 5e-9);
      const bool negative = convergence[0] == '-';
      int degrees = 0, minutes = 0;
      double seconds = 0;
      ASSERT_EQ(std::sscanf(convergence.c_str() + negative, "%d\xB0%d'%lf", &degrees, &minutes, &seconds), 3)
          << convergence;
      const double value = (degrees + minutes / 60.0 + seconds / 3600.0) * (negative ? -1 : 1);
      EXPECT_NEAR(value * 3600, e.values[3] * 3600, 0.006);
    } else if (e.name == "UNDULATION") {
      // The elevation exported is the orthometric height.
      EXPECT_NEAR((*points)[s].elevation.value_or(0), net.stations[s].height - e.values[0], 1e-9);
    } else {
      continue;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 4 + 3 + 5 + 5);
}

TEST(ControlSurvey, ReadsTheGeoidThroughProj) {
  test::ScriptedHost host;
  const ControlNetwork net = Parse(Lines("control-mixed"), host);
  for (const ExpectedRow& e : ReadExpected("control-mixed")) {
    if (e.name != "UNDULATION") continue;
    const ControlStation& s = net.stations[net.findStation(e.key)];
    ASSERT_TRUE(s.undulation.has_value());
    // The file's positions are approximate: N varies by well under 1 mm per metre here.
    EXPECT_NEAR(*s.undulation, e.values[0], 2e-3) << e.key;
  }
}

// The plane mode reads the same local-frame files (without their FRAME
// record) and adjusts the plane and the heights apart, with parallel
// verticals, no reduction of distances to the reference surface, and slope
// lines reduced to a horizontal distance and a height difference with
// (1 - k) d^2 / 2R, their correlation dropped. Against the rigorous 3D
// solution on the sphere: on a small level site, its heights near the
// frame's origin, within a millimetre; on the steep tetrahedron, whose
// verticals turn by up to 0.4 mrad against sights rising 2.4 km, decimetres
// off. Against the 3D solution with parallel verticals and the same height
// correction (the "FLAT" rows), whose model differs from the plane mode's
// by the dropped correlations only: centimetres on the tetrahedron (its
// sights of 2.5 km with zenith angles of 1.5"), about a standard deviation.
TEST(ControlSurvey, PlaneModeAgreesOnASmallSiteOnly) {
  struct Case {
    const char* base;
    double sphere;  // largest plane or height difference from the sphere's solution
    double flat;    // ... from the parallel verticals' solution
  };
  for (const Case c : {Case{"control-small", 1e-3, 1e-3}, Case{"control-tetra", 0.5, 0.1}}) {
    SCOPED_TRACE(c.base);
    // The plane grammar has no instrument height on SET nor target height on
    // DIR: with parallel verticals they do not move a direction.
    std::vector<std::string> lines;
    for (std::string line : Lines(c.base)) {
      if (line.rfind("FRAME", 0) == 0) continue;
      if (line.rfind("SET", 0) == 0 || line.rfind("DIR", 0) == 0) line = line.substr(0, line.find(" H"));
      lines.push_back(line);
    }
    test::ScriptedHost host;
    FieldNetwork plane;
    ASSERT_TRUE(ParseFieldNetwork(lines, host, plane));
    FieldSolution sol;
    ASSERT_TRUE(AdjustFieldNetwork(plane, host, sol));
    double horizontal[2] = {0, 0}, vertical[2] = {0, 0};
    for (const ExpectedRow& e : ReadExpected(c.base)) {
      if (e.name == "ORIENT") continue;
      const int model = e.name == "FLAT" ? 1 : 0;
      const FieldPoint& p = plane.points[plane.findPoint(model ? e.key : e.name)];
      horizontal[model] =
          std::max(horizontal[model], std::hypot(p.easting - e.values[0], p.northing - e.values[1]));
      vertical[model] = std::max(vertical[model], std::fabs(p.height - e.values[2]));
    }
    RecordProperty(std::string(c.base) + "_plane_sphere_horizontal_mm", std::to_string(horizontal[0] * 1e3));
    RecordProperty(std::string(c.base) + "_plane_sphere_vertical_mm", std::to_string(vertical[0] * 1e3));
    RecordProperty(std::string(c.base) + "_plane_flat_horizontal_mm", std::to_string(horizontal[1] * 1e3));
    RecordProperty(std::string(c.base) + "_plane_flat_vertical_mm", std::to_string(vertical[1] * 1e3));
    EXPECT_LT(std::max(horizontal[0], vertical[0]), c.sphere);
    EXPECT_LT(std::max(horizontal[1], vertical[1]), c.flat);
    if (c.sphere > 0.1) {
      EXPECT_GT(std::max(horizontal[0], vertical[0]), 0.1);
    }
  }
}

// A file in feet is computed in metres and given back in its unit: the
// report's stations, the exported points and the plot's plan.
TEST(ControlSurvey, ReportsInTheFilesUnit) {
  AdjustedControlSurvey adjusted;
  const std::string report = RunFile("control-tetra-usft", adjusted);
  ASSERT_FALSE(report.empty());
  EXPECT_NE(report.find("Units                   US survey feet, degrees"), std::string::npos);
  const auto points = ControlSurveyPoints(adjusted);
  ASSERT_TRUE(points.has_value());
  EXPECT_EQ(ControlPointsUnit(adjusted.network), LengthUnit::USSurveyFoot);
  const NetworkPlotData plot = ControlPlotData(adjusted.network, adjusted.solution);
  for (const ExpectedRow& e : ReadExpected("control-tetra-usft")) {
    if (e.name == "ORIENT" || e.name == "FLAT") continue;
    SCOPED_TRACE(e.name);
    const int s = adjusted.network.findStation(e.name);
    // The report's line of the station: name, x, y, h.
    double x = 0, y = 0, h = 0;
    ASSERT_TRUE(StationFields(report, e.name) >> x >> y >> h);
    EXPECT_NEAR(x, e.values[0], 1e-4);
    EXPECT_NEAR(y, e.values[1], 1e-4);
    EXPECT_NEAR(h, e.values[2], 1e-4);
    EXPECT_NEAR((*points)[s].easting, e.values[0], 1e-4);
    EXPECT_NEAR((*points)[s].elevation.value_or(0), e.values[2], 1e-4);
    EXPECT_NEAR(plot.stations[s].northing, e.values[1], 1e-4);
    // The plot's ellipse is the report's, in feet and from the same north.
    const ControlStationResult& r = adjusted.solution.stations[s];
    EXPECT_NEAR(plot.stations[s].su, r.ellipse.su / (1200.0 / 3937.0), 1e-12);
    EXPECT_NEAR(plot.stations[s].t, r.ellipse.azimuth, 1e-12);
  }
}

TEST(ControlSurvey, ABlunderIsNamedFirst) {
  struct Case {
    const char* base;
    const char* suspect;
  };
  for (const Case c : {Case{"control-blunder-vector", "First suspect: GNSS dY M2 - M3"},
                       Case{"control-blunder-zenith", "First suspect: zenith angle M3 - M5"}}) {
    SCOPED_TRACE(c.base);
    AdjustedControlSurvey adjusted;
    EXPECT_NE(RunFile(c.base, adjusted).find(c.suspect), std::string::npos);
  }
}

TEST(ControlSurvey, PreanalysisGivesTheAdjustmentsPrecisions) {
  test::ScriptedHost host;
  ControlNetwork exact = Parse(Lines("control-mixed-exact"), host);
  ControlNetwork planned = exact;
  planned.preanalysis = true;
  for (ControlObservation& o : planned.observations) o.value = {};
  // The exact observations are rounded to 0.1 mm and 0.001": the adjustment's
  // coordinates, and so its linearisation, differ from the given ones by
  // that much.
  ControlSolution a, p;
  ASSERT_TRUE(AdjustControlNetwork(exact, host, a));
  ASSERT_TRUE(AdjustControlNetwork(planned, host, p));
  ASSERT_EQ(a.stations.size(), p.stations.size());
  for (std::size_t s = 0; s < a.stations.size(); ++s) {
    EXPECT_NEAR(a.stations[s].se, p.stations[s].se, 1e-9);
    EXPECT_NEAR(a.stations[s].sn, p.stations[s].sn, 1e-9);
    EXPECT_NEAR(a.stations[s].su, p.stations[s].su, 1e-9);
  }
  for (std::size_t k = 0; k < a.components.size(); ++k)
    EXPECT_NEAR(a.components[k].test.redundancy, p.components[k].test.redundancy, 1e-6);
}

// A GNSS-only network gives the GPS baseline adjustment's coordinates.
TEST(ControlSurvey, GnssOnlyGivesTheBaselineAdjustment) {
  const std::string vectors[] = {
      "A B 1520.1234 -850.5678 210.4321 4e-6 1e-6 5e-7 5e-6 1e-6 6e-6",
      "A C -310.9876 1720.3456 -980.1111 5e-6 -1e-6 2e-7 4e-6 1e-7 7e-6",
      "B C -1831.1050 2570.9170 -1190.5470 6e-6 2e-6 1e-6 5e-6 -1e-6 8e-6",
      "C D 900.0000 400.0000 -300.0000 4e-6 0 0 4e-6 0 9e-6",
      "B D -931.1000 2970.9000 -1490.5000 5e-6 1e-6 1e-6 5e-6 1e-6 6e-6"};
  std::vector<std::string> fld = {"FRAME GEODETIC WGS 84", "COORDINATES GEOCENTRIC",
                                  "POINT A 4331297.0 567555.0 4633133.0 FIX=ENH",
                                  "POINT B 4332817.0 566704.0 4633343.0",
                                  "POINT C 4330986.0 569275.0 4632152.0",
                                  "POINT D 4331886.0 569675.0 4631852.0"};
  std::string gps = "GNSS only\n1 4 5\nA 4331297.0 567555.0 4633133.0\n";
  for (const std::string& v : vectors) {
    fld.push_back("GNSS " + v);
    gps += v + "\n";
  }
  test::ScriptedHost host;
  ControlNetwork net = Parse(fld, host);
  ControlSolution sol;
  ASSERT_TRUE(AdjustControlNetwork(net, host, sol));
  test::TempDir dir;
  GpsNetwork g;
  ASSERT_TRUE(ReadGpsData(dir.write("g.dat", gps), false, host, g));
  GpsSolution gs;
  ASSERT_TRUE(AdjustGps(g, host, gs));
  for (const char* name : {"B", "C", "D"}) {
    const Vec3 p = FramePosition(net.frame, net.stations[net.findStation(name)]);
    const Vector3& q = g.positions[g.stations.find(name) - 1];
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], q[k], 1e-5) << name << k;
  }
}

TEST(ControlSurvey, RefusesWhatItCannotAdjust) {
  struct Case {
    std::vector<std::string> lines;
    const char* message;
  };
  const Case cases[] = {
      {{"FRAME LOCAL", "POINT A 0 0 0 FIX=H", "POINT B 100 0 0", "SLOPE A B 100 90"},
       "The datum is not fixed: the network's horizontal shift and rotation are open. Hold "
       "coordinates (FIX=), observe them (SD=), add observations that fix them, or name the "
       "stations of inner constraints (DATUM)."},
      {{"FRAME LOCAL", "POINT A 0 0 0", "POINT B 100 0 0", "SDIST A B 100"},
       "The tilt of the network is open: observe zenith angles, height differences or vectors, "
       "or hold the heights of three stations."},
      {{"FRAME LOCAL", "POINT A 0 0 0", "GNSS A A 1 2 3 1 1 1"},
       "Line 3 of the field file: GNSS vectors need the geodetic frame; give DELTA vectors in a "
       "local frame."},
      {{"FRAME MARS"}, "Line 1 of the field file: FRAME is GEODETIC [datum] or LOCAL."},
      {{"FRAME GEODETIC", "POINT A 47 8 500", "POINT B 47.01 8 500", "HDIFF A B 1"},
       "Line 4 of the field file: the leveled difference needs the geoid undulation of A (N= or "
       "GEOID)."},
      {{"FRAME GEODETIC", "POINT A 47 8 500", "POINT B 47.01 8 500",
        "GNSS A B 1 2 3 1 2 0 1 0 1"},
       "Line 4 of the field file: the covariance is not positive definite."},
      {{"UNITS YARDS"}, "Line 1 of the field file: unknown unit YARDS (METRES, FEET, USFEET, DEGREES or GONS)."},
      {{"FRAME LOCAL", "POINT A 0 0 0", "POINT B 100 0 0", "POINT C 0 100 0", "SET A",
        "DIR B 0", "DIR C 90", "COVARIANCE 1 0.2 1 4", "END"},
       "Line 8 of the field file: the COVARIANCE of a set of 2 directions has 3 elements (the "
       "upper triangle by rows)."},
      {{"FRAME LOCAL", "POINT A 0 0 0", "POINT B 100 0 0", "POINT C 0 100 0", "SET A",
        "DIR B 0", "DIR C 90", "COVARIANCE 1 2 1", "END"},
       "Line 8 of the field file: the covariance is not positive definite."},
      {{"FRAME LOCAL", "POINT A 0 0 0", "POINT B 100 0 0", "POINT C 0 100 0", "SET A",
        "DIR B 0 SD=1", "DIR C 90", "COVARIANCE 1 0.2 1", "END"},
       "Line 8 of the field file: a set with a COVARIANCE takes no SD= on its directions."},
      {{"FRAME LOCAL", "POINT A 0 0 0", "POINT B 100 0 0", "POINT C 0 100 0", "SET A",
        "DIR B 0", "COVARIANCE 1", "DIR C 90", "END"},
       "Line 8 of the field file: the set's COVARIANCE comes after its last DIR."},
      // A free network whose one DATUM station cannot hold its rotation.
      {{"FRAME LOCAL", "POINT A 0 0 0", "POINT B 100 0 0", "POINT C 0 100 0",
        "SLOPE A B 100 90", "SLOPE A C 100 90", "SLOPE B C 141.421 90", "DATUM A"},
       "The stations of the inner constraints cannot take up the network's horizontal shift, "
       "height and rotation: name more stations in DATUM, not all in one line, or hold "
       "coordinates (FIX=)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::ScriptedHost host;
    ControlNetwork net;
    ControlSolution sol;
    const bool ok = ParseControlNetwork(c.lines, host, net) && AdjustControlNetwork(net, host, sol);
    EXPECT_FALSE(ok);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_NE(host.log[0].find(c.message), std::string::npos) << host.log[0];
  }
}

}  // namespace
}  // namespace trv
