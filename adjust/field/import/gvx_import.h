#pragma once
// GNSS vectors from GVX, the GNSS Vector Exchange format (version 1.0) of the
// US National Geodetic Survey: an XML file of reference systems, points (one
// <POINT> per occupation of a mark: its ID, the mark's NAME, the antenna
// reference point's ARP_HEIGHT above the mark, and COORDINATES with the
// mark's a-priori GEODETIC_COORDINATES) and <GNSS_VECTOR>s (INITIAL_POINT_ID,
// TERMINAL_POINT_ID, the mark-to-mark ECEF_DELTAS DX DY DZ, and a
// CORRELATION_MATRIX of standard deviations SDX SDY SDZ and correlation
// coefficients PXY PXZ PYZ).
//
// Into the field file's geodetic 3D mode: FRAME GEODETIC on the ellipsoid of
// the first <REFERENCE_SYSTEM> (WGS 84 when its NAME says so, GRS 80 for
// NAD 83, ITRF, IGS and any other), COORDINATES GEODETIC, one POINT per mark
// at its first occupation's a-priori position, none held (the network is
// free until the user holds its control), and one GNSS line per vector with
// its full covariance. The vectors are mark to mark, so the antenna heights
// stay out of the GNSS lines (HI=, HT= would apply them a second time); a
// comment above each line records them. Lengths in the LINEAR_UNIT (meter,
// US survey foot, foot, or its CONVERSION_FACTOR to metres) are written in
// metres; latitudes and longitudes in the ANGULAR_UNIT (degree or radian).
// Session correlations between vectors, epochs and the a-priori coordinates'
// precisions are not carried over (a warning says so when the file has them).

#include <string>

#include "adjust/field/import/field_document.h"

namespace trv {

// Throws ImportFault.
FieldDocument ReadGvx(const std::string& bytes);

}  // namespace trv
