// The three-point resection and inaccessible-point commands of the
// Coordinate Geometry menu.

#include "app/dialogs/cogo/resection_dialogs.h"

namespace trv::app {
namespace {

const CommandRegistrar resection{"N6Resection1Click", ComputationCommand(ResectionDialog())};
const CommandRegistrar inaccessible{"N7InaccessiblePoint1Click",
                                    ComputationCommand(InaccessiblePointDialog())};

}  // namespace
}  // namespace trv::app
