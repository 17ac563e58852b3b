// The horizontal network adjustment against an independent least squares
// solution: tests/data/adjust/independent_lsq.py (finite-difference design
// matrix, Gauss-Jordan inverse, eigenvector ellipses, iterated to 1e-10).

#include <gtest/gtest.h>

#include <cmath>

#include "adjust/horizontal_network.h"
#include "adjust/network_equations.h"
#include "core/numeric/geometry.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

constexpr double kRho = kSecondsPerRadian;

struct ExpectedStation {
  const char* name;
  double easting, northing, sn, se, su, sv, tDegrees;
};

// python3 tests/data/adjust/independent_lsq.py examples/horizontal-network.dat
//   S0 = 0.603802993
const ExpectedStation kExampleStations[] = {
    {"OAK", 12910.473275, 19802.346212, 0.004117, 0.004568, 0.005118, 0.003411, 127.1891},
    {"CREEK", 14120.806521, 20105.431037, 0.005001, 0.004360, 0.005453, 0.003780, 33.5715},
    {"BRIDGE", 13360.221449, 20610.908543, 0.003849, 0.003241, 0.003965, 0.003099, 22.5882},
};

TEST(NetworkSolution, ExampleMatchesIndependentSolution) {
  test::ScriptedHost host;
  AdjustedNetwork result;
  test::TempDir dir;
  const std::string data =
      dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
  ASSERT_TRUE(SolveNetwork(data, host, result));
  EXPECT_TRUE(host.messages.empty());
  const Network& net = result.network;
  const NetworkSolution& sol = result.solution;

  EXPECT_EQ(sol.outcome, IterationOutcome::Converged);
  EXPECT_EQ(sol.iterations, 3);  // the trace: step 2 corrects 8.2e-4 > 5e-4, step 3 4.8e-9
  EXPECT_NEAR(std::sqrt(sol.referenceVariance), 0.603802993, 1e-8);

  for (int k = 0; k < 3; ++k) {
    const ExpectedStation& e = kExampleStations[k];
    SCOPED_TRACE(e.name);
    const int s = net.controlCount + 1 + k;
    EXPECT_EQ(net.stations.name(s), e.name);
    EXPECT_NEAR(net.point(s).easting, e.easting, 2e-6);
    EXPECT_NEAR(net.point(s).northing, e.northing, 2e-6);
    EXPECT_NEAR(sol.stations[k].sn, e.sn, 1e-6);
    EXPECT_NEAR(sol.stations[k].se, e.se, 1e-6);
    EXPECT_NEAR(sol.stations[k].ellipse.su, e.su, 1e-6);
    EXPECT_NEAR(sol.stations[k].ellipse.sv, e.sv, 1e-6);
    EXPECT_NEAR(sol.stations[k].ellipse.azimuth * kRadToDeg, e.tDegrees, 1e-3);
  }

  // dist OAK-BRIDGE adj 925.227790 V -0.009790 S 0.004269
  EXPECT_NEAR(sol.distances[5].adjusted, 925.227790, 2e-6);
  EXPECT_NEAR(sol.distances[5].residual, -0.009790, 2e-6);
  EXPECT_NEAR(sol.distances[5].sd, 0.004269, 1e-6);
  // ang OAK-BRIDGE-TOWER adj 187.75605038 deg V 0.4186" S 1.0663"
  EXPECT_NEAR(sol.angles[4].adjusted * kRadToDeg, 187.75605038, 1e-8);
  EXPECT_NEAR(sol.angles[4].residual * kRho, 0.4186, 1e-4);
  EXPECT_NEAR(sol.angles[4].sd * kRho, 1.0663, 1e-4);
  // azim HILLTOP-BRIDGE adj 99.41776381 deg V -1.2497" S 0.9110"
  EXPECT_NEAR(sol.azimuths[0].residual * kRho, -1.2497, 1e-4);
  EXPECT_NEAR(sol.azimuths[0].sd * kRho, 0.9110, 1e-4);
}

}  // namespace
}  // namespace trv
