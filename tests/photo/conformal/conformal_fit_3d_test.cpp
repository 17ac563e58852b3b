// The three-dimensional conformal fit: the worked case against the
// independent numpy script (tests/data/photo/independent_conformal.py, its
// output in independent_conformal.txt), the recovery of known
// transformations with large rotations and exact data, and the start from two
// horizontal points when too few points carry X, Y and Z.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/io/text_file.h"
#include "photo/conformal/conformal_3d_data.h"
#include "photo/conformal/conformal_fit_3d.h"
#include "tests/photo/conformal/recovery_table.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

constexpr double kSecond = std::numbers::pi / 180 / 3600;

Conformal3DData Read3D(const std::string& name) {
  const TextFile file = ReadTextFile(std::string(TRIVANTA_TEST_DATA "/") + name);
  EXPECT_TRUE(file.ok()) << name;
  test::ScriptedHost host;
  const auto data = ReadConformal3D(file.lines, host);
  EXPECT_TRUE(data.has_value()) << name;
  EXPECT_TRUE(host.messages.empty()) << name;
  return data.value_or(Conformal3DData{});
}

// Angle difference reduced into (-pi, pi].
double AngleGap(double a, double b) { return std::remainder(a - b, 2 * std::numbers::pi); }

TEST(ConformalFit3D, Strip3AgreesWithTheIndependentScript) {
  const Conformal3DData data = Read3D("strip3.dat");
  const Conformal3DFit fit = FitConformal3D(data.points, {true, false});
  ASSERT_TRUE(fit.ok());
  EXPECT_TRUE(fit.approximationsOk);
  EXPECT_EQ(fit.end, Conformal3DEnd::Converged);
  EXPECT_EQ(fit.redundancy, 5);
  const Conformal3DParameters& p = fit.parameters;
  EXPECT_NEAR(p.scale, 16.10051747, 1e-7);
  EXPECT_NEAR(AngleGap(p.angles.omega, 0.0436493236), 0, 1e-8);
  EXPECT_NEAR(AngleGap(p.angles.phi, -0.0210239938), 0, 1e-8);
  EXPECT_NEAR(AngleGap(p.angles.kappa, -3.0142979547), 0, 1e-8);
  EXPECT_NEAR(p.tx, 27004.88471, 2e-4);
  EXPECT_NEAR(p.ty, 18499.15217, 2e-4);
  EXPECT_NEAR(p.tz, -29999.41136, 2e-4);
  EXPECT_NEAR(fit.s0, 0.03321, 1e-5);
  EXPECT_NEAR(fit.sigma[6], 0.00046846, 1e-7);
  EXPECT_NEAR(fit.sigma[0] / kSecond, 7.741, 0.01);
  EXPECT_NEAR(fit.sigma[1] / kSecond, 9.505, 0.01);
  EXPECT_NEAR(fit.sigma[2] / kSecond, 6.012, 0.01);
  EXPECT_NEAR(fit.sigma[3], 1.59477, 1e-4);
  EXPECT_NEAR(fit.sigma[4], 1.35937, 1e-4);
  EXPECT_NEAR(fit.sigma[5], 1.33431, 1e-4);
  const Transformed3D e = TransformConformal3D(fit, 1113.457, 845.834, 1970.590);
  EXPECT_NEAR(e.X, 10288.1262, 1e-4);
  EXPECT_NEAR(e.Y, 1360.7110, 1e-4);
  EXPECT_NEAR(e.Z, 664.9791, 1e-4);
}

TEST(ConformalFit3D, RecoversKnownTransformationsWithinTheirStandardDeviations) {
  const auto cases = test::ReadRecoveryTable(TRIVANTA_TEST_DATA "/recovery_3d.tsv");
  ASSERT_EQ(cases.size(), 6u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Conformal3DFit fit = FitConformal3D(Read3D(c.file).points, {true, false});
    ASSERT_TRUE(fit.ok());
    EXPECT_EQ(fit.end, Conformal3DEnd::Converged);
    const Conformal3DParameters& p = fit.parameters;
    // Exact data: S0 = 0, so allow the rounding of the 6-decimal file values.
    auto near = [&](double estimate, double truth, double sigma, double rounding, const char* what) {
      EXPECT_NEAR(estimate, truth, 4 * sigma + rounding) << what;
    };
    near(p.scale, c.truth[0], fit.sigma[6], 1e-7, "scale");
    // The same rotation may be written with other angles (phi beyond 90
    // degrees): compare the matrices' effect through the angles' images.
    const RotationMatrix3 m = RotationFromAngles(p.angles);
    const RotationMatrix3 t = RotationFromAngles({c.truth[1], c.truth[2], c.truth[3]});
    double worst = 0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) worst = std::max(worst, std::fabs(m[i][j] - t[i][j]));
    EXPECT_LT(worst, 4 * std::max({fit.sigma[0], fit.sigma[1], fit.sigma[2]}) + 1e-7);
    if (std::fabs(c.truth[2]) < std::numbers::pi / 2) {
      near(AngleGap(p.angles.omega, c.truth[1]), 0, fit.sigma[0], 1e-7, "omega");
      near(AngleGap(p.angles.phi, c.truth[2]), 0, fit.sigma[1], 1e-7, "phi");
      near(AngleGap(p.angles.kappa, c.truth[3]), 0, fit.sigma[2], 1e-7, "kappa");
    }
    near(p.tx, c.truth[4], fit.sigma[3], 1e-4, "Tx");
    near(p.ty, c.truth[5], fit.sigma[4], 1e-4, "Ty");
    near(p.tz, c.truth[6], fit.sigma[5], 1e-4, "Tz");
  }
}

// Points carried through a known transformation, exactly.
std::vector<Conformal3DPoint> Carried(const Conformal3DParameters& truth,
                                      const std::vector<std::array<double, 3>>& xyz) {
  Conformal3DFit known;
  known.parameters = truth;
  std::vector<Conformal3DPoint> points;
  for (const auto& m : xyz) {
    const Transformed3D t = TransformConformal3D(known, m[0], m[1], m[2]);
    Conformal3DPoint p;
    p.x = m[0];
    p.y = m[1];
    p.z = m[2];
    p.X = t.X;
    p.Y = t.Y;
    p.Z = t.Z;
    points.push_back(p);
  }
  return points;
}

TEST(ConformalFit3D, TwoHorizontalAndThreeVerticalPointsFitExactly) {
  // Two full control points and one with Z only: no three full points, so
  // the start comes from the horizontal pair and its Newton refinement.
  Conformal3DParameters truth;
  truth.angles = {0.03, -0.02, 2.5};
  truth.scale = 4;
  truth.tx = 500;
  truth.ty = -200;
  truth.tz = 80;
  auto points = Carried(truth, {{10, 20, 5}, {90, 30, -3}, {40, 85, 12}, {55, 50, 7}});
  points[0].horizontal = points[0].vertical = true;
  points[1].horizontal = points[1].vertical = true;
  points[2].vertical = true;
  const Conformal3DFit fit = FitConformal3D(points, {true, true});
  ASSERT_TRUE(fit.ok());
  EXPECT_TRUE(fit.approximationsOk);
  EXPECT_EQ(fit.redundancy, 0);
  EXPECT_EQ(fit.s0, 0);
  EXPECT_FALSE(fit.statistics);  // no redundancy, no standard deviations
  EXPECT_TRUE(fit.inverted);
  EXPECT_FALSE(fit.trace.empty());
  EXPECT_NEAR(fit.parameters.scale, 4, 1e-9);
  EXPECT_NEAR(AngleGap(fit.parameters.angles.kappa, 2.5), 0, 1e-9);
  const Transformed3D t = TransformConformal3D(fit, 55, 50, 7);
  EXPECT_NEAR(t.X, points[3].X, 1e-6);
  EXPECT_NEAR(t.Y, points[3].Y, 1e-6);
  EXPECT_NEAR(t.Z, points[3].Z, 1e-6);
}

TEST(ConformalFit3D, LargeTiltsAreFoundWithoutThreeFullControlPoints) {
  // Two full control points and two with Z only (r = 1): the start from
  // omega = phi = 0 cannot reach these tilts, the quarter-turn starts do.
  struct Case {
    const char* name;
    RotationAngles angles;
  };
  const Case cases[] = {{"omega 80, phi -60, kappa 170", {1.396, -1.047, 2.967}},
                        {"omega -170, phi 20, kappa 90", {-2.967, 0.349, 1.571}},
                        {"omega 10, phi 85, kappa -100", {0.175, 1.484, -1.745}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Conformal3DParameters truth;
    truth.angles = c.angles;
    truth.scale = 0.5;
    truth.tx = 100;
    truth.ty = 200;
    truth.tz = 300;
    auto points = Carried(truth, {{10, 20, 5}, {90, 30, -3}, {40, 85, 12}, {-30, 60, 40}});
    points[0].horizontal = points[0].vertical = true;
    points[1].horizontal = points[1].vertical = true;
    points[2].vertical = true;
    points[3].vertical = true;
    const Conformal3DFit fit = FitConformal3D(points, {true, false});
    ASSERT_TRUE(fit.ok());
    EXPECT_TRUE(fit.approximationsOk);
    EXPECT_EQ(fit.end, Conformal3DEnd::Converged);
    EXPECT_NEAR(fit.parameters.scale, 0.5, 1e-9);
    const RotationMatrix3 m = RotationFromAngles(fit.parameters.angles);
    const RotationMatrix3 t = RotationFromAngles(c.angles);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], t[i][j], 1e-9);
  }
}

TEST(ConformalFit3D, TooLittleOrDegenerateControlIsAStatus) {
  Conformal3DParameters truth;
  auto points = Carried(truth, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  for (auto& p : points) p.horizontal = p.vertical = true;
  // Four points on one line leave the rotation about it free.
  EXPECT_NE(FitConformal3D(points, {}).status, NumericStatus::Ok);
  points[3].vertical = false;
  points[2].vertical = false;
  EXPECT_EQ(FitConformal3D(points, {}).status, NumericStatus::WrongSize);
}

TEST(ConformalFit3D, RotationAnglesRoundTripAtEveryQuadrant) {
  for (double omega : {-3.0, -1.5, 0.0, 1.2, 3.1})
    for (double phi : {-1.5, -0.4, 0.0, 0.7, 1.5})
      for (double kappa : {-3.1, -1.6, 0.0, 1.6, 3.1}) {
        SCOPED_TRACE(std::to_string(omega) + " " + std::to_string(phi) + " " +
                     std::to_string(kappa));
        const RotationMatrix3 m = RotationFromAngles({omega, phi, kappa});
        const RotationMatrix3 back = RotationFromAngles(AnglesFromRotation(m));
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) EXPECT_NEAR(back[i][j], m[i][j], 1e-12);
      }
}

}  // namespace
}  // namespace trv
