// The oblique-triangle and quadratic-equation commands of the Programs menu.

#include "app/dialogs/cogo/triangle_dialogs.h"

namespace trv::app {
namespace {

const CommandRegistrar twoAngles{"N2Anglesoneside1Click", ComputationCommand(TwoAnglesDialog())};
const CommandRegistrar twoSides{"N2Sidesoneangle1Click", ComputationCommand(TwoSidesDialog())};
const CommandRegistrar threeSides{"ThreeSides1Click", ComputationCommand(ThreeSidesDialog())};
const CommandRegistrar quadratic{"QuadEqClick", ComputationCommand(QuadraticDialog())};

}  // namespace
}  // namespace trv::app
