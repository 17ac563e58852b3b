#pragma once
// The oblique-triangle dialogs (TTwoAD, TSSA, Tddd) and the quadratic
// equation dialog (TQuadEqnForm): their forms. The arithmetic, result texts,
// captions and fields are the cogo library's descriptions; none files its
// results. Each is made afresh for each use of its command. A triangle of two
// angles or two sides that cannot be solved empties the boxes, and so does a
// bad side in the first or any bad box in the second; the others keep them.

#include "app/dialogs/form/computation_dialog.h"

namespace trv::app {

ComputationDialog TwoAnglesDialog();
ComputationDialog TwoSidesDialog();
ComputationDialog ThreeSidesDialog();
ComputationDialog QuadraticDialog();

}  // namespace trv::app
