#pragma once
// Forward and inverse map projections on the current ellipsoid, with the
// point scale factor and the convergence (the "mapping angle": the angle from
// true north to grid north, positive east of the central meridian in the
// northern hemisphere). Longitudes positive east; radians and metres.
//
// Transverse Mercator: the series in powers of (lon - lon0) cos(lat) to the
// sixth power and the footpoint-latitude inverse (Snyder, Map Projections - A
// Working Manual, 1987, pp. 61-64), with a meridian arc good to e^6. Within the
// 3-degree half-width of a UTM zone they agree with the exact projection to
// about a millimetre; forward then inverse returns the position to 1e-9 degree.
// Lambert conformal conic with two standard parallels: closed form, the
// inverse latitude iterated (at most 11 passes, to 5e-13 rad).
// Oblique Mercator: the Hotine projection of Alaska zone 1 of the State Plane
// Coordinate System of 1983, with that zone's published constants (GRS 80).
//
// Longitude differences are taken across the 180th meridian the short way, and
// inverse longitudes are returned within (-pi, pi].

#include "core/ellipsoid/ellipsoid.h"
#include "geodesy/projection/zone_params.h"

namespace trv {

struct ProjectedPoint {
  double easting = 0;
  double northing = 0;
  double scale = 0;        // point scale factor k
  double convergence = 0;  // radians
  double radius = 0;       // Lambert mapping radius (metres); 0 for other kinds
};

struct GeodeticPoint {
  double longitude = 0;
  double latitude = 0;
  double scale = 0;
  double convergence = 0;
  double radius = 0;
};

struct ScaleConvergence {
  double scale = 0;
  double convergence = 0;
};

// Meridian arc from the equator to lat (series in e^2 to the third power).
double MeridianArc(const Ellipsoid& ellipsoid, double lat);
// Isometric latitude psi(lat).
double IsometricLatitude(const Ellipsoid& ellipsoid, double lat);

ProjectedPoint TMForward(const Ellipsoid& ellipsoid, const TransverseMercatorParams& zone,
                         double lon, double lat);
GeodeticPoint TMInverse(const Ellipsoid& ellipsoid, const TransverseMercatorParams& zone, double e,
                        double n);
ScaleConvergence TMScaleConvergence(const Ellipsoid& ellipsoid,
                                    const TransverseMercatorParams& zone, double lon, double lat);

ProjectedPoint LambertForward(const Ellipsoid& ellipsoid, const LambertParams& zone, double lon,
                              double lat);
GeodeticPoint LambertInverse(const Ellipsoid& ellipsoid, const LambertParams& zone, double e,
                             double n);

ProjectedPoint ObliqueForward(const Ellipsoid& ellipsoid, const ObliqueMercatorParams& zone,
                              double lon, double lat);
GeodeticPoint ObliqueInverse(const Ellipsoid& ellipsoid, const ObliqueMercatorParams& zone,
                             double e, double n);

// The formulas of the zone's kind (a zone of no kind gives all zeros).
ProjectedPoint ProjectForward(const Ellipsoid& ellipsoid, const ZoneParams& zone, double lon,
                              double lat);
GeodeticPoint ProjectInverse(const Ellipsoid& ellipsoid, const ZoneParams& zone, double e, double n);

}  // namespace trv
