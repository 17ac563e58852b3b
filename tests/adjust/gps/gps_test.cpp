// The GPS baseline adjustment against an independent solution (packed and
// sparse normal equations), its report and coordinate file, and the messages
// of bad files.

#include "adjust/gps/gps_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "adjust/lsq_adjustment.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/geodetic/geocentric.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

// Expected result for one station. The coordinates are checked within the network's tolerance, and
// the standard deviations within 1e-6.
struct StationExpectation {
  // One-based table number. It indexes positions as station - 1 and stationSds as station -
  // controlCount - 1, so it must name an unknown station. In the example, MAPLE and OAKRIDGE are
  // the control stations, so CEDAR (3) reads positions[2] and stationSds[0].
  int station;  // table number
  const char* name;
  double xyz[3], sd[3];
};

// One input file solved with one solver choice, and the figures an independent solution gives for
// it.
struct NetworkExpectation {
  const char* label;
  std::string path;
  SolverChoice choice;
  // Compared with the square root of the solution's reference variance, to within 1e-8.
  double s0;
  std::vector<StationExpectation> stations;
  // Zero-based. The same index selects the baseline in net.baselines and its deviation in
  // sol.vectorSds.
  int baseline;  // index into the baselines
  // The length is the distance between the adjusted positions of the baseline's two ends, checked
  // to 1e-4.
  double baselineSd, baselineLength;
  double tolerance;  // of the coordinates: the long chain is less well conditioned
};

// python3 tests/data/adjust/independent_gps.py FILE (dense A'WA with numpy)
const StationExpectation kExampleStations[] = {
    {3, "CEDAR", {851480.298570, -4782210.901034, 4107259.901238}, {0.002051, 0.002787, 0.003652}},
    {4, "BIRCH", {854210.800147, -4780980.399016, 4106899.398250}, {0.002866, 0.002557, 0.003579}},
    {5, "ASPEN", {852650.205598, -4777009.305505, 4111210.400284}, {0.002562, 0.003310, 0.003802}},
};

// The example file appears once for each solver with identical expectations, so the packed and
// sparse forms of the normal equations must agree to the same tolerances.
std::vector<NetworkExpectation> Expectations() {
  // Copied into a vector because NetworkExpectation holds its stations by value in a std::vector.
  const std::vector<StationExpectation> example(std::begin(kExampleStations),
                                                std::end(kExampleStations));
  // A sample of stations along the generated chain. Their deviations grow from millimetres near
  // the start to centimetres further along.
  const std::vector<StationExpectation> generated = {
      {3, "G00002", {851499.998721, -4779926.002791, 4109299.996476}, {0.003095, 0.004067, 0.003988}},
      {102, "G00101", {925000.001422, -4775363.010981, 4074999.986554}, {0.023441, 0.025528, 0.023675}},
      {202, "G00201", {1000000.036094, -4771663.028888, 4040000.006707}, {0.033187, 0.036036, 0.034002}},
  };
  // The directory macros are string literals, so adjacent-literal concatenation forms the full
  // path at compile time.
  const std::string exampleFile = TRIVANTA_EXAMPLES "/gps-network.dat";
  const std::string generatedFile = TRIVANTA_TEST_DATA "/gps-generated.dat";
  return {
      {"example, packed", exampleFile, SolverChoice::Packed, 0.801330826, example, 6, 0.005722,
       6635.6402, 2e-6},
      {"example, sparse", exampleFile, SolverChoice::Sparse, 0.801330826, example, 6, 0.005722,
       6635.6402, 2e-6},
      // 200 unknown stations, 600 unknowns: beyond the packed form, so the
      // automatic choice goes sparse. Baseline 351 is G00150 -> G00152.
      {"generated, automatic", generatedFile, SolverChoice::Automatic, 1.006259276, generated, 351,
       0.006662, 1656.9432, 1e-5},
  };
}

TEST(GpsNetwork, MatchesIndependentSolution) {
  for (const NetworkExpectation& e : Expectations()) {
    SCOPED_TRACE(e.label);
    // Each case gets its own directory and host, so messages from one case can never show up in
    // the next.
    test::TempDir dir;
    test::ScriptedHost host;
    GpsNetwork net;
    GpsSolution sol;
    // The input is copied into the temporary directory, and everything is read from that copy.
    const std::string data = dir.write("net.dat", test::ReadBytes(e.path));
    // ReadGpsData must fill net before AdjustGps uses it. An ASSERT stops the case so the
    // adjustment never runs on a partly read network.
    ASSERT_TRUE(ReadGpsData(data, false, host, net));
    ASSERT_TRUE(AdjustGps(net, host, sol, e.choice));
    // A successful read and adjustment sends nothing through the host.
    EXPECT_TRUE(host.messages.empty());
    // referenceVariance holds s0 squared. For example, 0.801330826 squared is about 0.64213.
    EXPECT_NEAR(std::sqrt(sol.referenceVariance), e.s0, 1e-8);
    for (const StationExpectation& s : e.stations) {
      SCOPED_TRACE(s.name);
      EXPECT_EQ(net.stations.name(s.station), s.name);
      for (int k = 0; k < 3; ++k) {
        // positions lists control and unknown stations together in table order. The tolerance is
        // loosened to 1e-5 for the long generated chain.
        EXPECT_NEAR(net.positions[s.station - 1][k], s.xyz[k], e.tolerance);
        // stationSds holds only the unknown stations, so the control count is subtracted from the
        // table number.
        EXPECT_NEAR(sol.stationSds[s.station - net.controlCount - 1][k], s.sd[k], 1e-6);
      }
    }
    EXPECT_NEAR(sol.vectorSds[e.baseline], e.baselineSd, 1e-6);
    const GpsBaseline& b = net.baselines[e.baseline];
    // Baseline ends are one-based table numbers, like StationExpectation::station.
    const Vector3 &f = net.positions[b.fromStation - 1], &t = net.positions[b.toStation - 1];
    // The three-argument std::hypot gives the spatial length of the adjusted vector.
    EXPECT_NEAR(std::hypot(t[0] - f[0], t[1] - f[1], t[2] - f[2]), e.baselineLength, 1e-4);
  }
}

TEST(GpsNetwork, ExampleReportAndCoordinateFile) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data =
      dir.write("gps.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/gps-network.dat"));
  // RunGpsAdjustment takes the name by reference and replaces it with the report's path, gps.OUT
  // beside the input.
  std::string name = data;
  // Passing true is what the tests that read the .XYZ coordinate file use.
  ASSERT_TRUE(RunGpsAdjustment(host, name, true));
  EXPECT_EQ(name, dir.file("gps.OUT"));
  // A byte-for-byte comparison: any change to the report's layout needs the stored gps-network.OUT
  // to change with it.
  EXPECT_EQ(test::ReadBytes(name), test::ReadBytes(TRIVANTA_TEST_DATA "/gps-network.OUT"));
  // Plain numbers, no grouping: "," separates fields for every reader.
  EXPECT_EQ(test::ReadBytes(dir.file("gps.XYZ")),
            "MAPLE 850000.0000 -4780000.0000 4110000.0000\r\n"
            "OAKRIDGE 853120.5000 -4778149.8000 4109039.3000\r\n"
            "CEDAR 851480.2986 -4782210.9010 4107259.9012\r\n"
            "BIRCH 854210.8001 -4780980.3990 4106899.3982\r\n"
            "ASPEN 852650.2056 -4777009.3055 4111210.4003\r\n");
}

// python3 tests/data/adjust/independent_gps.py --testing examples/gps-network.dat
// (Qvv = Qll - A Q A' in full, scipy's chi-square quantiles).
TEST(GpsNetwork, StatisticalTestingOfTheCorrelatedComponents) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data =
      dir.write("gps.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/gps-network.dat"));
  std::string report;
  // With StatisticsSection::Appended the testing section follows the report, and report receives
  // the report's path.
  ASSERT_TRUE(SolveGps(data, false, host, report, StatisticsSection::Appended));
  const std::string text = test::ReadBytes(report);
  // 11.558 lies between the 2.5% and 97.5% quantiles of chi-square with 18 degrees of freedom, so
  // the global test passes. The redundancy numbers sum to exactly those 18.
  const char* expected[] = {
      "Sum of weighted squared residuals         11.558\r\n",
      "Lower bound chi-square(18, 0.025)          8.231\r\n",
      "Upper bound chi-square(18, 0.975)         31.526\r\n",
      "     CEDAR     BIRCH  dX       0.832      -1.11\r\n",
      "     BIRCH     ASPEN  dZ       0.261       1.50\r\n",
      // between two control stations: all of an error shows in the residual
      "     MAPLE  OAKRIDGE  dY       1.000      -1.03\r\n",
      "Sum of redundancy numbers 18.000 (degrees of freedom 18)\r\n",
      "No standardized residual beyond 3.29; the largest is 1.70 (dZ of MAPLE - BIRCH).\r\n",
  };
  // Each line is searched for anywhere in the report, so only the lines' content is fixed, not
  // their order. A missing line is printed with the failure.
  for (const char* line : expected) EXPECT_NE(text.find(line), std::string::npos) << line;
}

// The ".XYZ" file is the geocentric inverse's data file: every station comes
// back whole (a grouped "851,480.2986" would be read as 851 and 480.2986).
TEST(GpsNetwork, CoordinateFileReadsBackIntoTheGeocentricInverse) {
  test::TempDir dir;
  test::ScriptedHost host;
  std::string name =
      dir.write("gps.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/gps-network.dat"));
  ASSERT_TRUE(RunGpsAdjustment(host, name, true));
  std::string report;
  // The geocentric inverse on GRS 80 reads the coordinate file just written. An empty message list
  // means every line was read without complaint.
  ASSERT_TRUE(RunGeocentricFile(host, BuiltInEllipsoid(kDatumGrs80), GeocentricDirection::Inverse,
                                dir.file("gps.XYZ"), report));
  EXPECT_TRUE(host.messages.empty());
  const std::string text = test::ReadBytes(report);
  // Three of the five stations are checked: a control station and two adjusted ones, each printed
  // back with thousands grouping and five decimals.
  for (const char* coordinates :
       {"    850,000.00000  -4,780,000.00000   4,110,000.00000",
        "    851,480.29860  -4,782,210.90100   4,107,259.90120",
        "    852,650.20560  -4,777,009.30550   4,111,210.40030"})
    EXPECT_NE(text.find(coordinates), std::string::npos) << coordinates << "\n" << text;
}

// One control station, one unknown station, one baseline: r = 0, the
// reference variance is 0 and so is every precision; nothing divides by it.
TEST(GpsNetwork, NoRedundancyPrintsZeroPrecision) {
  test::TempDir dir;
  test::ScriptedHost host;
  // Header "1 2 1" means one control station, two stations in all, and one baseline. Without
  // covariance elements the baseline takes the identity, and B = A + (30, 40, 0) = (130, 240,
  // 300).
  const std::string data = dir.write("one.dat",
                                     "exact\r\n1 2 1\r\nA 100.000 200.000 300.000\r\n"
                                     "A B 30.000 40.000 0.000\r\n");
  std::string name = data;
  ASSERT_TRUE(RunGpsAdjustment(host, name, false));
  const std::string report = test::ReadBytes(name);
  EXPECT_NE(report.find("Reference Variance = 0.000\r\n"), std::string::npos);
  // The literal is split after the hex escape because a hex escape would otherwise also take the
  // following 0 as one of its digits.
  EXPECT_NE(report.find("Standard Devaiation of Unit Weight = \xB1" "0.0\r\n"), std::string::npos);
  // S 0.0000, the length 50.000, Prec 0.
  EXPECT_NE(report.find("         A         B  0.0000          50.000         0\r\n"),
            std::string::npos);
  // B sits exactly at A plus the vector, with zero deviations, because a zero reference variance
  // scales every cofactor to zero.
  EXPECT_NE(report.find("         B          130.000          240.000          300.000  0.0000  0.0000  0.0000\r\n"),
            std::string::npos);
}

// Without redundancy the testing section gives the a priori precision: one
// baseline fixes its station with the baseline's own covariance, so
// Sx = sqrt(4e-6), Sy = sqrt(9e-6), Sz = sqrt(2.5e-5).
TEST(GpsNetwork, NoRedundancyTestingGivesThePrioriPrecision) {
  test::TempDir dir;
  test::ScriptedHost host;
  const std::string data = dir.write("one.dat",
                                     "exact\r\n1 2 1\r\nA 100.000 200.000 300.000\r\n"
                                     "A B 30.000 40.000 0.000 4e-6 1e-6 0 9e-6 0 2.5e-5\r\n");
  std::string report;
  ASSERT_TRUE(SolveGps(data, false, host, report, StatisticsSection::Appended));
  const std::string text = test::ReadBytes(report);
  EXPECT_NE(text.find("No redundancy (0 degrees of freedom)"), std::string::npos);
  EXPECT_NE(text.find("         B    0.0020    0.0030    0.0050\r\n"), std::string::npos) << text;
  // With zero degrees of freedom there is no chi-square test.
  EXPECT_EQ(text.find("Chi-square"), std::string::npos);
}

// The result is length over deviation, rounded to thousands with ties going to the even count of
// thousands.
TEST(GpsNetwork, RelativePrecisionRoundsThousandsToEven) {
  struct Case {
    const char* label;
    double length, sd, thousands;
  } cases[] = {
      {"ordinary", 1234.567, 0.0123, 100000},
      {"tie rounds to even", 50250, 0.5, 100000},
      {"tie rounds up to even", 51750, 0.5, 104000},
      {"zero deviation", 1000, 0, 0},
      {"beyond whole numbers", 1e300, 1e-300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(RelativePrecisionThousands(c.length, c.sd), c.thousands);
  }
}

// Six covariance elements or none: without them the identity weights the
// line; fewer than six mean a number is missing and the line is refused.
TEST(GpsNetwork, CovarianceIsSixElementsOrNone) {
  test::TempDir dir;
  test::ScriptedHost host;
  GpsNetwork net;
  const std::string data = dir.write("id.dat",
                                     "t\r\n1 2 2\r\nA 0 0 0\r\n"
                                     "A B 1.0 2.0 3.0\r\n"
                                     "A B 1.0 2.0 3.0 4e-6 1e-7 2e-7 5e-6 3e-7 6e-6\r\n");
  ASSERT_TRUE(ReadGpsData(data, false, host, net));
  ASSERT_EQ(net.baselines.size(), 2u);
  EXPECT_EQ(net.baselines[0].covariance, (Covariance3{1, 0, 0, 1, 0, 1}));
  EXPECT_EQ(net.baselines[1].covariance, (Covariance3{4e-6, 1e-7, 2e-7, 5e-6, 3e-7, 6e-6}));
  const std::string partial = dir.write("part.dat",
                                        "t\r\n1 2 1\r\nA 0 0 0\r\n"
                                        "A B 1.0 2.0 3.0 4e-6 1e-7 0\r\n");
  // net is reused from the read above; only the refusal and its message are checked.
  EXPECT_FALSE(ReadGpsData(partial, false, host, net));
  EXPECT_EQ(host.messages.back(),
            "Line 4 holds 3 numbers after dZ, where a baseline takes its six covariance elements "
            "or none.");
}

TEST(GpsNetwork, BadFilesAreRefusedBeforeAnyReport) {
  const char* header = "Error in reading input file header information.";
  const char* weight = "Error in computing weight matrix. Processing stopped.";
  const char* baseline = "Error in reading baseline vectors -- Check format.";
  const std::string control = "A 0 0 0\r\n";
  struct Case {
    const char* label;
    std::string body;  // after the title line
    const char* message;
    // ReadStop pulls the message and the line number out of the host's last message.
    int line;  // where reading stopped; 0 for a failure after the reading
  } cases[] = {
      {"no control station", "0 2 1\r\nA B 1 1 1\r\n", header, 2},
      {"fewer stations than control", "2 1 1\r\n" + control + "B 1 1 1\r\nA B 1 1 1\r\n", header,
       2},
      {"negative count", "1 2 -1\r\n" + control, header, 2},
      {"more stations than declared", "1 2 2\r\n" + control + "A B 1 1 1\r\nB C 1 1 1\r\n", header,
       5},
      {"covariance not positive definite",
       "1 2 1\r\n" + control + "A B 1 1 1 1e-6 2e-6 0 1e-6 0 1e-6\r\n", weight, 4},
      {"singular control-to-control covariance",
       "2 3 2\r\n" + control + "Q 1 1 1\r\nA Q 1 1 1 1 1 1 1 1 1\r\nA B 1 1 1\r\n", weight, 5},
      {"negative variance", "1 2 1\r\n" + control + "A B 1 1 1 -1 0 0 1 0 1\r\n", weight, 4},
      {"vector to itself", "1 2 1\r\n" + control + "A A 1 1 1\r\n", baseline, 4},
      {"missing baseline line", "1 2 2\r\n" + control + "A B 1 1 1\r\n", baseline, 5},
      {"fewer observations than unknowns",
       "1 3 1\r\n" + control + "B C 1 1 1\r\n", "Insufficient observations to solve problem.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    test::ScriptedHost host;
    std::string name = dir.write("bad.dat", "title\r\n" + c.body);
    // Every case fails before a report exists. The name then keeps the input path, as checked
    // below, instead of becoming bad.OUT.
    EXPECT_FALSE(RunGpsAdjustment(host, name, true));
    const test::ReadStop stop = test::LastReadStop(host.messages);
    EXPECT_EQ(stop.message, c.message);
    EXPECT_EQ(stop.line, c.line);
    EXPECT_EQ(name, dir.file("bad.dat"));
    // No coordinates are written for a refused file.
    EXPECT_EQ(test::ReadBytes(dir.file("bad.XYZ")), "");
  }
}

// An unknown station that no baseline ties to a control station leaves the
// normal equations singular: the solution's message, the listing as report.
TEST(GpsNetwork, UntiedStationFailsWithTheListingLeft) {
  test::TempDir dir;
  test::ScriptedHost host;
  // Header "1 4 3": A is the only control station. C and D are tied only to each other, so nothing
  // fixes their position.
  std::string name = dir.write("float.dat",
                               "floating\r\n1 4 3\r\nA 0 0 0\r\nA B 1 1 1\r\nC D 1 1 1\r\n"
                               "C D 1 1 1.01\r\n");
  EXPECT_FALSE(RunGpsAdjustment(host, name, false));
  ASSERT_EQ(host.messages.size(), 1u);
  // The singular system gives exactly one message.
  EXPECT_EQ(host.messages[0], "Solution cannot be determined. Check data file for errors.");
  // The input listing was already written when the solution failed, so the report holds the
  // distance vectors but no adjusted coordinates.
  const std::string report = test::ReadBytes(dir.file("float.OUT"));
  EXPECT_NE(report.find("Distance Vectors"), std::string::npos);
  EXPECT_EQ(report.find("Adjusted Coordinates"), std::string::npos);
}

}  // namespace
}  // namespace trv
