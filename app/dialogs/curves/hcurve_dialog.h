#pragma once
// "Horizontal Curve Computations": the staking notes dialog. It reads nothing
// itself: the boxes go to the curve library as field texts, under the
// library's names (curves/horizontal_curve_run.h).

#include "app/dialogs/form/field_form.h"
#include "core/text/dialog_fields.h"

namespace trv::app {

FormDescription HorizontalCurveDescription();

// The form's entries as the library's field texts (radio groups by keyword,
// check boxes as "1" or "0").
FieldTexts HorizontalCurveFieldTexts(const FormValues& values);

// Makes ticking the radius untick the degree of curvature and the reverse.
void LinkRadiusAndDegree(FieldForm& form);

}  // namespace trv::app
