#pragma once
// The iterated solution of a control survey (model in control_model.h): the
// observation equations linearised about the current parameters, solved, and
// repeated until no station correction exceeds the tolerance or the pass
// limit is reached, on one set of normal equations whose sparse ordering and
// symbolic analysis serve every pass. Once a pass has moved no station by
// more than kControlRefactorStep, the next passes form only U = A' P l at the
// new parameters and solve it with the factor held (a Newton step with N
// frozen: it converges to the same solution, each step shrinking the
// correction by about the step over the shortest sight, 1e-6 at 1 mm and
// 1 km), which saves the factorisation of the last passes. An open datum is
// solved in its minimal datum and each correction carried to the inner
// constraints by the S-transformation, so the iteration is the minimum-norm
// one over the datum stations.
//
// The cofactors are those of the last factorisation: formed at parameters
// within kControlRefactorStep plus the tolerance of the adjusted ones, which
// moves a cofactor by a relative 1e-6 on a 1 km sight (far below the 0.1 mm
// of the report). A pre-analysis makes one pass at the given coordinates.

#include <memory>
#include <optional>

#include "adjust/control/control_model.h"
#include "adjust/normals/inner_constraints.h"
#include "adjust/normals/normal_system.h"
#include "core/host/host.h"

namespace trv {

// Metres.
inline constexpr double kControlRefactorStep = 1e-3;

struct ControlRun {
  int iterations = 0;
  bool converged = false;
  std::unique_ptr<NormalSystem> normals;  // inverted
  std::optional<InnerConstraints> inner;  // prepared for cofactors, when the datum is open
  // Q of two parameters in the datum of the solution.
  double cofactor(const ControlModel& model, int a, int b) const;
};

// False after the message of a failed solution or inversion, or of datum
// stations that do not fix the open datum.
bool IterateControlSurvey(ControlModel& model, Host& host, double tolerance, int passes,
                          SolverChoice choice, ControlRun& run);

}  // namespace trv
