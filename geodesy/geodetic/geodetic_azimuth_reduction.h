#pragma once
// Geodetic azimuth reduction ("Geodetic Azimuth Reductions"): an observed
// (astronomic) azimuth and zenith angle reduced to the geodetic azimuth and
// zenith angle.
//
// Deflection of the vertical, in seconds of arc, in the convention of the
// U.S. National Geodetic Survey: xi = astronomic - geodetic latitude (north
// component), eta = (astronomic - geodetic longitude) cos(latitude) (east
// component, longitudes east positive).
//
// Corrections in seconds of arc (Torge and Mueller, Geodesy, 2012, sect. 6.5;
// h2 and S in kilometres):
//   Laplace        c1 = -eta tan(lat) - (xi sin(A) - eta cos(A)) cot(z)
//   skew normals   c2 = 0.108 cos^2(lat) sin(2A) h2     (target's height)
//   section to geodesic  c3 = -0.028 cos^2(lat) sin(2A) (S / 100)^2
//   geodetic azimuth     = A + c1 + c2 + c3, within 0..360 degrees
//   geodetic zenith angle = z + xi cos(A) + eta sin(A)
// The last two are good to 0.001" on lines of a few hundred kilometres.
//
// Fields, read in this order: Eta, Xi (seconds), H2 (target's ellipsoid
// height, metres), S (geodetic distance, metres), LatD LatM LatS, AzD AzM AzS,
// ZD ZM ZS; the target's height must be typed, an empty deflection or
// distance counts as 0. A zenith angle of 0 or 180 degrees (no horizontal
// direction) and a latitude of 90 degrees (a pole, where tan(lat) has no
// value and no azimuth is defined) are refused with their fields' messages.
// Results "Geodetic Azimuth Reduction".

#include "core/computation/dialog_computation.h"

namespace trv {

const DialogComputation& GeodeticAzimuthReduction();

}  // namespace trv
