#include <algorithm>
#include <cmath>
#include <numeric>

#include "adjust/leveling/leveling.h"
#include "adjust/normals/normal_system.h"

namespace trv {

namespace {

// The row of one observation: -1 at the from station's unknown, +1 at the to
// station's; benchmarks carry no unknown. A line from a station to itself
// has no coefficient at all.
EquationRow LevelRow(const LevelNetwork& net, const LevelObs& o) {
  EquationRow row;
  if (o.fromStation == o.toStation) return row;
  if (o.fromStation > net.benchmarkCount) row.set(o.fromStation - net.benchmarkCount, -1.0);
  if (o.toStation > net.benchmarkCount) row.set(o.toStation - net.benchmarkCount, 1.0);
  return row;
}

double Elevation(const LevelNetwork& net, int station) { return net.elevations[station - 1]; }

// The first unknown station that no chain of observations ties to a
// benchmark, or 0. Its elevation could only be guessed, and the normal
// equations are singular.
int FirstUntiedStation(const LevelNetwork& net) {
  const int count = static_cast<int>(net.elevations.size());
  std::vector<int> parent(count + 1);
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](int s) {
    while (parent[s] != s) s = parent[s] = parent[parent[s]];
    return s;
  };
  // Station 0 stands for "a benchmark": every benchmark joins it.
  for (int s = 1; s <= net.benchmarkCount; ++s) parent[root(s)] = root(0);
  for (const LevelObs& o : net.observations) parent[root(o.fromStation)] = root(o.toStation);
  const int tied = root(0);
  for (int s = net.benchmarkCount + 1; s <= count; ++s)
    if (root(s) != tied) return s;
  return 0;
}

}  // namespace

bool AdjustLeveling(LevelNetwork& net, Host& host, LevelSolution& sol, SolverChoice choice) {
  sol = LevelSolution();
  const int m = net.unknownCount();
  if (net.degreesOfFreedom() < 0) {
    host.message("Sorry:  Insufficient observations to solve problem.");
    return false;
  }
  if (const int untied = FirstUntiedStation(net)) {
    host.message("Station " + net.stations.name(untied) +
                 " is not tied to any benchmark by the observations. Its elevation cannot be "
                 "determined.");
    return false;
  }
  const auto system = MakeNormalSystem(m, choice);
  for (const LevelObs& o : net.observations) {
    // Unknown stations stand at 0 until solved, so the misclosure holds the
    // benchmark elevations involved.
    const double l = o.difference - (Elevation(net, o.toStation) - Elevation(net, o.fromStation));
    system->add(LevelRow(net, o), l, net.weight(o));
  }
  if (!CheckSolution(system->solve(), host) || !CheckInverse(system->invert(), host))
    return false;
  for (int k = 1; k <= m; ++k) net.elevations[net.benchmarkCount + k - 1] = system->solution(k);

  const long long r = net.degreesOfFreedom();
  if (r == 0) {
    host.message("Error in generating output file.");
    return false;
  }
  double sum = 0;
  for (const LevelObs& o : net.observations) {
    const double adjusted = Elevation(net, o.toStation) - Elevation(net, o.fromStation);
    const double v = adjusted - o.difference;
    sum += net.weight(o) * v * v;
    sol.adjustedDifferences.push_back(adjusted);
    sol.residuals.push_back(v);
  }
  sol.referenceVariance = sum / static_cast<double>(r);
  for (const LevelObs& o : net.observations) {
    const double q = system->quadraticForm(LevelRow(net, o));
    sol.differenceCofactors.push_back(q);
    sol.differenceSds.push_back(std::sqrt(sol.referenceVariance * q));
  }
  for (int k = 1; k <= m; ++k)
    sol.elevationSds.push_back(
        std::sqrt(std::max(0.0, sol.referenceVariance * system->covariance(k, k))));
  return true;
}

bool SolveLeveling(const std::string& dataPath, bool useDistances, Host& host,
                   std::string& reportName, StatisticsSection statistics) {
  LevelNetwork net;
  LevelSolution solution;
  if (!ReadLevelData(dataPath, useDistances, host, net)) return false;
  // The passes write the report one after the other; the run puts it in
  // place only when the run succeeds (core/io/run_outputs.h), so a solution
  // that fails after the listing leaves the previous report as it was.
  if (!WriteLevelListing(net, host) || !AdjustLeveling(net, host, solution) ||
      !WriteLevelResults(net, solution, host))
    return false;
  if (statistics == StatisticsSection::Appended && !WriteLevelStatistics(net, solution, host))
    return false;
  reportName = net.reportName;
  return true;
}

}  // namespace trv
