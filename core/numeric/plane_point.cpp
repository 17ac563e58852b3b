/*
 * Thin wrappers that pass plane points to the geometry routines, plus a step from a point along an
 * azimuth.
 */
#include "core/numeric/plane_point.h"

#include <cmath>

#include "core/numeric/geometry.h"

namespace trv {

double AzimuthTo(PlanePoint p, PlanePoint q) { return Azimuth(q.y - p.y, q.x - p.x); }

double DistanceTo(PlanePoint p, PlanePoint q) { return Distance(p.x, p.y, q.x, q.y); }

PlanePoint Along(PlanePoint p, double az, double t) {
  // Easting takes the sine and northing the cosine, so az = pi/2 moves the point t due east.
  return {p.x + t * std::sin(az), p.y + t * std::cos(az)};
}

}  // namespace trv
