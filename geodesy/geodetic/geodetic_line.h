#pragma once
// What separates two stations in three dimensions on one ellipsoid, as the
// geodetic forward and inverse computations both report it: the stations in
// geodetic and geocentric form, the height difference, the ellipsoidal and
// mark-to-mark distances, the forward and back azimuths, and the differences
// as geocentric (DX, DY, DZ) and local north, east, up (DN, DE, DU at the
// first station). Lengths in metres, angles in radians.

#include <string>

#include "core/computation/outcome.h"
#include "geodesy/geodetic/ellipsoid_geometry.h"

namespace trv {

struct GeodeticStation {
  GeodeticPosition geodetic;
  GeocentricPosition geocentric;
};

struct GeodeticLine : ComputeStatus {
  GeodeticStation first, second;
  double heightDifference = 0;
  double ellipsoidalDistance = 0;
  double markToMark = 0;
  double forwardAzimuth = 0;
  double backAzimuth = 0;
  GeocentricPosition delta;
  LocalVector local;
};

// The failure when the ellipsoidal inverse has no answer (nearly antipodal stations).
inline constexpr const char* kInverseNotConverged =
    "Sorry, the inverse did not converge: the stations are too nearly opposite each other.";

// A station from its geodetic position.
GeodeticStation StationAt(const Ellipsoid& e, const GeodeticPosition& p);

// The differences, the chord and the height difference of two stations.
void MeasureBetween(GeodeticLine& line);

// MeasureBetween and the ellipsoidal inverse (a failure when it does not converge).
void SolveBetween(const Ellipsoid& e, GeodeticLine& line);

// The report text, lengths divided by metresPerUnit, every line ended by CR LF:
// "     DATUM: name", both stations, the distances, the azimuths, the differences
// and the closing line naming the linear units (units: 0 metres, 1 survey
// feet, 2 SI feet). A latitude or longitude that prints as zero has no
// hemisphere word.
std::string GeodeticLineReport(const std::string& datumName, int units, const GeodeticLine& line);

}  // namespace trv
