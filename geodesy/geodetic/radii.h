#pragma once
// Radii of curvature ("Compute Radii"): at a geodetic latitude on the
// ellipsoid of the chosen datum, the radius in the prime vertical N, in the
// meridian M and, when an azimuth is given, of the normal section in that
// azimuth R_alpha (core/ellipsoid/ellipsoid.h; exact closed forms). Metres.
//
// Fields: LatD LatM LatS (a "-" before the degrees for the south), then the
// optional azimuth AzD AzM AzS, read only when one of its boxes holds text.
// Results "Geodetic Radii Computations", headed by the ellipsoid's name
// ("     DATUM: name") as the other geodetic results are.

#include "core/computation/dialog_computation.h"

namespace trv {

const DialogComputation& Radii();

}  // namespace trv
