// The projection formulas against PROJ (whose transverse Mercator is the exact
// Poder/Engsager algorithm), over points spread across every State Plane zone
// and a spread of UTM zones in both hemispheres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "core/ellipsoid/ellipsoid_table.h"
#include "core/numeric/geometry.h"
#include "geodesy/projection/projection_math.h"
#include "geodesy/projection/zone_catalog.h"
#include "geodesy/projection/zone_setup.h"
#include "tests/geodesy/proj_reference.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

using test::LonLat;

double Deg(double radians) { return radians * kRadToDeg; }

// The optional that SetupZone returns is dereferenced without a check.
ZoneParams Zone(int entry, int zone) {
  test::ScriptedHost host;
  return *SetupZone(host, entry, zone, {});
}

// The same zone written for PROJ, with k0 to full precision.
std::string ProjDefinitionOf(const ZoneParams& z) {
  // %.17g prints each double with enough digits to read back the same value.
  char text[256];
  if (const auto* f = z.tm())
    std::snprintf(text, sizeof text, "+proj=tmerc +lat_0=%.17g +lon_0=%.17g +k=%.17g +x_0=%.17g +y_0=%.17g",
                  Deg(f->originLatitude), Deg(f->centralMeridian), f->scale, f->falseEasting,
                  f->falseNorthing);
  else if (const auto* f = z.lambert())
    std::snprintf(text, sizeof text,
                  "+proj=lcc +lat_1=%.17g +lat_2=%.17g +lon_0=%.17g +lat_0=%.17g +x_0=%.17g +y_0=%.17g",
                  Deg(f->southernParallel), Deg(f->northernParallel), Deg(f->originLongitude),
                  Deg(f->originLatitude), f->falseEasting, f->falseNorthing);
  else
    return test::ProjDefinition(26931);  // Alaska zone 1, Hotine variant B
  return text;
}

// Points spread over a zone: on and off the central meridian, from the south
// to the north of the zone; "central" marks those on the meridian.
struct Sample {
  LonLat point;
  bool central;
};

std::vector<Sample> SamplesFor(int entry, const ZoneParams& z) {
  std::vector<Sample> s;
  if (const auto* f = z.lambert()) {
    const double south = Deg(f->southernParallel), north = Deg(f->northernParallel);
    // Nine points per Lambert zone: 0.3° outside each standard parallel and midway between them,
    // each on the origin longitude, 1.5° west and 2.5° east.
    for (double lat : {south - 0.3, (south + north) / 2, north + 0.3})
      for (double dLon : {0.0, -1.5, 2.5})
        s.push_back({{Deg(f->originLongitude) + dLon, lat}, dLon == 0});
  } else if (const auto* t = z.tm(); t && entry == kUtmEntry) {
    // A nonzero false northing marks a southern zone, and its sample latitudes are mirrored below
    // the equator. Each UTM zone gets 4 × 3 = 12 points.
    const bool south = t->falseNorthing != 0;
    for (double lat : {0.5, 30.0, 60.0, 80.0})
      for (double dLon : {0.0, -3.0, 3.0})
        s.push_back({{Deg(t->centralMeridian) + dLon, south ? -lat : lat}, dLon == 0});
  } else if (t) {
    // Other transverse Mercator zones get six points, 0.3° and 2° north of the origin latitude.
    for (double dLat : {0.3, 2.0})
      for (double dLon : {0.0, -0.8, 1.2})
        s.push_back({{Deg(t->centralMeridian) + dLon, Deg(t->originLatitude) + dLat}, dLon == 0});
  } else {  // Alaska zone 1: the panhandle along the skew axis and across it
    for (LonLat p : {LonLat{-133.6667, 57.0}, LonLat{-131.0, 55.3}, LonLat{-135.5, 58.3},
                     LonLat{-139.8, 59.6}, LonLat{-130.2, 56.1}, LonLat{-137.0, 57.2}})
      s.push_back({p, std::abs(p.lon + 133.6667) < 1e-3});
  }
  return s;
}

// Largest errors seen, gathered over every zone passed to Compare, with the number of points
// compared.
struct Agreement {
  double centralMm = 0;
  double acrossMm = 0;
  double inverseMm = 0;
  double roundTripDeg = 0;
  int points = 0;
};

void Compare(int entry, int zone, const Ellipsoid& el, Agreement& a) {
  const ZoneParams z = Zone(entry, zone);
  const auto samples = SamplesFor(entry, z);
  std::vector<LonLat> points;
  for (const auto& s : samples) points.push_back(s.point);
  const auto expected = test::ProjForward(ProjDefinitionOf(z), points);
  // ProjForward drops points it cannot project. Equal sizes are needed so that expected[i] belongs
  // to points[i], and the ASSERT ends Compare otherwise.
  ASSERT_EQ(expected.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const double lon = points[i].lon * kDegToRad, lat = points[i].lat * kDegToRad;
    const ProjectedPoint p = ProjectForward(el, z, lon, lat);
    const double forward = std::hypot(p.easting - expected[i].e, p.northing - expected[i].n) * 1000;
    double& bucket = samples[i].central ? a.centralMm : a.acrossMm;
    bucket = std::max(bucket, forward);
    // Our inverse of PROJ's plane coordinates, as a distance on the ground.
    const GeodeticPoint g = ProjectInverse(el, z, expected[i].e, expected[i].n);
    // Radian differences are scaled to metres on the ground; for example, 1e-10 rad × 6.37e6 =
    // 0.64 mm. remainder wraps the longitude difference into [-π, π], so a difference across ±180°
    // is measured the short way.
    const double dNorth = (g.latitude - lat) * 6.37e6;
    const double dEast = std::remainder(g.longitude - lon, kTwoPi) * 6.39e6 * std::cos(lat);
    a.inverseMm = std::max(a.inverseMm, std::hypot(dNorth, dEast) * 1000);
    // Forward then inverse.
    const GeodeticPoint back = ProjectInverse(el, z, p.easting, p.northing);
    // Round-trip error is the larger of the latitude and longitude differences, in degrees.
    a.roundTripDeg = std::max({a.roundTripDeg, std::abs(Deg(back.latitude - lat)),
                               std::abs(Deg(std::remainder(back.longitude - lon, kTwoPi)))});
    ++a.points;
  }
}

void Report(const char* kind, const Agreement& a) {
  // The printed summary does not affect the result. Only the EXPECT lines below decide pass or
  // fail.
  std::printf("%-22s %3d points: forward %.3f mm on the central meridian, %.3f mm across; "
              "inverse %.3f mm; round trip %.1e deg\n",
              kind, a.points, a.centralMm, a.acrossMm, a.inverseMm, a.roundTripDeg);
}

TEST(ProjectionAccuracy, AgreesWithPROJAcrossEveryStatePlaneZone) {
  if (!test::ProjToolsAvailable()) GTEST_SKIP() << "PROJ tools not installed";
  const Ellipsoid grs80 = BuiltInEllipsoid(kDatumGrs80).ellipsoid;
  Agreement tm, lambert, oblique;
  for (int entry = 0; entry < kStatePlaneEntries; ++entry)
    for (int zone = 0; zone < static_cast<int>(ZoneNames(entry).size()); ++zone) {
      SCOPED_TRACE(StatePlaneZoneName(entry, zone));
      const ZoneParams z = Zone(entry, zone);
      // Each zone's errors go into the bucket of its projection kind.
      Compare(entry, zone, grs80, z.isTM() ? tm : z.isLambert() ? lambert : oblique);
    }
  Report("State Plane TM", tm);
  Report("State Plane Lambert", lambert);
  Report("Alaska 1 oblique", oblique);
  EXPECT_LT(tm.centralMm, 1.0);
  EXPECT_LT(tm.acrossMm, 1.0);
  EXPECT_LT(tm.inverseMm, 1.0);
  // Lambert is held a hundred times closer than transverse Mercator, 0.01 mm against 1 mm.
  EXPECT_LT(lambert.centralMm, 0.01);
  EXPECT_LT(lambert.acrossMm, 0.01);
  EXPECT_LT(lambert.inverseMm, 0.01);
  EXPECT_LT(oblique.acrossMm, 1.0);
  EXPECT_LT(oblique.inverseMm, 1.0);
  for (const Agreement* a : {&tm, &lambert, &oblique}) EXPECT_LT(a->roundTripDeg, 1e-9);
}

TEST(ProjectionAccuracy, AgreesWithPROJAcrossUtmZonesInBothHemispheres) {
  if (!test::ProjToolsAvailable()) GTEST_SKIP() << "PROJ tools not installed";
  const Ellipsoid grs80 = BuiltInEllipsoid(kDatumGrs80).ellipsoid;
  Agreement utm;
  // UTM indices 0..59 are zones 1N..60N and 60..119 are 1S..60S, so this set covers both edges of
  // each hemisphere.
  for (int zone : {0, 16, 30, 44, 59, 60, 82, 119}) {
    SCOPED_TRACE(ZoneNames(kUtmEntry)[static_cast<size_t>(zone)]);
    Compare(kUtmEntry, zone, grs80, utm);
  }
  Report("UTM", utm);
  EXPECT_LT(utm.centralMm, 1.0);
  EXPECT_LT(utm.acrossMm, 1.0);
  EXPECT_LT(utm.inverseMm, 1.0);
  EXPECT_LT(utm.roundTripDeg, 1e-9);
}

TEST(ProjectionAccuracy, TakesTheShortWayAcrossTheAntimeridian) {
  if (!test::ProjToolsAvailable()) GTEST_SKIP() << "PROJ tools not installed";
  const Ellipsoid wgs84 = BuiltInEllipsoid(kDatumWgs84).ellipsoid;
  struct Case {
    int entry, zone;
    LonLat point;
  };
  // UTM 1N and 60S, and Alaska zone 10 (central meridian 176 W), east of 180.
  for (const Case& c : {Case{kUtmEntry, 0, {179.0, 10.0}}, Case{kUtmEntry, 119, {-179.0, -20.0}},
                        Case{kAlaskaEntry, 9, {178.5, 52.0}}}) {
    const ZoneParams z = Zone(c.entry, c.zone);
    const auto expected = test::ProjForward(ProjDefinitionOf(z), {c.point}, "+ellps=WGS84");
    ASSERT_EQ(expected.size(), 1u);
    const ProjectedPoint p = ProjectForward(wgs84, z, c.point.lon * kDegToRad, c.point.lat * kDegToRad);
    // Agreement within 3 mm means the longitude difference was wrapped rather than taken the long
    // way round.
    EXPECT_NEAR(p.easting, expected[0].e, 0.003);
    EXPECT_NEAR(p.northing, expected[0].n, 0.003);
    const GeodeticPoint g = ProjectInverse(wgs84, z, p.easting, p.northing);
    // The inverse must give back the longitude as entered, 179 and not -181, to within 1e-9°.
    EXPECT_NEAR(Deg(g.longitude), c.point.lon, 1e-9);
  }
}

TEST(ProjectionAccuracy, ScaleAndConvergenceAgreeWithPROJ) {
  if (!test::ProjToolsAvailable()) GTEST_SKIP() << "PROJ tools not installed";
  const Ellipsoid grs80 = BuiltInEllipsoid(kDatumGrs80).ellipsoid;
  struct Case {
    int entry, zone;
    LonLat point;
  };
  const Case cases[] = {
      {kUtmEntry, 16, {-78.0, 40.0}},   // UTM 17N, 3 degrees east of the meridian
      {kUtmEntry, 82, {-48.5, -35.0}},  // UTM 23S, west of the meridian
      {0, 0, {-86.5, 32.5}},            // Alabama East
      {42, 1, {-97.0, 33.0}},           // Texas North Central (Lambert)
      {1, 0, {-131.0, 55.3}},           // Alaska zone 1 (oblique Mercator)
      {1, 0, {-139.8, 59.6}},
  };
  for (const Case& c : cases) {
    const ZoneParams z = Zone(c.entry, c.zone);
    const auto expected = test::ProjFactorsAt(ProjDefinitionOf(z), c.point);
    const ProjectedPoint p = ProjectForward(grs80, z, c.point.lon * kDegToRad, c.point.lat * kDegToRad);
    SCOPED_TRACE(std::to_string(c.point.lon) + " " + std::to_string(c.point.lat));
    EXPECT_NEAR(p.scale, expected.scale, 2e-8);  // PROJ prints 8 decimals
    // The convergence series stops at the fifth power: 3e-8 degree (0.1") off
    // at the edge of a UTM zone.
    EXPECT_NEAR(Deg(p.convergence), expected.convergenceDegrees, 5e-8);
  }
}

}  // namespace
}  // namespace trv
