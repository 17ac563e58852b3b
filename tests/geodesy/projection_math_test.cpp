/*
 * Checks the Lambert conformal conic and transverse Mercator routines on the built-in GRS80 and
 * WGS84 ellipsoids. It covers forward-then-inverse round trips, agreement with the PROJ
 * command-line tools for a tangent cone when those tools are installed, and exact scale and
 * convergence values on a TM central meridian.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ellipsoid/ellipsoid_table.h"
#include "core/numeric/geometry.h"
#include "geodesy/projection/projection_math.h"
#include "tests/geodesy/proj_reference.h"

namespace trv {
namespace {

// Takes the four angles in degrees and converts each to radians. The remaining two values, 500000
// and 0, fill the false easting and false northing, matching the +x_0 and +y_0 used in the PROJ
// comparison.
LambertParams Lambert(double southDeg, double northDeg, double lon0Deg, double lat0Deg) {
  return {southDeg * kDegToRad, northDeg * kDegToRad, lon0Deg * kDegToRad, lat0Deg * kDegToRad,
          500000, 0};
}

// The inverse latitude iteration stops within 11 passes at 5e-13 rad, also for
// steep cones and points far from the standard parallels, in both hemispheres.
TEST(LambertInverse, ReturnsTheForwardLatitudeWithinTheIterationBound) {
  const Ellipsoid el = BuiltInEllipsoid(kDatumGrs80).ellipsoid;
  struct Case {
    LambertParams zone;
    double latDeg;
  };
  // The first cone is tried at a latitude between its parallels and at 5°, far to the south. A
  // steep northern cone is tried at 89.5°, and a southern-hemisphere cone at -70° and -1°.
  const Case cases[] = {{Lambert(32 + 8 / 60.0, 33 + 58 / 60.0, -98.5, 31 + 40 / 60.0), 33.0},
                        {Lambert(32 + 8 / 60.0, 33 + 58 / 60.0, -98.5, 31 + 40 / 60.0), 5.0},
                        {Lambert(70, 80, 0, 60), 89.5},
                        {Lambert(-45, -30, 140, -40), -70.0},
                        {Lambert(-45, -30, 140, -40), -1.0}};
  for (const Case& c : cases) {
    const double lat = c.latDeg * kDegToRad;
    // A point 0.05 rad east of the origin longitude, so the inverse longitude is not simply the
    // origin value.
    const double lon = c.zone.originLongitude + 0.05;
    const ProjectedPoint p = LambertForward(el, c.zone, lon, lat);
    const GeodeticPoint g = LambertInverse(el, c.zone, p.easting, p.northing);
    EXPECT_NEAR(g.latitude, lat, 5e-13) << c.latDeg;
    EXPECT_NEAR(g.longitude, lon, 1e-13) << c.latDeg;
  }
}

// Equal standard parallels make a tangent cone (PROJ: lat_1 = lat_2).
TEST(LambertForward, TangentConeAgreesWithPROJ) {
  // Without the tools the test is reported as skipped rather than failed.
  if (!test::ProjToolsAvailable()) GTEST_SKIP() << "PROJ tools not installed";
  const Ellipsoid el = BuiltInEllipsoid(kDatumGrs80).ellipsoid;
  const LambertParams z = Lambert(45, 45, 10, 44);
  const auto expected = test::ProjForward(
      "+proj=lcc +lat_1=45 +lat_2=45 +lon_0=10 +lat_0=44 +x_0=500000 +y_0=0", {{12.5, 47.25}});
  // One input point must give exactly one output point before it is indexed.
  ASSERT_EQ(expected.size(), 1u);
  const ProjectedPoint p = LambertForward(el, z, 12.5 * kDegToRad, 47.25 * kDegToRad);
  EXPECT_NEAR(p.easting, expected[0].e, 1e-5);
  EXPECT_NEAR(p.northing, expected[0].n, 1e-5);
  // On the standard parallel of a tangent cone the scale must be 1 to within 1e-14.
  EXPECT_NEAR(LambertForward(el, z, 10 * kDegToRad, 45 * kDegToRad).scale, 1.0, 1e-14);
}

// On the central meridian the scale is k0 and the convergence nothing, exactly.
TEST(TMScaleConvergence, CentralMeridianGivesK0AndNoConvergence) {
  const Ellipsoid el = BuiltInEllipsoid(kDatumWgs84).ellipsoid;
  // A central meridian of -81° with scale 0.9996; the point checked lies on that same meridian.
  const TransverseMercatorParams z{-81 * kDegToRad, 0.9996, 0, 500000, 0};
  for (double latDeg : {-60.0, 0.0, 40.0, 84.0}) {
    const ScaleConvergence sc = TMScaleConvergence(el, z, -81 * kDegToRad, latDeg * kDegToRad);
    // Exact equality: the point's longitude equals the central meridian, so the longitude
    // difference is zero. The scale must then be exactly k0 at every latitude tried, from -60° to
    // 84°.
    EXPECT_EQ(sc.scale, 0.9996);
    EXPECT_EQ(sc.convergence, 0.0);
  }
}

}  // namespace
}  // namespace trv
