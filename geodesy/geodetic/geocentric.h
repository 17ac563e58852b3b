#pragma once
// Geocentric coordinates: geodetic latitude, longitude and ellipsoid height to
// geocentric X, Y, Z and back, on the ellipsoid of the chosen datum, with the
// conversions of ellipsoid_geometry.h (exact forward; the inverse good to far
// below a millimetre from the poles to the equator and from the Earth's
// interior to 10,000 km up). Lengths in metres.
//
// One point typed in (the dialog computations below), or every point of a
// data file written to a report beside it with the extension ".out":
//   forward file  one point a line: NAME LATITUDE LONGITUDE HEIGHT, the angles
//                 as data-file angles (south and west negative);
//   inverse file  NAME X Y Z (plain numbers, as GPS adjustments write their
//                 ".XYZ" files).
// A line that does not read completely ("Error in reading latitude in line"
// and the line), a latitude beyond 90 degrees, or a further number after the
// last field (a grouped "-1,266,643.1" is three numbers) stops the run at its
// line, and the report is left as it was: no point is dropped unsaid. The
// report never replaces the data file.
// The report is headed by the ellipsoid's name ("     DATUM: name"), as the
// single-point results are. A latitude or longitude that prints as zero has
// no hemisphere letter (a blank in the report's column), and a height wider
// than its column stays one blank apart from the longitude's letter.

#include <string>

#include "core/computation/dialog_computation.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

namespace trv {

// Fields: H, then LatD LatM LatS with NS (N default), then LonD LonM LonS with
// EW (W default). Results "Forward Geocentric Coordinate Computations".
const DialogComputation& GeocentricForward();

// Fields: X, Y, Z. Results "Inverse Geocentric Coordinate Computations".
const DialogComputation& GeocentricInverse();

enum class GeocentricDirection { Forward, Inverse };

// Converts the data file; true with reportPath set when the report is to be shown.
bool RunGeocentricFile(Host& host, const NamedEllipsoid& datum, GeocentricDirection direction,
                       const std::string& dataPath, std::string& reportPath);

}  // namespace trv
