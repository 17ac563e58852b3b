#pragma once
// Forward geodetic computation in three dimensions ("Forward Geodetic 3D
// Computation"): from a first station and one observation to the second
// station, on the ellipsoid of the chosen datum, reported as
// GeodeticLineReport (geodetic_line.h) under "Forward Geodetic Computations".
//
// Fields, read in this order (choices as index or word, see entry_choices.h):
//   Units     meters (default), survey feet, SI feet: every length typed is in
//             these units, and so is every length reported;
//   StaGroup  geodetic (default): Lat1D Lat1M Lat1S with NS1 (N default),
//             Lon1D Lon1M Lon1S with EW1 (W default), H1;
//             rectangular: X1 Y1 Z1 (geocentric);
//   ObsGroup  the observation to the second station in Obs1 Obs2 Obs3:
//             local      dn, de, du in the first station's horizon;
//             geocentric dx, dy, dz;
//             ellipsoidal  distance S (Obs1), azimuth AzD AzM AzS, height
//                        difference dh (Obs3);
//             mark-to-mark (default) chord s (Obs1), azimuth, dh (Obs3).
//
// Method: differences go through the local rotation and the geocentric
// conversion (ellipsoid_geometry.h), then the inverse gives azimuths and S;
// an ellipsoidal distance goes through the direct problem. A mark-to-mark
// distance starts from MarkToEllipsoid and corrects S by the chord's misfit
// until it is below 1 mm (each pass shrinks it by about h/R, so it ends near
// a nanometre), at most 31 passes ("Error mark-to-mark distance is too
// long."). A height difference not shorter than the chord has no line
// ("Please re-enter change in height."). Accuracy: that of the geometry,
// about 0.1 mm on lines of a few thousand kilometres.

#include "core/computation/dialog_computation.h"

namespace trv {

const DialogComputation& GeodeticForward();

}  // namespace trv
