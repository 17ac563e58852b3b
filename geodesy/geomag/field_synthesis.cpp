#include "geodesy/geomag/field_synthesis.h"

#include <cmath>
#include <numbers>

#include "core/ellipsoid/ellipsoid_table.h"

namespace trv {

namespace {

constexpr int kN = kMaxGeomagDegree;
constexpr double kReferenceRadius = 6371.2;  // km

// K(n,m) = ((n-1)^2 - m^2) / ((2n-1)(2n-3)), the Legendre recursion constant.
double RecursionK(int n, int m) {
  return n < 2 ? 0.0 : double((n - 1) * (n - 1) - m * m) / ((2 * n - 1) * (2 * n - 3));
}

// Spherical coordinates of a geodetic point on the WGS 84 ellipsoid (km).
struct Spherical {
  double ct, st;  // cos and sin of the geocentric colatitude
  double r;       // geocentric radius
  double ca, sa;  // cos and sin of the angle between geodetic and geocentric latitude
};

Spherical ToSpherical(double latitude, double heightKm) {
  static const Ellipsoid wgs84 = BuiltInEllipsoid(kDatumWgs84).ellipsoid;
  const double a2 = std::pow(wgs84.a() / 1000, 2), b2 = std::pow(wgs84.b() / 1000, 2);
  const double c2 = a2 - b2, c4 = a2 * a2 - b2 * b2;
  const double sl = std::sin(latitude), cl = std::cos(latitude);
  const double sl2 = sl * sl, cl2 = cl * cl;
  const double q = std::sqrt(a2 - c2 * sl2);
  const double q1 = heightKm * q;
  const double q2 = std::pow((q1 + a2) / (q1 + b2), 2);
  Spherical s;
  s.ct = sl / std::sqrt(q2 * cl2 + sl2);
  s.st = std::sqrt(1 - s.ct * s.ct);
  s.r = std::sqrt(heightKm * heightKm + 2 * q1 + (a2 * a2 - c4 * sl2) / (q * q));
  const double d = std::sqrt(a2 * cl2 + b2 * sl2);
  s.ca = (heightKm + d) / s.r;
  s.sa = c2 * cl * sl / (s.r * d);
  return s;
}

}  // namespace

MagneticElements FieldSynthesis(const GeomagModel& model, double latitude, double longitude,
                                double heightKm, double t) {
  const double dt = t - model.epoch;
  const Spherical s = ToSpherical(latitude, heightKm);

  double sp[kN + 1] = {0}, cp[kN + 1] = {1};
  sp[1] = std::sin(longitude);
  cp[1] = std::cos(longitude);
  for (int m = 2; m <= model.maxDegree; ++m) {
    sp[m] = sp[1] * cp[m - 1] + cp[1] * sp[m - 1];
    cp[m] = cp[1] * cp[m - 1] - sp[1] * sp[m - 1];
  }

  GeomagModel::Table p{}, dp{};
  p[0][0] = 1;
  double pp[kN + 1] = {1};  // the pole recursion for m = 1
  const double aor = kReferenceRadius / s.r;
  double ar = aor * aor;
  double br = 0, bt = 0, bp = 0, bpp = 0;
  for (int n = 1; n <= model.maxDegree; ++n) {
    ar *= aor;
    for (int m = 0; m <= n; ++m) {
      if (n == m) {
        p[n][m] = s.st * p[n - 1][m - 1];
        dp[n][m] = s.st * dp[n - 1][m - 1] + s.ct * p[n - 1][m - 1];
      } else if (n == 1) {
        p[n][m] = s.ct * p[0][0];
        dp[n][m] = s.ct * dp[0][0] - s.st * p[0][0];
      } else {
        const double k = RecursionK(n, m);
        const double p2 = m > n - 2 ? 0 : p[n - 2][m], dp2 = m > n - 2 ? 0 : dp[n - 2][m];
        p[n][m] = s.ct * p[n - 1][m] - k * p2;
        dp[n][m] = s.ct * dp[n - 1][m] - s.st * p[n - 1][m] - k * dp2;
      }
      const double g = model.g[n][m] + dt * model.dg[n][m];
      const double h = model.h[n][m] + dt * model.dh[n][m];
      const double par = ar * p[n][m];
      const double temp1 = g * cp[m] + h * sp[m];
      const double temp2 = g * sp[m] - h * cp[m];
      bt -= ar * temp1 * dp[n][m];
      bp += m * temp2 * par;
      br += (n + 1) * temp1 * par;
      if (s.st == 0 && m == 1) {
        pp[n] = n == 1 ? pp[n - 1] : s.ct * pp[n - 1] - RecursionK(n, 1) * pp[n - 2];
        bpp += temp2 * ar * pp[n];
      }
    }
  }
  bp = s.st == 0 ? bpp : bp / s.st;

  MagneticElements e;
  e.x = -bt * s.ca - br * s.sa;
  e.y = bp;
  e.z = bt * s.sa - br * s.ca;
  e.h = std::hypot(e.x, e.y);
  e.f = std::hypot(e.h, e.z);
  e.inclination = std::atan2(e.z, e.h);
  e.declination = std::atan2(e.y, e.x);
  // A field due south is +180°, whatever the sign of a zero Y.
  if (e.declination == -std::numbers::pi) e.declination = std::numbers::pi;
  return e;
}

bool WithinLifeSpan(const GeomagModel& model, double t) {
  return std::abs(t - model.epoch) <= model.lifeSpan;
}

std::string LifeSpanMessage(const GeomagModel& model) {
  return "SORRY -- TIME EXTENDS BEYOND MODEL " + std::to_string(model.lifeSpan) +
         "-YEAR LIFE SPAN.\r"
         "Contact the National Geospatial-Intelligence Agency for product updates:\r"
         "        National Geospatial-Intelligence Agency\r"
         "        7500 GEOINT Drive\r"
         "        Springfield, VA 22150, USA\r"
         "\r"
         "        You can also download updates at:\r"
         "        https://www.ncei.noaa.gov/products/world-magnetic-model\r"
         "        Discussion on errors in the models is available at\r"
         "        https://www.ncei.noaa.gov/products/world-magnetic-model/"
         "accuracy-limitations-error-model";
}

MagneticElements AnnualChange(const MagneticElements& now, const MagneticElements& yearLater) {
  const auto fromFid = [](const MagneticElements& e) {
    MagneticElements c = e;
    c.h = e.f * std::cos(e.inclination);
    c.z = e.f * std::sin(e.inclination);
    c.x = c.h * std::cos(e.declination);
    c.y = c.h * std::sin(e.declination);
    return c;
  };
  const MagneticElements a = fromFid(now), b = fromFid(yearLater);
  MagneticElements d;
  d.f = b.f - a.f;
  d.h = b.h - a.h;
  d.x = b.x - a.x;
  d.y = b.y - a.y;
  d.z = b.z - a.z;
  d.inclination = b.inclination - a.inclination;
  d.declination = std::remainder(b.declination - a.declination, 2 * std::numbers::pi);
  return d;
}

}  // namespace trv
