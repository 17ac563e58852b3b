#include "adjust/control/control_solver.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

#include "adjust/control/control_iteration.h"
#include "adjust/control/control_model.h"

namespace trv {

namespace {

using Mat3 = Eigen::Matrix3d;

Mat3 ToEigen(const Matrix33& m) {
  Mat3 e;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) e(r, c) = m[r][c];
  return e;
}

// a Q b' over the unknowns of two rows (minimal datum; the same in every datum
// for observed quantities).
double CrossForm(const NormalSystem& normals, const EquationRow& a, const EquationRow& b) {
  double sum = 0;
  for (int i = 0; i < a.size(); ++i)
    for (int j = 0; j < b.size(); ++j)
      sum += a.coefficient(i) * b.coefficient(j) * normals.covariance(a.unknown(i), b.unknown(j));
  return sum;
}

bool Preanalyse(ControlNetwork& net, const ControlModel& model) {
  for (ControlObservation& o : net.observations) {
    const ControlLinearised l = model.linearise(o);
    for (int k = 0; k < l.count; ++k) o.value[k] = l.components[k].computed;
    o.planned = false;
  }
  // Directions: the orientation stays 0, so the values are the azimuths.
  return true;
}

void StationResults(const ControlNetwork& net, const ControlModel& model,
                    const ControlRun& run, ControlSolution& sol) {
  std::vector<bool> used(net.stations.size(), false);
  for (const ControlObservation& o : net.observations) {
    used[o.from] = used[o.to] = true;
    if (o.back >= 0) used[o.back] = true;
  }
  const bool free = !sol.datum.open.empty();
  for (std::size_t s = 0; s < net.stations.size(); ++s) {
    ControlStationResult& r = sol.stations[s];
    const int st = static_cast<int>(s);
    bool any = false;
    for (int a = 0; a < 3; ++a) any = any || model.unknownOf(model.stationParameter(st, a)) > 0;
    r.adjusted = used[s] && (any || free);
    if (!r.adjusted) continue;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        r.cofactor[a][b] =
            run.cofactor(model, model.stationParameter(st, a), model.stationParameter(st, b));
    r.se = std::sqrt(std::fmax(r.cofactor[0][0], 0));
    r.sn = std::sqrt(std::fmax(r.cofactor[1][1], 0));
    r.su = std::sqrt(std::fmax(r.cofactor[2][2], 0));
    r.ellipse = StandardErrorEllipse(r.cofactor[0][0], r.cofactor[1][1], r.cofactor[0][1], 1.0);
  }
  for (std::size_t t = 0; t < net.sets.size(); ++t) {
    const int p = model.orientationParameter(static_cast<int>(t));
    sol.orientationSd.push_back(std::sqrt(std::fmax(run.cofactor(model, p, p), 0)));
  }
  sol.orientations = model.orientations();
}

void RelativeResults(const ControlNetwork& net, const ControlModel& model,
                     const ControlRun& run, ControlSolution& sol) {
  std::vector<std::pair<int, int>> pairs;
  for (const ControlObservation& o : net.observations) {
    if (o.kind == ControlKind::Coordinates) continue;
    const int a = std::min(o.from, o.to), b = std::max(o.from, o.to);
    if (sol.stations[a].adjusted || sol.stations[b].adjusted) pairs.emplace_back(a, b);
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  sol.relative.reserve(pairs.size());
  const auto& geo = model.geometry();
  for (const auto& [i, j] : pairs) {
    // j's axes turned into i's: the relative vector's cofactor in i's horizon.
    Mat3 m = Mat3::Identity();
    if (net.geodetic()) {
      Mat3 ri, rj;
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) ri(r, c) = geo[i].jacobian[r][c], rj(r, c) = geo[j].jacobian[r][c];
      m = ri.transpose() * rj;
    }
    Mat3 qii, qjj, qij;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        const int pa = model.stationParameter(i, a), pb = model.stationParameter(j, b);
        qii(a, b) = run.cofactor(model, pa, model.stationParameter(i, b));
        qjj(a, b) = run.cofactor(model, model.stationParameter(j, a), pb);
        qij(a, b) = run.cofactor(model, pa, pb);
      }
    const Mat3 q = qii + m * qjj * m.transpose() - m * qij.transpose() - qij * m.transpose();
    RelativePrecision rp;
    rp.from = i;
    rp.to = j;
    const Vec3 d = Minus(geo[j].position, geo[i].position);
    rp.distance = std::sqrt(Dot(d, d));
    rp.ellipse = StandardErrorEllipse(q(0, 0), q(1, 1), q(0, 1), 1.0);
    rp.sv = std::sqrt(std::fmax(q(2, 2), 0));
    sol.relative.push_back(rp);
  }
}

// The results of correlated components (a vector, observed coordinates, a
// direction set with a covariance block): rows A, residuals v, covariance C
// (k x k). Qvv = C - A Q A'; the w-test of each component and the
// redundancy numbers, the diagonal of Qvv W, W = C^-1.
void CorrelatedResults(const NormalSystem& normals, const std::vector<EquationRow>& rows,
                       const Eigen::VectorXd& v, const Eigen::MatrixXd& c,
                       ControlComponentResult* out, ControlSolution& sol) {
  const Eigen::Index k = v.size();
  Eigen::MatrixXd aqa(k, k);
  for (Eigen::Index a = 0; a < k; ++a)
    for (Eigen::Index b = a; b < k; ++b) aqa(a, b) = aqa(b, a) = CrossForm(normals, rows[a], rows[b]);
  const Eigen::MatrixXd w = c.inverse();
  const Eigen::MatrixXd qvv = c - aqa;
  const Eigen::VectorXd wv = w * v;
  const Eigen::MatrixXd wqw = w * qvv * w;
  const Eigen::MatrixXd qw = qvv * w;
  for (Eigen::Index i = 0; i < k; ++i) {
    ControlComponentResult& r = out[i];
    r.residual = v(i);
    r.adjusted = r.observed - v(i);
    r.sigma = std::sqrt(c(i, i));
    r.sd = std::sqrt(std::fmax(aqa(i, i), 0));
    r.test = TestResidual(wv(i), qw(i, i), std::fmax(wqw(i, i), 0), 1.0);
  }
  sol.weightedSquareSum += v.dot(wv);
}

void ObservationResults(const ControlNetwork& net, const ControlModel& model,
                        const ControlRun& run, ControlSolution& sol) {
  const NormalSystem& normals = *run.normals;
  sol.components.reserve(net.observations.size() * 2);
  std::vector<EquationRow> rows;
  for (std::size_t i = 0; i < net.observations.size(); ++i) {
    const ControlObservation& o = net.observations[i];
    if (model.correlated(o)) {
      // The whole set at its first direction (the set's directions follow
      // one another in the file).
      const DirectionSet3& set = net.sets[o.set];
      if (set.directions.front() != static_cast<int>(i)) continue;
      const std::size_t k = set.directions.size();
      rows.clear();
      Eigen::VectorXd v(k);
      for (std::size_t d = 0; d < k; ++d) {
        const ControlObservation& od = net.observations[set.directions[d]];
        const ControlLinearised l = model.linearise(od);
        rows.push_back(model.rows(od, l)[0]);
        v(d) = model.misclosure(od, l, 0);
        ControlComponentResult r;
        r.observation = set.directions[d];
        r.observed = od.value[0];
        sol.components.push_back(r);
      }
      const Eigen::MatrixXd c =
          Eigen::Map<const Eigen::MatrixXd>(set.covariance.data(), k, k);  // symmetric
      CorrelatedResults(normals, rows, v, c, &sol.components[sol.components.size() - k], sol);
      continue;
    }
    const ControlLinearised l = model.linearise(o);
    const std::array<EquationRow, 3> three = model.rows(o, l);
    if (l.count == 1) {
      ControlComponentResult r;
      r.observation = static_cast<int>(i);
      r.observed = o.value[0];
      r.residual = model.misclosure(o, l, 0);
      r.adjusted = o.value[0] - r.residual;
      r.sigma = o.sigma;
      const double q = std::fmax(normals.quadraticForm(three[0]), 0.0);
      r.sd = std::sqrt(q);
      r.test = TestObservation(r.residual, 1 / (o.sigma * o.sigma), q, 1.0);
      sol.weightedSquareSum += r.residual * r.residual / (o.sigma * o.sigma);
      sol.components.push_back(r);
      continue;
    }
    rows.assign(three.begin(), three.end());
    Eigen::VectorXd v(3);
    for (int k = 0; k < 3; ++k) {
      v(k) = model.misclosure(o, l, k);
      ControlComponentResult r;
      r.observation = static_cast<int>(i);
      r.component = k;
      r.observed = o.value[k];
      sol.components.push_back(r);
    }
    const Eigen::MatrixXd c = ToEigen(model.covariance(static_cast<int>(i)));
    CorrelatedResults(normals, rows, v, c, &sol.components[sol.components.size() - 3], sol);
  }
}

}  // namespace

bool AdjustControlNetwork(ControlNetwork& net, Host& host, ControlSolution& sol,
                          SolverChoice choice) {
  sol = {};
  if (const auto open = AnalyseDatum(net, sol.datum)) {
    host.message(*open);
    return false;
  }
  ControlModel model(net, sol.datum);
  if (!model.geometryUsable()) {
    host.message("A station lies where the frame has no horizon (a pole, or beyond the local "
                 "frame's sphere).");
    return false;
  }
  if (net.preanalysis) Preanalyse(net, model);
  ControlRun run;
  const int passes = net.preanalysis ? 1 : kMaxControlIterations;
  if (!IterateControlSurvey(model, host, kControlTolerance, passes, choice, run)) return false;
  sol.iterations = run.iterations;
  sol.converged = run.converged || net.preanalysis;
  sol.stations.assign(net.stations.size(), {});
  StationResults(net, model, run, sol);
  RelativeResults(net, model, run, sol);
  ObservationResults(net, model, run, sol);
  sol.degreesOfFreedom =
      static_cast<long long>(sol.components.size()) - static_cast<long long>(model.unknownCount());
  sol.referenceVariance =
      sol.degreesOfFreedom > 0 ? sol.weightedSquareSum / sol.degreesOfFreedom : 0.0;
  if (sol.degreesOfFreedom > 0 && !net.preanalysis)
    sol.variance = TestReferenceVariance(sol.weightedSquareSum, sol.degreesOfFreedom);
  return true;
}

}  // namespace trv
