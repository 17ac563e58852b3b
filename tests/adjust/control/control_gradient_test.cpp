// The analytic gradients of every 3D observation kind against central
// differences of the observation's own computed value: each station's three
// parameters stepped both ways by ApplyStationCorrection (the step the
// adjustment takes), the set's orientation likewise. In the geodetic frame
// (WGS 84) and the local frame (about the sphere), on a steep sight (2.2 km
// up over 1.5 km) and a flat one, with instrument and target heights and
// deflections of the vertical at every station, so that every turn of a
// horizon and of a normal with the stations' positions is exercised.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "adjust/control/control_geometry.h"
#include "adjust/control/control_observations.h"
#include "core/ellipsoid/ellipsoid_table.h"

namespace trv {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Layout {
  const char* name;
  // Offsets of the target and the backsight from the instrument station:
  // east, north, up in metres.
  Vec3 target, back;
};

ControlNetwork Network(bool geodetic, const Layout& layout) {
  ControlNetwork net;
  if (geodetic) {
    net.frame.kind = ControlFrameKind::Geodetic;
    net.frame.ellipsoid = BuiltInEllipsoid(kDatumWgs84).ellipsoid;
  } else {
    net.frame.kind = ControlFrameKind::Local;
    net.frame.sphereRadius = kControlEarthRadius;
  }
  const double lat = 47.3 * kPi / 180, lon = 8.6 * kPi / 180, r = 6.37e6;
  const Vec3 at{1200, -800, 450};
  for (const Vec3& offset : {Vec3{}, layout.target, layout.back}) {
    ControlStation s;
    const Vec3 p = Plus(at, offset);
    if (geodetic) {
      s.latitude = lat + p[1] / r;
      s.longitude = lon + p[0] / (r * std::cos(lat));
    } else {
      s.x = p[0];
      s.y = p[1];
    }
    s.height = p[2];
    net.stations.push_back(s);
  }
  // Deflections of a few seconds, different at each station.
  const double second = kPi / 648000;
  net.stations[0].xi = 4.1 * second, net.stations[0].eta = -7.3 * second;
  net.stations[1].xi = -2.5 * second, net.stations[1].eta = 3.8 * second;
  net.stations[2].xi = 6.2 * second, net.stations[2].eta = 1.9 * second;
  net.stations[1].undulation = 48.7;
  net.stations[0].undulation = 48.2;
  net.refraction = 0.13;
  return net;
}

ControlObservation Observation(ControlKind kind) {
  ControlObservation o;
  o.kind = kind;
  o.from = 0;
  o.to = kind == ControlKind::Coordinates ? 0 : 1;
  o.back = kind == ControlKind::Angle ? 2 : -1;
  o.set = kind == ControlKind::Direction ? 0 : -1;
  if (kind != ControlKind::Angle && kind != ControlKind::Coordinates &&
      kind != ControlKind::HeightDifference) {
    o.instrumentHeight = 1.62;
    o.targetHeight = 1.35;
  }
  return o;
}

// The computed values of an observation at the network's present positions.
ControlLinearised Evaluate(const ControlNetwork& net, const std::vector<double>& orientations,
                           const ControlObservation& o) {
  std::vector<StationGeometry> geometry;
  for (const ControlStation& s : net.stations) geometry.push_back(GeometryOf(net.frame, s));
  return Linearise({net, geometry, orientations, kControlEarthRadius}, o);
}

double Difference(double plus, double minus, bool angular) {
  const double d = plus - minus;
  return angular ? std::remainder(d, 2 * kPi) : d;
}

TEST(ControlGradients, AgreeWithCentralDifferences) {
  const ControlKind kinds[] = {ControlKind::Direction,     ControlKind::SlopeDistance,
                               ControlKind::Zenith,        ControlKind::HorizontalDistance,
                               ControlKind::Angle,         ControlKind::Azimuth,
                               ControlKind::HeightDifference, ControlKind::Gnss,
                               ControlKind::LocalVector,   ControlKind::Coordinates};
  const Layout layouts[] = {{"steep", {900, 1200, 2200}, {-700, 300, -150}},
                            {"flat", {650, -480, 3}, {-300, -900, 1}}};
  const std::vector<double> orientations{0.37};
  const double step = 0.01;  // metres; radians for the orientation
  for (const bool geodetic : {true, false}) {
    for (const Layout& layout : layouts) {
      const ControlNetwork net = Network(geodetic, layout);
      for (const ControlKind kind : kinds) {
        const ControlObservation o = Observation(kind);
        SCOPED_TRACE(std::string(geodetic ? "geodetic " : "local ") + layout.name + " kind " +
                     std::to_string(static_cast<int>(kind)));
        const ControlLinearised analytic = Evaluate(net, orientations, o);
        ASSERT_EQ(analytic.count, ComponentCount(kind));
        for (int k = 0; k < analytic.count; ++k) {
          const ControlComponent& c = analytic.components[k];
          // Tolerance: a millionth of the largest coefficient; rounding of the
          // geocentric positions (1e-9 m) over the step stays far below it.
          double largest = std::fabs(c.orientation);
          for (const ControlTerm& t : c.terms)
            for (double g : t.gradient) largest = std::fmax(largest, std::fabs(g));
          const double tolerance = 1e-6 * largest + 1e-12;
          for (int s = 0; s < 3; ++s) {
            for (int axis = 0; axis < 3; ++axis) {
              double expected = 0;
              for (const ControlTerm& t : c.terms)
                if (t.station == s) expected += t.gradient[axis];
              Vec3 dq{};
              dq[axis] = step;
              ControlNetwork plus = net, minus = net;
              ApplyStationCorrection(plus.frame, plus.stations[s], dq);
              ApplyStationCorrection(minus.frame, minus.stations[s], Times(-1, dq));
              const double numeric =
                  Difference(Evaluate(plus, orientations, o).components[k].computed,
                             Evaluate(minus, orientations, o).components[k].computed,
                             analytic.angular) /
                  (2 * step);
              EXPECT_NEAR(expected, numeric, tolerance) << "component " << k << " station " << s
                                                        << " axis " << axis;
            }
          }
          const double numeric =
              Difference(Evaluate(net, {orientations[0] + step}, o).components[k].computed,
                         Evaluate(net, {orientations[0] - step}, o).components[k].computed,
                         analytic.angular) /
              (2 * step);
          EXPECT_NEAR(c.orientation, numeric, tolerance) << "orientation, component " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace trv
