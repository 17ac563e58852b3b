#pragma once
// The geometry of one ellipsoid of revolution that the geodetic, geocentric,
// GPS, astronomic and photogrammetric computations share.
//
// Units: latitudes, longitudes and azimuths in radians (north and east
// positive, azimuths clockwise from north in [0, 2pi)); lengths in metres.
//
// Geodetic <-> geocentric (X toward longitude 0 on the equator, Z toward the
// north pole):
//   GeodeticToXYZ  the closed form with the prime vertical radius N; exact to
//                  the rounding of doubles.
//   XYZToGeodetic  fixed-point iteration on T = tan(latitude),
//                  T <- Z / (p - a e2 / sqrt(1 + (1 - e2) T^2)), stopped when
//                  a pass changes T by at most 1e-13 of max(1, |T|) (at most 20
//                  passes); the height is taken as p/cos(lat) - N within 45
//                  degrees of the equator and Z/sin(lat) - N (1 - e2) beyond,
//                  each where it is well conditioned. Good to far below a
//                  micrometre for heights from the Earth's interior to many
//                  thousands of kilometres. On the polar axis the latitude is
//                  +-90 degrees, the longitude 0 and h = |Z| - b; the centre
//                  itself has no latitude (DomainError).
//   XYZToLocal / LocalToXYZ  the rotation between geocentric differences and
//                  north, east, up in the station's horizon.
//
// The geodesic between two surface points (Vincenty 1975, Survey Review 23;
// as in the U.S. National Geodetic Survey's INVERSE and FORWARD programs):
//   GeodeticInverse  distance and azimuths between two positions; iterates on
//                  the longitude on the auxiliary sphere to 5e-14 rad, at most
//                  200 passes. Good to about 0.1 mm on lines up to several
//                  thousand kilometres. It does not converge for positions
//                  nearly antipodal to each other (NotConverged). Positions
//                  that coincide give distance 0, azimuth 0, back azimuth 180.
//   GeodeticDirect  the position reached along a given azimuth and distance;
//                  the longitude comes back within (-180, 180] degrees.
//   MarkToEllipsoid  a first estimate of the ellipsoidal distance from a
//                  mark-to-mark (chord) distance, on the sphere of the normal
//                  section's radius; NaN when |h2 - h1| >= the chord.

#include "core/ellipsoid/ellipsoid.h"
#include "core/numeric/numeric_status.h"

namespace trv {

struct GeodeticPosition {
  double latitude = 0;   // radians, north positive
  double longitude = 0;  // radians, east positive
  double height = 0;     // metres above the ellipsoid
};

struct GeocentricPosition {
  double x = 0, y = 0, z = 0;  // metres
};

struct LocalVector {
  double north = 0, east = 0, up = 0;  // metres
};

struct GeodeticConversion {
  NumericStatus status = NumericStatus::Ok;
  GeodeticPosition position;
};

struct GeodesicLine {
  NumericStatus status = NumericStatus::Ok;
  double distance = 0;        // metres on the ellipsoid
  double forwardAzimuth = 0;  // at the first point
  double backAzimuth = 0;     // at the second point, toward the first
};

struct GeodesicEnd {
  NumericStatus status = NumericStatus::Ok;
  double latitude = 0;
  double longitude = 0;
  double backAzimuth = 0;  // at the point reached, toward the start
};

GeocentricPosition GeodeticToXYZ(const Ellipsoid& e, const GeodeticPosition& p);
GeodeticConversion XYZToGeodetic(const Ellipsoid& e, const GeocentricPosition& p);

LocalVector XYZToLocal(double latitude, double longitude, const GeocentricPosition& d);
GeocentricPosition LocalToXYZ(double latitude, double longitude, const LocalVector& d);

GeodesicLine GeodeticInverse(const Ellipsoid& e, double lat1, double lon1, double lat2,
                             double lon2);
GeodesicEnd GeodeticDirect(const Ellipsoid& e, double lat1, double lon1, double azimuth,
                           double distance);

double MarkToEllipsoid(const Ellipsoid& e, double chord, double h1, double h2, double azimuth,
                       double lat1);

// The angle reduced into (-pi, pi].
double LongitudeInRange(double angle);
// The angle reduced into [0, 2pi).
double AzimuthInRange(double angle);

}  // namespace trv
