// The shared ellipsoid geometry against GeographicLib (Karney's geodesic
// algorithms, exact to a few nanometres; its Geocentric and LocalCartesian
// classes), which serves here as the independent reference.
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>

#include "core/numeric/geometry.h"
#include "geodesy/geodetic/ellipsoid_geometry.h"

namespace trv {
namespace {

// GRS 80 is built from its semi-major axis and inverse flattening. The same two numbers build the
// GeographicLib and LocalCartesian references below.
constexpr double kGrs80A = 6378137.0;
constexpr double kGrs80F = 1 / 298.257222101;
const Ellipsoid kGrs80 = Ellipsoid::FromFlattening(kGrs80A, kGrs80F);
// Clarke 1866, defined by its axes: a second, flatter-than-GRS shape.
const Ellipsoid kClarke = Ellipsoid::FromAxes(6378206.4, 6356583.8);

// The code under test works in radians and the references work in degrees, so every call converts
// through these helpers.
double Rad(double degrees) { return degrees * kDegToRad; }
double Deg(double radians) { return radians * kRadToDeg; }
// The difference of two angles in degrees, as arc seconds, across 0/360.
double ArcSeconds(double a, double b) { return std::remainder(a - b, 360.0) * 3600; }

struct Position {
  const char* label;
  double lat, lon, h;  // degrees, metres
};

// The positions cover the equator, both poles and the date line. Heights run from 100 m below the
// ellipsoid to 10,000 km up. Two latitudes sit 1e-9 radian either side of 45 degrees.
const Position kPositions[] = {
    {"origin on the equator", 0, 0, 0},
    {"equator, 90 E, 10,000 km up", 0, 90, 1e7},
    {"20 seconds north, 123.456 m", 20.0 / 3600, -75, 123.456},
    {"mid-latitude, 100 m below", 40.5, -105.25, -100},
    {"just below 45 degrees", 45 - Deg(1e-9), 10, 500},
    {"just above 45 degrees", 45 + Deg(1e-9), 10, 500},
    {"southern, across the date line", -33.9, 179.99, 1200},
    {"near the pole (one-ulp oscillation)", 89.912, 0, 100},
    {"within a second of the south pole", -89.9999, -45, 2500},
    {"north pole", 90, 0, 0},
    {"south pole, 10,000 km up", -90, 0, 1e7},
};

// Forward results must agree within 0.1 micrometre on each axis. The reverse starts from the
// reference's own XYZ, so each direction is checked on its own.
TEST(EllipsoidGeometry, GeocentricBothWaysAgainstGeographicLib) {
  for (const Ellipsoid* e : {&kGrs80, &kClarke}) {
    const GeographicLib::Geocentric reference(e->a(), e->f());
    for (const Position& p : kPositions) {
      SCOPED_TRACE(p.label);
      double x, y, z;
      reference.Forward(p.lat, p.lon, p.h, x, y, z);
      const GeocentricPosition g = GeodeticToXYZ(*e, {Rad(p.lat), Rad(p.lon), p.h});
      EXPECT_NEAR(g.x, x, 1e-7);
      EXPECT_NEAR(g.y, y, 1e-7);
      EXPECT_NEAR(g.z, z, 1e-7);

      const GeodeticConversion back = XYZToGeodetic(*e, {x, y, z});
      ASSERT_EQ(back.status, NumericStatus::Ok);
      double lat, lon, h;
      reference.Reverse(x, y, z, lat, lon, h);
      EXPECT_NEAR(ArcSeconds(Deg(back.position.latitude), lat), 0, 1e-7);  // 3 micrometres
      // At a pole every longitude names the same point, so longitude is compared only away from
      // the poles.
      if (std::abs(lat) < 90) {
        EXPECT_NEAR(ArcSeconds(Deg(back.position.longitude), lon), 0, 1e-7);
      }
      EXPECT_NEAR(back.position.height, h, 1e-6);
    }
  }
}

// PROJ's geocentric conversion (+proj=cart) as a second, independent check,
// on ellipsoids defined by their axes and by a flattening.
TEST(EllipsoidGeometry, GeocentricAgreesWithPROJ) {
  struct Shape {
    const char* label;
    Ellipsoid ellipsoid;
    const char* definition;
  };
  const Shape shapes[] = {
      {"Clarke 1866", kClarke, "+proj=cart +a=6378206.4 +b=6356583.8"},
      {"International 1924", Ellipsoid::FromFlattening(6378388, 1 / 297.0),
       "+proj=cart +a=6378388 +rf=297"},
  };
  // One PROJ context serves both shapes. Each shape's operation is destroyed before the next is
  // made, and the context is destroyed last.
  PJ_CONTEXT* context = proj_context_create();
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.label);
    PJ* cart = proj_create(context, shape.definition);
    ASSERT_NE(cart, nullptr);
    for (const Position& p : kPositions) {
      SCOPED_TRACE(p.label);
      const PJ_COORD c =
          proj_trans(cart, PJ_FWD, proj_coord(Rad(p.lon), Rad(p.lat), p.h, 0));
      const GeocentricPosition g = GeodeticToXYZ(shape.ellipsoid, {Rad(p.lat), Rad(p.lon), p.h});
      EXPECT_NEAR(g.x, c.xyz.x, 1e-6);
      EXPECT_NEAR(g.y, c.xyz.y, 1e-6);
      EXPECT_NEAR(g.z, c.xyz.z, 1e-6);
      // The reverse starts from this code's own XYZ, so this is a round trip back to the listed
      // position.
      const GeodeticConversion back = XYZToGeodetic(shape.ellipsoid, g);
      ASSERT_EQ(back.status, NumericStatus::Ok);
      EXPECT_NEAR(back.position.height, p.h, 1e-6);
      EXPECT_NEAR(ArcSeconds(Deg(back.position.latitude), p.lat), 0, 1e-7);
    }
    proj_destroy(cart);
  }
  proj_context_destroy(context);
}

TEST(EllipsoidGeometry, PolarAxisAndCentre) {
  // This point lies on the axis 10 m beyond the south pole. Its latitude must come back as exactly
  // −90 and its height as 10.
  const GeodeticConversion pole = XYZToGeodetic(kGrs80, {0, 0, -6356752.3141 - 10});
  ASSERT_EQ(pole.status, NumericStatus::Ok);
  EXPECT_DOUBLE_EQ(Deg(pole.position.latitude), -90);
  EXPECT_NEAR(pole.position.height, 10, 1e-4);  // b of GRS 80 is 6,356,752.3141 m
  // The centre has no surface normal, so the conversion reports a domain error instead of a
  // position.
  EXPECT_EQ(XYZToGeodetic(kGrs80, {0, 0, 0}).status, NumericStatus::DomainError);
}

// The vector runs from each station to a point 0.01 degree north, 0.02 degree west and 35 m
// higher. XYZToLocal takes only a latitude and a longitude, because it rotates a difference vector
// and needs no ellipsoid.
TEST(EllipsoidGeometry, LocalHorizonAgainstGeographicLib) {
  const Position stations[] = {{"mid-latitude", 40, -105, 1600},
                               {"southern", -33.9, 151.2, 40},
                               {"near the pole", 89.5, 30, 0}};
  for (const Position& s : stations) {
    SCOPED_TRACE(s.label);
    const GeographicLib::LocalCartesian reference(s.lat, s.lon, s.h,
                                                  GeographicLib::Geocentric(kGrs80A, kGrs80F));
    const GeocentricPosition at = GeodeticToXYZ(kGrs80, {Rad(s.lat), Rad(s.lon), s.h});
    const GeocentricPosition to =
        GeodeticToXYZ(kGrs80, {Rad(s.lat + 0.01), Rad(s.lon - 0.02), s.h + 35});
    const GeocentricPosition d{to.x - at.x, to.y - at.y, to.z - at.z};
    double east, north, up;
    reference.Forward(s.lat + 0.01, s.lon - 0.02, s.h + 35, east, north, up);
    const LocalVector local = XYZToLocal(Rad(s.lat), Rad(s.lon), d);
    EXPECT_NEAR(local.north, north, 1e-6);
    EXPECT_NEAR(local.east, east, 1e-6);
    EXPECT_NEAR(local.up, up, 1e-6);
    // The inverse rotation must return the same difference vector.
    const GeocentricPosition again = LocalToXYZ(Rad(s.lat), Rad(s.lon), local);
    EXPECT_NEAR(again.x, d.x, 1e-6);
    EXPECT_NEAR(again.y, d.y, 1e-6);
    EXPECT_NEAR(again.z, d.z, 1e-6);
  }
}

struct Line {
  const char* label;
  double lat1, lon1, lat2, lon2;  // degrees
  double tolerance;               // metres
  double azimuthTolerance = 1e-4; // seconds of arc (1e-4" is 3 mm at 6,000 km)
};

// The agreement measured with GeographicLib is far inside these tolerances
// (see the help page of the inverse): 0.1 mm is the formulas' own claim.
const Line kLines[] = {
    {"short, 1 km", 40, -105, 40.009, -105, 1e-4},
    {"40N 105W to 41N 100W", 40, -105, 41, -100, 1e-4},
    {"across the date line", 10, 179.5, 10, -179.5, 1e-4},
    {"meridional, 1000 km", -5, 30, 4, 30, 1e-4},
    {"equatorial, 2000 km", 0, 10, 0, 27.9, 1e-4},
    {"southern, 3000 km", -30, 115, -20, 140, 1e-4},
    {"across the equator, 5000 km", 30, -20, -10, 5, 1e-4},
    {"intercontinental, 10,000 km", 51.5, -0.1, -33.9, 151.2, 1e-3},
    {"half the world, meridional, to the pole", -40, 20, 90, 0, 1e-3},
    {"long, not antipodal", 0, 0, 0.5, 179.0, 1e-3, 3e-4},
};

// Azimuths compare through ArcSeconds. So 359.99 and 0.01 degrees differ by −0.02 degree, not by
// 359.98.
TEST(EllipsoidGeometry, InverseAgainstGeographicLib) {
  const GeographicLib::Geodesic reference(kGrs80A, kGrs80F);
  for (const Line& l : kLines) {
    SCOPED_TRACE(l.label);
    double s12, azi1, azi2;
    reference.Inverse(l.lat1, l.lon1, l.lat2, l.lon2, s12, azi1, azi2);
    const GeodesicLine line =
        GeodeticInverse(kGrs80, Rad(l.lat1), Rad(l.lon1), Rad(l.lat2), Rad(l.lon2));
    ASSERT_EQ(line.status, NumericStatus::Ok);
    // Lines of 10,000 km or more get 1 mm of tolerance, the rest 0.1 mm.
    EXPECT_NEAR(line.distance, s12, l.tolerance);
    // GeographicLib's azi2 is the direction of travel at the far end; the back
    // azimuth points the other way.
    if (l.lat2 != 90) {
      // This check is skipped for the line that ends at the north pole, where an azimuth depends
      // on which meridian is taken.
      EXPECT_NEAR(ArcSeconds(Deg(line.forwardAzimuth), azi1), 0, l.azimuthTolerance);
      EXPECT_NEAR(ArcSeconds(Deg(line.backAzimuth), azi2 + 180), 0, l.azimuthTolerance);
    }
    // The forward azimuth must lie in [0, 2π).
    EXPECT_GE(line.forwardAzimuth, 0);
    EXPECT_LT(line.forwardAzimuth, 2 * M_PI);
  }
}

// Coincident ends give a zero line, not a failure: distance 0, forward azimuth 0 and back azimuth
// 180 degrees.
TEST(EllipsoidGeometry, InverseOfCoincidentPositionsIsAZeroLine) {
  const GeodesicLine line = GeodeticInverse(kGrs80, Rad(45), Rad(-75), Rad(45), Rad(-75));
  ASSERT_EQ(line.status, NumericStatus::Ok);
  EXPECT_EQ(line.distance, 0);
  EXPECT_EQ(line.forwardAzimuth, 0);
  EXPECT_DOUBLE_EQ(Deg(line.backAzimuth), 180);
}

TEST(EllipsoidGeometry, NearlyAntipodalInverseEndsWithAResultOrFailure) {
  // GeodSolve -i -e 6378137 1/298.257222101: 19980861.909, 19944127.421, 20003008.421 m.
  const Line kAntipodal[] = {{"0,0 to 0,179.5", 0, 0, 0, 179.5, 1e-3},
                             {"0,0 to 0.5,179.7", 0, 0, 0.5, 179.7, 1e-3},
                             {"0,0 to 0,179.9", 0, 0, 0, 179.9, 1e-3},
                             {"exactly antipodal", 20, 10, -20, -170, 1e-3}};
  const GeographicLib::Geodesic reference(kGrs80A, kGrs80F);
  for (const Line& l : kAntipodal) {
    SCOPED_TRACE(l.label);
    const GeodesicLine line =
        GeodeticInverse(kGrs80, Rad(l.lat1), Rad(l.lon1), Rad(l.lat2), Rad(l.lon2));
    // Near the antipode the inverse either gives a distance within 1 mm of the reference or
    // reports NotConverged. No other status passes.
    if (line.status == NumericStatus::Ok) {
      double s12;
      reference.Inverse(l.lat1, l.lon1, l.lat2, l.lon2, s12);
      EXPECT_NEAR(line.distance, s12, l.tolerance);
    } else {
      EXPECT_EQ(line.status, NumericStatus::NotConverged);
    }
  }
}

struct DirectCase {
  const char* label;
  double lat1, lon1, azimuth, distance;  // degrees, metres
};

TEST(EllipsoidGeometry, DirectAgainstGeographicLib) {
  // The cases are zero distance, date-line crossings both ways, a run over the north pole, and
  // long lines heading south, southwest and east.
  const DirectCase cases[] = {
      {"zero distance", 33, -117, 45, 0},
      {"across the date line eastward", 10, 179.5, 90, 200000},
      {"across the date line westward", -20, -179.9, 270, 50000},
      {"due north over the pole", 89.5, 0, 0, 200000},
      {"due south", 10, 20, 180, 1000000},
      {"southwest, 5000 km", 50, 10, 225, 5000000},
      {"along the equator", 0, 0, 90, 3000000},
  };
  const GeographicLib::Geodesic reference(kGrs80A, kGrs80F);
  for (const DirectCase& c : cases) {
    SCOPED_TRACE(c.label);
    double lat2, lon2, azi2;
    reference.Direct(c.lat1, c.lon1, c.azimuth, c.distance, lat2, lon2, azi2);
    const GeodesicEnd end =
        GeodeticDirect(kGrs80, Rad(c.lat1), Rad(c.lon1), Rad(c.azimuth), c.distance);
    ASSERT_EQ(end.status, NumericStatus::Ok);
    EXPECT_NEAR(ArcSeconds(Deg(end.latitude), lat2), 0, 1e-5);  // 0.3 mm
    // A longitude error shrinks on the ground by cos(lat2) as the meridians converge. It is scaled
    // by that factor before being compared against the same tolerance as latitude.
    EXPECT_NEAR(ArcSeconds(Deg(end.longitude), lon2) * std::cos(Rad(lat2)), 0, 1e-5);
    // Longitudes come back reduced to (−π, π].
    EXPECT_GT(end.longitude, -M_PI);
    EXPECT_LE(end.longitude, M_PI);
    // The back azimuth is checked only for a line of some length that ends away from the poles.
    if (c.distance > 0 && std::abs(lat2) < 89.9) {
      EXPECT_NEAR(ArcSeconds(Deg(end.backAzimuth), azi2 + 180), 0, 1e-4);
    }
  }
}

TEST(EllipsoidGeometry, DirectLongitudeIsReducedPastTheDateLine) {
  // GeodSolve -e 6378137 1/298.257222101 <<< "10 179.5 90 200000": lon2 -178.675856231.
  const GeodesicEnd end = GeodeticDirect(kGrs80, Rad(10), Rad(179.5), Rad(90), 200000);
  // The line starts at 179.5 and runs about 1.82 degrees east, which would reach 181.32. Reduced
  // past 180, that becomes −178.68.
  EXPECT_NEAR(Deg(end.longitude), -178.675856231, 1e-9);
}

TEST(EllipsoidGeometry, MarkToEllipsoidIsTheChordOnTheNormalSectionSphere) {
  // Level chord at the ellipsoid (h = 0): the arc exceeds the chord by s^3 / (24 R^2).
  const double radiusAt45 = 6372732.412;  // Ra of GRS 80 at 45 degrees, azimuth 30 degrees
  const double chord = 50000;
  // Worked: 50,000³ / (24 × 6,372,732.412²) is about 0.128 m, the amount by which the arc exceeds
  // the chord.
  const double arc = MarkToEllipsoid(kGrs80, chord, 0, 0, Rad(30), Rad(45));
  EXPECT_NEAR(arc - chord, std::pow(chord, 3) / (24 * radiusAt45 * radiusAt45), 1e-6);
  // A 10 m mark whose ends differ by 20 m in height cannot be laid along the ellipsoid, so the
  // result is NaN.
  EXPECT_TRUE(std::isnan(MarkToEllipsoid(kGrs80, 10, 0, 20, 0, 0)));
}

}  // namespace
}  // namespace trv
