// "&Course Inverse" and "&Angle Inverse": each runs its dialog (kept with its
// entries for the whole run) and shows the output file, when results were
// filed, in the viewer.

#include "app/dialogs/inverse/inverse_dialogs.h"

namespace trv::app {
namespace {

const CommandRegistrar course{"CourseInverse1Click", ComputationCommand(CourseInverseDialog())};
const CommandRegistrar angle{"AngleInverse1Click", ComputationCommand(AngleInverseDialog())};

}  // namespace
}  // namespace trv::app
