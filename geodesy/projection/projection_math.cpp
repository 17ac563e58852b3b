/*
 * Implements the forward and inverse projections of the three zone kinds, each returning the
 * position together with point scale and convergence. ProjectForward and ProjectInverse dispatch
 * on whichever of tm(), lambert() or oblique() the ZoneParams yields. The Lambert functions
 * rebuild the cone from the zone on every call. The TM inverse ends with Newton steps through
 * TMForward. The anonymous namespace holds shared pieces: the short-way longitude difference,
 * eta², Lambert's m and t, and the oblique u, v computation that both oblique directions use for
 * scale and convergence.
 */
#include "geodesy/projection/projection_math.h"

#include <cmath>

#include "core/numeric/geometry.h"

namespace trv {

namespace {

// lon - lon0 the short way round, within [-pi, pi].
double LongitudeDifference(double lon, double lon0) {
  // remainder rounds to the nearest multiple of 2pi, so 179°E less 179°W (a difference of 358°)
  // gives -2°.
  return std::remainder(lon - lon0, kTwoPi);
}

double EtaSquared(const Ellipsoid& el, double lat) {
  const double c = std::cos(lat);
  // The second-eccentricity term e'² cos² lat used throughout the TM series.
  return el.ep2() * c * c;
}

// The rectifying series' leading coefficient A0.
double A0(double e2) { return 1.0 - e2 / 4.0 - 3.0 * e2 * e2 / 64.0 - 5.0 * e2 * e2 * e2 / 256.0; }

// Lambert's m(lat) and t(lat).
double LambertM(const Ellipsoid& el, double lat) {
  const double s = std::sin(lat);
  // Falls to zero at the poles, where the cosine does.
  return std::cos(lat) / std::sqrt(1.0 - el.e2() * s * s);
}

double LambertT(const Ellipsoid& el, double lat) {
  const double e = std::sqrt(el.e2());
  const double es = e * std::sin(lat);
  // t tends to 0 at the north pole, where tan(pi/4 - lat/2) vanishes.
  return std::tan(kPi / 4.0 - lat / 2.0) / std::pow((1.0 - es) / (1.0 + es), e / 2.0);
}

// n is the cone constant, F the scale constant, and rhoOrigin the mapping radius of the origin
// latitude in metres.
struct Cone {
  double n = 0;
  double F = 0;
  double rhoOrigin = 0;
};

// The cone of a Lambert zone. Equal standard parallels make a tangent cone,
// whose constant is the limit sin(lat1) of the secant formula.
Cone LambertCone(const Ellipsoid& el, const LambertParams& z) {
  const double south = z.southernParallel;
  const double north = z.northernParallel;
  const double t1 = LambertT(el, south);
  const double m1 = LambertM(el, south);
  Cone c;
  // Only exact equality takes the tangent branch; nearly equal parallels still use the secant
  // formula, which then divides two small log differences.
  if (south == north) {
    c.n = std::sin(south);
  } else {
    const double t2 = LambertT(el, north);
    const double m2 = LambertM(el, north);
    c.n = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
  }
  // rhoOrigin is the radius at the origin latitude, so a point there on the origin meridian (theta
  // 0, rho = rhoOrigin) lands exactly on the false northing.
  c.F = m1 / (c.n * std::pow(t1, c.n));
  c.rhoOrigin = el.a() * c.F * std::pow(LambertT(el, z.originLatitude), c.n);
  return c;
}

// Alaska zone 1. The published constants count longitude positive west, so
// the formulas below take and give west longitudes; the callers convert.
struct AlaskaConstants {
  static constexpr double A = 6386186.73253;
  static constexpr double B = 1.000296461404;
  static constexpr double C = 0.004426833926;
  static constexpr double lonRWest = 1.7717507366632718;  // about 101 30 53 W
  static constexpr double sinG0 = -0.327012955438;
  static constexpr double cosG0 = 0.945019855334;
  static constexpr double k1 = 1.001558917662;
};

// The oblique point (u, v) with the scale and convergence at a position.
struct ObliquePoint {
  double u = 0;
  double v = 0;
  double scale = 0;
  double convergence = 0;
};

ObliquePoint ObliqueUV(const Ellipsoid& el, const ObliqueMercatorParams& z, double lonEast,
                       double lat) {
  using K = AlaskaConstants;
  // The east longitude is negated into the constants' west convention before it is differenced
  // with lonRWest. q is the isometric latitude scaled by B and shifted by C; u and v then follow
  // in closed form from sinh q, cosh q and the angle d.
  const double d = LongitudeDifference(-lonEast, K::lonRWest) * K::B;
  const double q = IsometricLatitude(el, lat) * K::B + K::C;
  const double S = std::sinh(q);
  const double Kc = std::cosh(q);
  const double sd = std::sin(d);
  const double cd = std::cos(d);
  ObliquePoint p;
  p.v = K::A / 2.0 *
        std::log((Kc - S * K::sinG0 - sd * K::cosG0) / (Kc + S * K::sinG0 + sd * K::cosG0));
  p.u = K::A * std::atan((S * K::cosG0 - sd * K::sinG0) / cd);
  // The zone's skew angle, atan(skewTangent), is subtracted from the convergence.
  p.convergence = std::atan((K::sinG0 - S * K::cosG0 * sd) / (cd * Kc * K::cosG0)) -
                  std::atan(z.skewTangent);
  const double s = std::sin(lat);
  p.scale = K::k1 * std::sqrt(1.0 - el.e2() * s * s) * std::cos(p.u / K::A) / (std::cos(lat) * cd);
  return p;
}

// The footpoint series and the forward series are truncated differently, so
// near the edge of a zone the inverse misses the forward's position by up to
// 1e-8 degree. A few Newton steps on the forward series close that gap, so that
// forward then inverse returns the starting position.
void PolishTMInverse(const Ellipsoid& el, const TransverseMercatorParams& z, double e, double n,
                     GeodeticPoint& g);

}  // namespace

// Coefficients of the series in e², e⁴ and e⁶. At lat = 0 every sine vanishes and the arc is 0, so
// callers subtract the origin latitude's arc to measure northing from the origin.
double MeridianArc(const Ellipsoid& el, double lat) {
  const double e2 = el.e2();
  const double e4 = e2 * e2;
  const double e6 = e4 * e2;
  const double a2 = 3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0;
  const double a4 = 15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0;
  const double a6 = 35.0 * e6 / 3072.0;
  return el.a() * (A0(e2) * lat - a2 * std::sin(2 * lat) + a4 * std::sin(4 * lat) -
                   a6 * std::sin(6 * lat));
}

// Grows without bound toward the poles, where 1 - s reaches 0.
double IsometricLatitude(const Ellipsoid& el, double lat) {
  const double e = std::sqrt(el.e2());
  const double s = std::sin(lat);
  return 0.5 * (std::log((1.0 + s) / (1.0 - s)) - e * std::log((1.0 + e * s) / (1.0 - e * s)));
}

ScaleConvergence TMScaleConvergence(const Ellipsoid& el, const TransverseMercatorParams& z,
                                    double lon, double lat) {
  const double k0 = z.scale;
  // L is the longitude difference scaled by cos lat. On the central meridian L = 0, so the scale
  // is exactly k0 and the convergence is 0; away from it the scale rises with L².
  const double L = LongitudeDifference(lon, z.centralMeridian) * std::cos(lat);
  const double t = std::tan(lat);
  const double t2 = t * t;
  const double eta2 = EtaSquared(el, lat);
  const double L2 = L * L;
  ScaleConvergence r;
  r.scale = k0 * (1.0 + (1.0 + eta2) * L2 / 2.0 +
                  (5.0 - 4.0 * t2 + 42.0 * eta2 + 13.0 * eta2 * eta2 - 28.0 * el.ep2()) * L2 * L2 /
                      24.0 +
                  (61.0 - 148.0 * t2 + 16.0 * t2 * t2) * L2 * L2 * L2 / 720.0);
  r.convergence = t * L *
                  (1.0 + L2 * (1.0 + 3.0 * eta2 + 2.0 * eta2 * eta2) / 3.0 +
                   L2 * L2 * (2.0 - t2) / 15.0);
  return r;
}

ProjectedPoint TMForward(const Ellipsoid& el, const TransverseMercatorParams& z, double lon,
                         double lat) {
  const double k0 = z.scale;
  const double L = LongitudeDifference(lon, z.centralMeridian) * std::cos(lat);
  const double t = std::tan(lat);
  const double t2 = t * t;
  const double eta2 = EtaSquared(el, lat);
  const double N = el.primeVerticalRadius(lat);
  const double L2 = L * L;
  ProjectedPoint p;
  // Easting is odd in L and northing even, so points mirrored across the central meridian get
  // mirrored eastings and equal northings.
  p.easting = k0 * N *
                  (L + (1.0 - t2 + eta2) * L2 * L / 6.0 +
                   (5.0 - 18.0 * t2 + t2 * t2 + 72.0 * eta2 - 58.0 * el.ep2()) * L2 * L2 * L /
                       120.0) +
              z.falseEasting;
  p.northing = k0 * (MeridianArc(el, lat) - MeridianArc(el, z.originLatitude) +
                     N * t *
                         (L2 / 2.0 + (5.0 - t2 + 9.0 * eta2 + 4.0 * eta2 * eta2) * L2 * L2 / 24.0 +
                          (61.0 - 58.0 * t2 + t2 * t2 + 600.0 * eta2 - 330.0 * el.ep2()) * L2 *
                              L2 * L2 / 720.0)) +
               z.falseNorthing;
  // Scale and convergence come from the same series at the input position, not from the computed
  // coordinates.
  const ScaleConvergence sc = TMScaleConvergence(el, z, lon, lat);
  p.scale = sc.scale;
  p.convergence = sc.convergence;
  return p;
}

GeodeticPoint TMInverse(const Ellipsoid& el, const TransverseMercatorParams& z, double e,
                        double n) {
  const double k0 = z.scale;
  const double e2 = el.e2();
  // mu is the rectifying latitude of the footpoint: the northing is unscaled, shifted back to an
  // arc from the equator, and divided by a·A0.
  const double mu =
      ((n - z.falseNorthing) / k0 + MeridianArc(el, z.originLatitude)) / (el.a() * A0(e2));
  const double root = std::sqrt(1.0 - e2);
  const double e1 = (1.0 - root) / (1.0 + root);
  const double e1_2 = e1 * e1;
  const double e1_3 = e1_2 * e1;
  const double e1_4 = e1_2 * e1_2;
  const double lat1 = mu + (3.0 * e1 / 2.0 - 27.0 * e1_3 / 32.0) * std::sin(2 * mu) +
                      (21.0 * e1_2 / 16.0 - 55.0 * e1_4 / 32.0) * std::sin(4 * mu) +
                      (151.0 * e1_3 / 96.0) * std::sin(6 * mu) +
                      (1097.0 * e1_4 / 512.0) * std::sin(8 * mu);
  const double C1 = EtaSquared(el, lat1);
  const double tan1 = std::tan(lat1);
  const double T1 = tan1 * tan1;
  const double N1 = el.primeVerticalRadius(lat1);
  const double R1 = el.meridianRadius(lat1);
  // D is the easting offset over N1·k0. On the central meridian D = 0, so the latitude equals the
  // footpoint lat1 and the longitude equals the central meridian.
  const double D = (e - z.falseEasting) / (N1 * k0);
  const double D2 = D * D;
  const double ep2 = el.ep2();
  GeodeticPoint g;
  g.latitude =
      lat1 - (N1 * tan1 / R1) *
                 (D2 / 2.0 - (5.0 + 3.0 * T1 + 10.0 * C1 - 4.0 * C1 * C1 - 9.0 * ep2) * D2 * D2 / 24.0 +
                  (61.0 + 90.0 * T1 + 298.0 * C1 + 45.0 * T1 * T1 - 252.0 * ep2 - 3.0 * C1 * C1) *
                      D2 * D2 * D2 / 720.0);
  g.longitude = std::remainder(
      z.centralMeridian + (D - (1.0 + 2.0 * T1 + C1) * D2 * D / 6.0 +
                    (5.0 - 2.0 * C1 + 28.0 * T1 - 3.0 * C1 * C1 + 8.0 * ep2 + 24.0 * T1 * T1) *
                        D2 * D2 * D / 120.0) /
                       std::cos(lat1),
      2 * kPi);
  // Polishing comes before scale and convergence, so those are evaluated at the refined position.
  PolishTMInverse(el, z, e, n, g);
  const ScaleConvergence sc = TMScaleConvergence(el, z, g.longitude, g.latitude);
  g.scale = sc.scale;
  g.convergence = sc.convergence;
  return g;
}

ProjectedPoint LambertForward(const Ellipsoid& el, const LambertParams& z, double lon, double lat) {
  // Rebuilt on every call; the cone depends only on the ellipsoid and the zone.
  const Cone c = LambertCone(el, z);
  const double rho = el.a() * c.F * std::pow(LambertT(el, lat), c.n);
  const double theta = c.n * LongitudeDifference(lon, z.originLongitude);
  ProjectedPoint p;
  p.easting = rho * std::sin(theta) + z.falseEasting;
  p.northing = c.rhoOrigin - rho * std::cos(theta) + z.falseNorthing;
  p.scale = c.n * rho / (el.a() * LambertM(el, lat));
  p.convergence = theta;
  // Kept so that the result text can show the mapping radius.
  p.radius = rho;
  return p;
}

GeodeticPoint LambertInverse(const Ellipsoid& el, const LambertParams& z, double e, double n) {
  const Cone c = LambertCone(el, z);
  const double dE = e - z.falseEasting;
  const double rPrime = c.rhoOrigin - (n - z.falseNorthing);
  double rho = std::sqrt(dE * dE + rPrime * rPrime);
  // For a cone with negative n the radius is negated; F is then negative too, so rho/(a·F) stays
  // positive and its fractional power stays real.
  if (c.n < 0) rho = -rho;
  const double t = std::pow(rho / (el.a() * c.F), 1.0 / c.n);
  const double theta = std::atan(dE / rPrime);
  const double ecc = std::sqrt(el.e2());
  // Starts from the latitude the sphere would give for t. Each pass applies the eccentricity
  // factor at the current latitude, stopping once a pass moves it less than 5e-13 rad or after 11
  // passes.
  double lat = kPi / 2.0 - 2.0 * std::atan(t);
  for (int pass = 0; pass < 11; ++pass) {
    const double es = ecc * std::sin(lat);
    const double next = kPi / 2.0 - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), ecc / 2.0));
    // The new value is kept even on the pass that settles.
    const bool settled = std::abs(next - lat) < 5e-13;
    lat = next;
    if (settled) break;
  }
  GeodeticPoint g;
  g.latitude = lat;
  g.longitude = std::remainder(theta / c.n + z.originLongitude, 2 * kPi);
  g.scale = c.n * rho / (el.a() * LambertM(el, lat));
  g.convergence = theta;
  g.radius = rho;
  return g;
}

ProjectedPoint ObliqueForward(const Ellipsoid& el, const ObliqueMercatorParams& z, double lon,
                              double lat) {
  const ObliquePoint o = ObliqueUV(el, z, lon, lat);
  ProjectedPoint p;
  // The 0.8/0.6 pair forms a rotation of the (u, v) plane; ObliqueInverse applies its transpose to
  // undo it.
  p.northing = 0.8 * o.u + 0.6 * o.v + z.falseNorthing;
  p.easting = -0.6 * o.u + 0.8 * o.v + z.falseEasting;
  p.scale = o.scale;
  p.convergence = o.convergence;
  return p;
}

GeodeticPoint ObliqueInverse(const Ellipsoid& el, const ObliqueMercatorParams& z, double e,
                             double n) {
  using K = AlaskaConstants;
  const double dE = e - z.falseEasting;
  const double dN = n - z.falseNorthing;
  const double u = -0.6 * dE + 0.8 * dN;
  const double v = 0.8 * dE + 0.6 * dN;
  const double x = v / K::A;
  const double S = std::sinh(x);
  const double Kc = std::cosh(x);
  const double s = std::sin(u / K::A);
  // Removing C and B from the scaled value recovers the isometric latitude. chi is then
  // 2·atan(tanh(Q/2)), the conformal latitude.
  const double Q =
      (0.5 * std::log((Kc - S * K::sinG0 + s * K::cosG0) / (Kc + S * K::sinG0 - s * K::cosG0)) -
       K::C) /
      K::B;
  const double eq = std::exp(Q);
  const double chi = 2.0 * std::atan((eq - 1.0) / (eq + 1.0));
  const double c2 = std::cos(chi) * std::cos(chi);
  GeodeticPoint g;
  // The series coefficients are fixed numbers and do not read el.
  g.latitude = chi + std::sin(chi) * std::cos(chi) *
                         (0.006686920927 + 5.2014584e-05 * c2 + 5.5443e-07 * c2 * c2 +
                          6.82e-09 * c2 * c2 * c2);
  const double lonWest =
      K::lonRWest - std::atan((S * K::cosG0 + s * K::sinG0) / std::cos(u / K::A)) / K::B;
  // Negated back to an east longitude and folded into [-pi, pi].
  g.longitude = std::remainder(-lonWest, 2 * kPi);
  // Scale and convergence are recomputed by the forward formulas at the position just found.
  const ObliquePoint o = ObliqueUV(el, z, g.longitude, g.latitude);
  g.scale = o.scale;
  g.convergence = o.convergence;
  return g;
}

namespace {

void PolishTMInverse(const Ellipsoid& el, const TransverseMercatorParams& z, double e, double n,
                     GeodeticPoint& g) {
  // At most four passes. The loop stops early once the forward image is within 1e-9 m in both
  // coordinates, or when that image is not finite.
  for (int pass = 0; pass < 4; ++pass) {
    const ProjectedPoint p = TMForward(el, z, g.longitude, g.latitude);
    const double dE = e - p.easting;
    const double dN = n - p.northing;
    if (!std::isfinite(dE) || !std::isfinite(dN)) return;
    if (std::abs(dE) < 1e-9 && std::abs(dN) < 1e-9) return;
    // Grid displacement to ellipsoid east and north, through scale and convergence.
    const double c = std::cos(p.convergence);
    const double s = std::sin(p.convergence);
    // Rotating by the convergence turns the grid offsets into east and north. Dividing by the
    // scale turns grid metres into ellipsoid metres, and the meridian and prime-vertical radii
    // then turn those into radians.
    const double east = (dE * c + dN * s) / p.scale;
    const double north = (-dE * s + dN * c) / p.scale;
    g.latitude += north / el.meridianRadius(g.latitude);
    g.longitude = std::remainder(
        g.longitude + east / (el.primeVerticalRadius(g.latitude) * std::cos(g.latitude)),
        2 * kPi);
  }
}

}  // namespace

ProjectedPoint ProjectForward(const Ellipsoid& el, const ZoneParams& z, double lon, double lat) {
  if (const auto* p = z.tm()) return TMForward(el, *p, lon, lat);
  if (const auto* p = z.lambert()) return LambertForward(el, *p, lon, lat);
  if (const auto* p = z.oblique()) return ObliqueForward(el, *p, lon, lat);
  // A zone of none of the three kinds gives all zeros; Checked then rejects that point for its
  // zero scale.
  return {};
}

GeodeticPoint ProjectInverse(const Ellipsoid& el, const ZoneParams& z, double e, double n) {
  if (const auto* p = z.tm()) return TMInverse(el, *p, e, n);
  if (const auto* p = z.lambert()) return LambertInverse(el, *p, e, n);
  if (const auto* p = z.oblique()) return ObliqueInverse(el, *p, e, n);
  return {};
}

}  // namespace trv
