#include "adjust/control/control_iteration.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trv {

double ControlRun::cofactor(const ControlModel& model, int a, int b) const {
  return DatumCofactor(*normals, inner, a, model.unknownOf(a), b, model.unknownOf(b));
}

bool IterateControlSurvey(ControlModel& model, Host& host, double tolerance, int passes,
                          SolverChoice choice, ControlRun& run) {
  run = {};
  run.normals = MakeNormalSystem(model.unknownCount(), choice);
  NormalSystem& normals = *run.normals;
  const int stationParameters = model.orientationParameter(0);  // the sets' come after
  double largest = 0;
  while (run.iterations < passes && !run.converged) {
    std::vector<double> x(model.parameterCount(), 0.0);
    if (run.iterations > 0 && largest <= kControlRefactorStep) {
      // The factor held is of N at parameters within a millimetre of these.
      std::vector<double> u = model.rightHandSide();
      if (!CheckSolution(normals.solveFor(u), host)) return false;
      for (int p = 0; p < model.parameterCount(); ++p)
        if (const int k = model.unknownOf(p); k > 0) x[p] = u[k - 1];
    } else {
      // The datum stations are judged first: the minimal datum taken from
      // too few of them leaves N singular.
      run.inner = model.innerConstraints();  // of the factor's parameters, for the cofactors
      if (run.inner && !run.inner->regular()) {
        host.message(DatumStationsMessage(model.datum()));
        return false;
      }
      normals.clear();
      model.equations(normals);
      if (!CheckSolution(normals.solve(), host)) return false;
      for (int p = 0; p < model.parameterCount(); ++p)
        if (const int k = model.unknownOf(p); k > 0) x[p] = normals.solution(k);
    }
    ++run.iterations;
    if (const auto inner = model.innerConstraints()) x = inner->transform(x);
    model.apply(x);
    largest = 0;
    for (int p = 0; p < stationParameters; ++p) largest = std::max(largest, std::fabs(x[p]));
    run.converged = largest <= tolerance;
  }
  if (!CheckInverse(normals.invert(), host)) return false;
  return !run.inner || CheckInverse(run.inner->prepareCofactors(normals), host);
}

}  // namespace trv
