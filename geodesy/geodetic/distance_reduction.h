#pragma once
// Geodetic reduction of slope distances ("Geodetic Reduction of Slope
// Distances"): a measured slope distance reduced to the ellipsoidal (geodetic)
// distance on the ellipsoid of the chosen datum, on the sphere of the normal
// section's radius R = R_alpha(latitude, azimuth). Metres.
//
// By elevations (exact on that sphere): with B = h1 + hi and J = h2 + hr,
//   k = sqrt((s^2 - (J - B)^2) / ((1 + B/R)(1 + J/R)))      the chord at h = 0
//   geodetic distance      = 2 R asin(k / 2R)
//   mark-to-mark distance  = sqrt((h2 - h1)^2 + k^2 (1 + h1/R)(1 + h2/R)).
// A slope distance not longer than |J - B|, or whose chord k reaches across
// the sphere (k >= 2R), is refused with the slope distance's message.
// By zenith angles (approximate): e1 = 90 deg - z1; with a reciprocal angle z2
// the elevation angle is e = (e1 - (90 deg - z2)) / 2, without one (z2 = 0)
// e = e1 + (5/14) cos(e1) s / (R + h1), which assumes a refraction coefficient
// of 2/7 (twice the customary 0.13); then Hs = s cos e, Vs = s sin e,
// theta = Hs/(R + B) and geodetic distance = (Hs - tan(theta/2) Vs) R/(R + B).
// Against the exact sphere: reciprocal angles are 1 mm off at 10 km with a
// 500 m rise, 28 mm at 30 km with 2000 m; a single angle with a true
// refraction of 0.13 comes out 61 mm long over 10 km with a 500 m rise.
//
// The zenith angles must lie strictly between 0 and 180 deg (z1 always, z2
// when observed: a plumb sight has no horizontal part), each refused with its
// own message; a slope distance must be positive, and one that gives no
// positive geodetic distance is refused with its message.
//
// Fields, read in this order: Method (elevations, the default, or zenith), S,
// LatD LatM LatS, AzD AzM AzS, H1, HI, then H2 and HR (elevations) or
// Z1D Z1M Z1S and Z2D Z2M Z2S (zenith angles). The heights must be typed.
// The result names the ellipsoid ("     DATUM: name") above the entries.

#include "core/computation/dialog_computation.h"

namespace trv {

const DialogComputation& DistanceReduction();

}  // namespace trv
