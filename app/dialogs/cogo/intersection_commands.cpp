// The five intersection commands of the Coordinate Geometry menu and tool bar.

#include "app/dialogs/cogo/intersection_dialogs.h"

namespace trv::app {
namespace {

const CommandRegistrar distance{"DistanceIntersection1Click",
                                ComputationCommand(DistanceDistanceDialog())};
const CommandRegistrar direction{"N2DirectionIntersection1Click",
                                 ComputationCommand(DirectionDirectionDialog())};
const CommandRegistrar angle{"N3AngleIntersection1Click", ComputationCommand(AngleAngleDialog())};
const CommandRegistrar directionDistance{"N4DirectionDistanceIntersection1Click",
                                         ComputationCommand(DirectionDistanceDialog())};
const CommandRegistrar angleDistance{"N5AngleDistanceIntersection1Click",
                                     ComputationCommand(AngleDistanceDialog())};

}  // namespace
}  // namespace trv::app
