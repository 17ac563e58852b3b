#pragma once
// The staking notes of the two spirals of a curve (curves/spiral.h), each
// staked from its tangent point with the tangent as backsight: deflection
// arctan(y/x), chord to the neighbouring point toward the instrument
// (incremental) or from the instrument (total), and with coordinates the
// plane position of each point.
//
// Entrance: from the SC down to the TS, instrument at the TS on the back
// tangent. Exit: from the ST down to the CS, instrument at the ST sighting
// along the forward tangent back toward the PI; the exit notes come first in
// the report, headed by the spiral's elements.

#include <string>

#include "curves/horizontal_curve_notes.h"
#include "curves/horizontal_curve_points.h"

namespace trv {

std::string ExitSpiralNotes(const HorizontalCurveJob& job, CurvePointFiles& files);
std::string EntranceSpiralNotes(const HorizontalCurveJob& job, CurvePointFiles& files);

}  // namespace trv
