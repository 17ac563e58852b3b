#include "adjust/network_solver.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "adjust/network_equations.h"
#include "adjust/normal_system.h"

namespace trv {

namespace {

constexpr const char* kNoDirection = "Unable to compute solution. Check for error in data.";

// Forms every observation equation at the current coordinates, in the order
// distances, angles, azimuths. Fails when an observation joins coincident
// stations: without it the solution would silently drop data.
bool AddEquations(const Network& net, NormalSystem& system, Host& host) {
  auto add = [&](const LinearisedObservation& eq, double sigma) {
    if (!eq.valid) return false;
    system.add(eq.row, eq.misclosure, 1.0 / (sigma * sigma));
    return true;
  };
  bool ok = true;
  for (const DistanceObs& d : net.distances) ok = ok && add(LineariseDistance(net, d), d.sigma);
  for (const AngleObs& a : net.angles) ok = ok && add(LineariseAngle(net, a), a.sigma);
  for (const AzimuthObs& z : net.azimuths) ok = ok && add(LineariseAzimuth(net, z), z.sigma);
  if (!ok) host.message(kNoDirection);
  return ok;
}

struct Fit {
  double referenceVariance = 0;  // as reported
  double minimisedSum = 0;       // sum of w v^2 with the weights of the normal equations
};

Fit MeasureFit(const Network& net, Host& host) {
  Fit fit;
  double reported = 0;
  auto add = [&](double v, double sigma) {
    const double w = 1.0 / (sigma * sigma);
    fit.minimisedSum += w * v * v;
    reported += (net.sigmaGiven ? w : 1.0) * v * v;
  };
  for (const DistanceObs& d : net.distances)
    add(d.distance - StationDistance(net, d.fromStation, d.toStation), d.sigma);
  for (const AngleObs& a : net.angles)
    add(ReduceAngle(a.angle - StationAngle(net, a.backStation, a.occupiedStation, a.foreStation)),
        a.sigma);
  for (const AzimuthObs& z : net.azimuths)
    add(ReduceAngle(z.azimuth - StationAzimuth(net, z.fromStation, z.toStation)), z.sigma);
  const long long r = net.degreesOfFreedom();
  if (r > 0) {
    fit.referenceVariance = reported / static_cast<double>(r);
  } else {
    host.message("Unable to reach solution. Check for error in data.");
    fit.referenceVariance = reported;
  }
  return fit;
}

// Applies the corrections; false when a correction is not a number.
bool UpdateCoordinates(Network& net, const NormalSystem& system, bool& converged) {
  converged = true;
  const double tolerance = net.convergenceTolerance;
  for (int s = net.controlCount + 1; s <= net.stationCount(); ++s) {
    const double de = system.solution(net.eastingUnknown(s));
    const double dn = system.solution(net.northingUnknown(s));
    if (!std::isfinite(de) || !std::isfinite(dn)) return false;
    NetPoint& p = net.point(s);
    p.easting += de;
    p.northing += dn;
    if (std::fabs(de) > tolerance || std::fabs(dn) > tolerance) converged = false;
  }
  return true;
}

AdjustedObservation Statistics(const LinearisedObservation& eq, const NormalSystem& system,
                               double referenceVariance) {
  const double q = system.quadraticForm(eq.row);
  return {eq.computed, eq.misclosure, q <= 1e-30 ? 0.0 : std::sqrt(referenceVariance * q)};
}

void ComputeStatistics(const Network& net, const NormalSystem& system, NetworkSolution& sol) {
  const double s0sq = sol.referenceVariance;
  sol.stations.clear();
  for (int s = net.controlCount + 1; s <= net.stationCount(); ++s) {
    const int e = net.eastingUnknown(s), n = net.northingUnknown(s);
    const double qee = system.covariance(e, e), qnn = system.covariance(n, n);
    const double qen = system.covariance(e, n);
    AdjustedStation st;
    st.sn = std::sqrt(std::max(0.0, s0sq * qnn));
    st.se = std::sqrt(std::max(0.0, s0sq * qee));
    st.ellipse = StandardErrorEllipse(qee, qnn, qen, s0sq);
    sol.stations.push_back(st);
  }
  sol.distances.clear();
  for (const DistanceObs& d : net.distances)
    sol.distances.push_back(Statistics(LineariseDistance(net, d), system, s0sq));
  sol.angles.clear();
  for (const AngleObs& a : net.angles)
    sol.angles.push_back(Statistics(LineariseAngle(net, a), system, s0sq));
  sol.azimuths.clear();
  for (const AzimuthObs& z : net.azimuths)
    sol.azimuths.push_back(Statistics(LineariseAzimuth(net, z), system, s0sq));
}

}  // namespace

bool AdjustNetwork(Network& net, Host& host, NetworkSolution& sol, SolverChoice choice) {
  const std::unique_ptr<NormalSystem> system = MakeNormalSystem(net.unknownCount(), choice);
  sol = NetworkSolution();
  double previousSum = 0;
  for (;;) {
    ++sol.iterations;
    system->clear();
    if (!AddEquations(net, *system, host)) return false;
    if (!CheckSolution(system->solve(), host)) return false;
    bool converged = false;
    if (!UpdateCoordinates(net, *system, converged))
      return CheckSolution(NumericStatus::NotFinite, host);
    const Fit fit = MeasureFit(net, host);
    sol.referenceVariance = fit.referenceVariance;
    if (converged) {
      sol.outcome = IterationOutcome::Converged;
      break;
    }
    if (sol.iterations > 1 && fit.minimisedSum > previousSum) {
      sol.outcome = IterationOutcome::Diverged;
      break;
    }
    if (sol.iterations >= kMaxNetworkIterations) {
      sol.outcome = IterationOutcome::IterationLimit;
      break;
    }
    previousSum = fit.minimisedSum;
  }
  if (!CheckInverse(system->invert(), host)) return false;
  ComputeStatistics(net, *system, sol);
  return true;
}

}  // namespace trv
