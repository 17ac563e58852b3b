#pragma once
// A point in plane coordinates: X the easting, Y the northing, in the units of
// the survey. Azimuths are radians clockwise from north, in [0, 2pi). Exact to
// the rounding of doubles.

namespace trv {

struct PlanePoint {
  double x = 0, y = 0;
};

// Azimuth of the line from p to q; 3pi/2 when they coincide (there is no line).
double AzimuthTo(PlanePoint p, PlanePoint q);

double DistanceTo(PlanePoint p, PlanePoint q);

// The point at distance t from p along azimuth az (behind p for negative t).
PlanePoint Along(PlanePoint p, double az, double t);

}  // namespace trv
