#pragma once
// Three-point resection: the occupied point P from the clockwise angles
// measured at P from control station 1 to station 2 (a) and from station 2
// to station 3 (b), station 2 in the middle. The angle at station 3 in the
// triangle P-2-3 comes from the ratio of the sine rules of the triangles
// P-1-2 and P-2-3 (tan x = sin J / (cos J + r), J the sum of the angles at
// stations 1 and 3), then P by the sine rule from station 3. Plane
// coordinates, X easting and Y northing; angles in radians. Exact to the
// rounding of doubles away from the danger circle.
//
// Where it breaks down: when P lies on the circle through the three control
// stations every point of that circle sees the same angles, and near it a
// second of arc moves P far (0.1 m with P 0.7 m off a circle of 70 m, 19 m
// with P 3.5 mm off it); so it does when P lies far beyond the stations. The test is scale-free: from the
// Jacobian of the two angles with respect to P, the largest shift of P that
// one second of arc can cause; when it exceeds 1/1000 of P's longest sight
// the solution is refused with a message of its own (P 0.5 % of the radius
// off the circle is refused, 1 % passes; stations strung along a straight
// road with P well off it pass). Stations that coincide, an angle b of 0 or
// 180 degrees and P on a station are refused as having no solution.
//
// The dialog (and command): fields X1 Y1 X2 Y2 X3 Y3 (the control stations),
// then angle a in A1D A1M A1S and angle b in A2D A2M A2S. The most decimals
// typed in the coordinates so far are kept for the run (the session's memory)
// and echo the stations; a failed computation forgets them. Results
// "Three-point Resection"; nothing is filed.

#include "core/computation/dialog_computation.h"
#include "core/computation/outcome.h"
#include "core/numeric/plane_point.h"

namespace trv {

struct ResectionResult : ComputeStatus {
  PlanePoint point;
};

// "Sorry, cannot determine solution from data." for degenerate data; the
// danger-circle message when P lies on or near the circle through the
// stations.
ResectionResult ComputeResection(PlanePoint s1, PlanePoint s2, PlanePoint s3, double a, double b);

const DialogComputation& Resection();

}  // namespace trv
