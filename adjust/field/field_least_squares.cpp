#include "adjust/field/field_least_squares.h"

#include <algorithm>
#include <cmath>

namespace trv {

namespace {

std::unique_ptr<NormalSystem> FormNormals(const LeastSquaresModel& model, SolverChoice choice,
                                          bool withMisclosures) {
  auto normals = MakeNormalSystem(model.unknownCount(), choice);
  normals->clear();
  model.equations([&](const EquationRow& row, double misclosure, double weight) {
    normals->add(row, withMisclosures ? misclosure : 0.0, weight);
  });
  return normals;
}

std::vector<double> Corrections(const LeastSquaresModel& model, const NormalSystem& normals) {
  std::vector<double> x(model.parameterCount(), 0.0);
  for (int p = 0; p < model.parameterCount(); ++p)
    if (const int u = model.unknownOf(p); u > 0) x[p] = normals.solution(u);
  return x;
}

bool DatumMessage(Host& host) {
  host.message("The points of the datum do not fix the free network: give more of them.");
  return false;
}

}  // namespace

double LeastSquaresRun::cofactor(const LeastSquaresModel& model, int a, int b) const {
  return DatumCofactor(*normals, inner, a, model.unknownOf(a), b, model.unknownOf(b));
}

bool SolveLeastSquares(LeastSquaresModel& model, Host& host, double tolerance, int maxIterations,
                       SolverChoice choice, LeastSquaresRun& run) {
  run = {};
  while (run.iterations < maxIterations && !run.converged) {
    ++run.iterations;
    auto normals = FormNormals(model, choice, true);
    if (!CheckSolution(normals->solve(), host)) return false;
    std::vector<double> x = Corrections(model, *normals);
    if (auto inner = model.innerConstraints()) {
      if (!inner->regular()) return DatumMessage(host);
      x = inner->transform(x);
    }
    model.apply(x);
    double largest = 0;
    for (int p = 0; p < model.parameterCount(); ++p)
      if (model.tested(p)) largest = std::max(largest, std::fabs(x[p]));
    run.converged = largest <= tolerance;
  }
  // Q at the final parameters.
  run.normals = FormNormals(model, choice, true);
  if (!CheckSolution(run.normals->solve(), host)) return false;
  if (!CheckInverse(run.normals->invert(), host)) return false;
  run.inner = model.innerConstraints();
  if (run.inner) {
    if (!run.inner->regular()) return DatumMessage(host);
    if (!CheckInverse(run.inner->prepareCofactors(*run.normals), host)) return false;
  }
  return true;
}

}  // namespace trv
