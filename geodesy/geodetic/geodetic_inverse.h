#pragma once
// Inverse geodetic computation in three dimensions ("Inverse 3D Geodetic
// Computations"): what separates two stations on the ellipsoid of the chosen
// datum, reported as GeodeticLineReport (geodetic_line.h) under "Inverse
// Geodetic Computations".
//
// Fields, read in this order (choices as index or word, see entry_choices.h):
//   Units     meters (default), survey feet, SI feet;
//   StaGroup  geodetic (default): for each station N (1, 2) LatND LatNM
//             LatNS with NSN (N default), LonND LonNM LonNS with EWN (W
//             default), HN; rectangular: XN YN ZN (geocentric).
//
// Method: the ellipsoidal inverse (ellipsoid_geometry.h; about 0.1 mm on
// lines of a few thousand kilometres) and the chord, differences and local
// components from the geocentric coordinates. Stations with the same
// horizontal position give distance 0 and azimuth 0; nearly antipodal
// stations, where the inverse does not converge, give kInverseNotConverged.

#include "core/computation/dialog_computation.h"

namespace trv {

const DialogComputation& GeodeticInverseComputation();

}  // namespace trv
