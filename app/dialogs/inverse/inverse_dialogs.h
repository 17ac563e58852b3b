#pragma once
// The course inverse (TCoordInverse) and angle inverse (TAngleInverse) dialogs:
// their forms and filing. The arithmetic, the result texts, the captions and
// the fields are the traverse library's descriptions.

#include "app/dialogs/form/computation_dialog.h"

namespace trv::app {

ComputationDialog CourseInverseDialog();
ComputationDialog AngleInverseDialog();

}  // namespace trv::app
