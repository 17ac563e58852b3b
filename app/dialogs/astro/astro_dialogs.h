#pragma once
// The star position prediction's dialog: the observer, the star's almanac
// values, the start time, the line, the interval and the number of rows. The
// table shows in the results window; "Write the table to a file." (ticked at
// start) writes it to a file that then opens in the viewer.

#include "app/dialogs/form/computation_dialog.h"

namespace trv::app {

ComputationDialog PredictionDialog();

}  // namespace trv::app
