#pragma once
// The five intersection dialogs (TDistIntForm, TDirIntForm, TAngIntForm,
// TDirDistForm, TAngDistForm): their forms and filing. The arithmetic, the
// result texts, the captions and the fields are the cogo library's
// descriptions.
//
// A computation that finds no solution clears the boxes its problem names
// and shows the dialog again (direction-direction ends instead); a filed
// result clears the same boxes. Each dialog remembers the decimals typed into
// it for the whole run (its session); the distance-distance and
// angle-distance dialogs also keep their entries (they are made once), the
// other three are made afresh by each use. Entering the first angle's degree
// box fills in the default stations (angle-angle: the stations sight each
// other; angle-distance: the distance station is the backsight) while
// station 2's X box is empty.

#include "app/dialogs/form/computation_dialog.h"

namespace trv::app {

ComputationDialog DistanceDistanceDialog();
ComputationDialog DirectionDirectionDialog();
ComputationDialog AngleAngleDialog();
ComputationDialog DirectionDistanceDialog();
ComputationDialog AngleDistanceDialog();

}  // namespace trv::app
