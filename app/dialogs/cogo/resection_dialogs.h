#pragma once
// The three-point resection dialog (TResectForm) and the inaccessible-point
// dialog (TInaccessible): their forms and filing. The arithmetic, result
// texts, captions and fields are the cogo library's descriptions.
//
// Both are made afresh for each use of the command. The resection files
// nothing; a failed resection empties every box. The inaccessible point
// files each result when its "Write results to a file." box was ticked on
// the first OK, then empties every box for the next point; a failure keeps
// the entries, the focus on the zenith angle it names.

#include "app/dialogs/form/computation_dialog.h"

namespace trv::app {

ComputationDialog ResectionDialog();
ComputationDialog InaccessiblePointDialog();

}  // namespace trv::app
