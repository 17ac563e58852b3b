#pragma once
// A reference ellipsoid of revolution and its radii of curvature.
//
// Units: lengths in metres, latitudes in radians.
//
// Defined by the semi-major axis a and either the flattening f = (a - b)/a or
// the semi-minor axis b; the other constants follow from the definition:
//   b   = a (1 - f)                 f   = 1 - b/a
//   e2  = 2f - f^2 = 1 - (b/a)^2    (first eccentricity squared)
//   ep2 = (a/b)^2 - 1               (second eccentricity squared)
// Radii of curvature at geodetic latitude phi, with W^2 = 1 - e2 sin^2(phi)
// (Torge and Mueller, Geodesy, 4th ed., 2012, sect. 4.1.2; Moritz, Geodetic
// Reference System 1980, Bull. Geod. 54, 1980):
//   meridian        M = a (1 - e2) / W^3
//   prime vertical  N = a / W
//   mean (Gaussian) R = sqrt(M N)
//   normal section in azimuth alpha (Euler)
//                   R_alpha = M N / (N cos^2(alpha) + M sin^2(alpha))
// The closed forms are exact; evaluated in double precision they are good to a
// few parts in 1e16 (well under a micrometre on the Earth) at every latitude,
// the poles included, where M = N = a^2/b.
//
// Nothing is checked on construction: a definition with a <= 0 or f >= 1
// describes no ellipsoid, and usable() is false.

namespace trv {

class Ellipsoid {
 public:
  Ellipsoid() = default;  // no ellipsoid: every constant zero, not usable

  static Ellipsoid FromFlattening(double a, double f);
  static Ellipsoid FromAxes(double a, double b);

  double a() const { return a_; }
  double b() const { return b_; }
  double f() const { return f_; }
  double e2() const { return e2_; }
  double ep2() const { return ep2_; }

  double meridianRadius(double latitude) const;
  double primeVerticalRadius(double latitude) const;
  double meanRadius(double latitude) const;
  double normalSectionRadius(double latitude, double azimuth) const;

  // True when both axes are positive and the eccentricities finite.
  bool usable() const;

 private:
  double a_ = 0.0;
  double b_ = 0.0;
  double f_ = 0.0;
  double e2_ = 0.0;
  double ep2_ = 0.0;
};

}  // namespace trv
