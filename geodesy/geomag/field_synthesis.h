#pragma once
// The elements of the Earth's main magnetic field at a point and a time, from
// a spherical-harmonic model (geomag_model.h), by the World Magnetic Model
// algorithm (NOAA/NCEI and BGS, "The US/UK World Magnetic Model for
// 2025-2030: Technical Report", sect. 1.2):
//   - the coefficients at time t: g + (t - epoch)·dg, h + (t - epoch)·dh
//     (secular variation linear in time);
//   - the geodetic position (latitude, longitude, height above the WGS 84
//     ellipsoid) turned into spherical coordinates on that ellipsoid
//     (core/ellipsoid/ellipsoid.h, lengths in km);
//   - the Gauss-normalised associated Legendre functions by recursion, times
//     the Schmidt factors kept in the coefficients; reference radius 6371.2 km;
//   - the spherical components rotated back to the geodetic north, east and
//     down components X, Y, Z.
// At a geographic pole (where the east component's division by sin θ would
// be 0/0) the east component comes from the pole recursion of the same
// algorithm. Declination is atan2(Y, X), so a field pointing due south gives
// +180°; inclination is atan2(Z, H).
//
// Accuracy: the arithmetic reproduces the publishers' test values (WMM2025
// and WMM2020) to 0.001 nT and 0.005°; the field itself is the model's, about
// 100-200 nT and 0.3-0.5° from the real main field, and the crustal and
// external fields are not modelled.

#include "geodesy/geomag/geomag_model.h"

namespace trv {

struct MagneticElements {
  double x = 0, y = 0, z = 0;  // north, east, down (nT)
  double h = 0, f = 0;         // horizontal and total intensity (nT)
  double inclination = 0;      // radians, positive down
  double declination = 0;      // radians, positive east of true north, -π..π
};

// latitude and longitude geodetic in radians, height above the ellipsoid in
// km, t a decimal year (any t: the life span is the caller's test).
MagneticElements FieldSynthesis(const GeomagModel& model, double latitude, double longitude,
                                double heightKm, double t);

// True when |t - epoch| does not exceed the model's life span.
bool WithinLifeSpan(const GeomagModel& model, double t);

// The message for a time beyond the life span (lines split by "\r").
std::string LifeSpanMessage(const GeomagModel& model);

// The change of the elements over one year, from the elements at t and at
// t + 1: F, I and D differenced (D reduced into -π..π, so a declination
// passing ±180° changes by a few degrees, not by a full turn); H, X, Y and Z
// from F, I and D at each time.
MagneticElements AnnualChange(const MagneticElements& now, const MagneticElements& yearLater);

}  // namespace trv
