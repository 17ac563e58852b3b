#pragma once
// The adjustment of a control survey in 3D (model in control_model.h):
// iterated from the given coordinates (control_iteration.h) until no station
// correction exceeds kControlTolerance (metres), at most
// kMaxControlIterations passes, each pass checked for infinite or NaN values
// by the normal equations. A pre-analysis first sets every observation to
// its value at the given coordinates and makes one pass.
//
// Standard deviations are a priori (reference variance 1): the cofactors
// themselves, so that a pre-analysis and an adjustment of error-free
// observations state the same precisions; S0^2 = v'Pv / r and its chi-square
// test judge the weights. Residuals are observed - adjusted. Blunders: the
// w-test of every component, w_i = (W v)_i / sqrt((W Qvv W)_ii) with
// Qvv = C - A Q A' over the components that share a covariance (a vector,
// observed coordinates, a set with a covariance block; for an uncorrelated
// observation the same as v / sigma_v), redundancy numbers the diagonal of
// Qvv W.

#include <optional>
#include <vector>

#include "adjust/control/control_datum.h"
#include "adjust/control/control_network.h"
#include "adjust/normals/normal_system.h"
#include "adjust/shared/adjustment_statistics.h"
#include "adjust/shared/error_ellipse.h"
#include "core/host/host.h"

namespace trv {

inline constexpr double kControlTolerance = 1e-5;
inline constexpr int kMaxControlIterations = 20;

struct ControlStationResult {
  bool adjusted = false;
  Matrix33 cofactor{};  // of the parameters: east, north, up (x, y, h in a local frame)
  double se = 0, sn = 0, su = 0;
  ErrorEllipse ellipse;
};

struct ControlComponentResult {
  int observation = 0;
  int component = 0;
  double observed = 0, adjusted = 0, residual = 0;
  double sigma = 0;  // a priori, as weighted
  double sd = 0;     // of the adjusted value
  ObservationTest test;
};

// Two stations joined by an observation: their relative precision.
struct RelativePrecision {
  int from = 0, to = 0;
  double distance = 0;
  ErrorEllipse ellipse;  // standard, in from's horizon
  double sv = 0;         // vertical standard deviation
};

struct ControlSolution {
  int iterations = 0;
  bool converged = false;
  ControlDatum datum;
  std::vector<ControlStationResult> stations;
  std::vector<double> orientations, orientationSd;
  std::vector<ControlComponentResult> components;
  std::vector<RelativePrecision> relative;
  long long degreesOfFreedom = 0;
  double weightedSquareSum = 0, referenceVariance = 0;
  std::optional<VarianceTest> variance;
};

// Adjusts net in place (stations end at their adjusted positions). False
// after its message.
bool AdjustControlNetwork(ControlNetwork& net, Host& host, ControlSolution& solution,
                          SolverChoice choice = SolverChoice::Automatic);

}  // namespace trv
