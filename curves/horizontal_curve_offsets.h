#pragma once
// Curves parallel to the centreline at offset o, inside (radius R − o) and
// outside (R + o), staked from the PC with the plates set to zero on the PI.
//
// Staking notes: in a frame with the curve's centre at the origin and the PC
// at (0, R), the offset point of central angle v lies at ((R ∓ o)·sin v,
// (R ∓ o)·cos v); v runs from I at the PT to 0 at the PC, by twice each row's
// deflection increment. The plate reading is the azimuth from the PC to the
// point less 90° (less 270° to the left): the angle turned from the PI,
// negative to the left. Chords are along the offset curve, 2(R ∓ o)·sin δ
// (incremental), or straight from the PC (total). The PC's own row uses the
// same rule at v = 0: the inside point lies square to the right of a right
// curve's tangent (+90°), the outside one to the left (−90°).
//
// Coordinates: each curve point moved along its radius to R ∓ o.

#include <string>
#include <vector>

#include "core/numeric/plane_point.h"
#include "curves/horizontal_curve_notes.h"
#include "curves/horizontal_curve_points.h"

namespace trv {

std::string OffsetStakingNotes(const HorizontalCurveJob& job, const std::vector<StakingRow>& rows);

// points: the curve points of the rows, in the same order.
std::string OffsetCoordinates(const HorizontalCurveJob& job, const std::vector<StakingRow>& rows,
                              const std::vector<PlanePoint>& points, CurvePointFiles& files);

}  // namespace trv
