#pragma once
// Approximate positions for the points an imported file gives none of, so
// that every POINT line of the field file has its coordinates (the field
// file's adjustment iterates from them; their quality affects only how many
// passes it takes). Plane and local frames only; a geodetic file gives its
// stations' positions.
//
// East and north come from polar points: a direction set (an angle counts as
// a set of two directions) oriented by the mean of its sights to known points,
// or an azimuth, together with a horizontal distance (a slope distance is
// reduced by its zenith angle, or taken as it is without one); from local
// vectors; and, failing those, from the intersection of two sights that
// cross at more than about 6 degrees. Heights come from height differences,
// slope distances with zenith angles (instrument and target heights applied;
// curvature and refraction left out) and local vectors. Each point takes the
// mean of what it can be reached by, and passes repeat while a pass adds a
// point; positions are written to the millimetre. A point left without east
// and north is a fault at its line; a height
// left unknown stays unknown in the plane mode (its height is not adjusted)
// and is written 0 in the local frame, with a warning.

#include "adjust/field/import/field_document.h"

namespace trv {

void CompleteApproximatePositions(FieldDocument& doc);

}  // namespace trv
