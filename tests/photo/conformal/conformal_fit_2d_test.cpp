// The two-dimensional conformal fit: the worked case against the independent
// numpy script (tests/data/photo/independent_conformal.py, its output in
// independent_conformal.txt), the recovery of known transformations, and the
// cases that must not divide by zero.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/io/text_file.h"
#include "photo/conformal/conformal_2d_data.h"
#include "photo/conformal/conformal_fit_2d.h"
#include "tests/photo/conformal/recovery_table.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

Conformal2DControlData ReadControl(const std::string& name) {
  const TextFile file = ReadTextFile(std::string(TRIVANTA_TEST_DATA "/") + name);
  EXPECT_TRUE(file.ok()) << name;
  test::ScriptedHost host;
  const auto data = ReadConformal2DData(file.lines, host);
  EXPECT_TRUE(data.has_value()) << name;
  EXPECT_TRUE(host.messages.empty()) << name;
  return data.value_or(Conformal2DData{});
}

TEST(ConformalFit2D, MapSheetAgreesWithTheIndependentScript) {
  const Conformal2DControlData data = ReadControl("map_sheet.dat");
  const ConformalFit2D fit = FitConformal2D(data.control);
  ASSERT_TRUE(fit.ok());
  EXPECT_EQ(fit.redundancy, 4);
  EXPECT_NEAR(fit.a, 0.9996653987, 1e-10);
  EXPECT_NEAR(fit.b, 0.0156983437, 1e-10);
  EXPECT_NEAR(fit.tx, 989.662680, 1e-6);
  EXPECT_NEAR(fit.ty, 1985.975723, 1e-6);
  EXPECT_NEAR(fit.sigma[0], 0.0000360948, 1e-10);
  EXPECT_NEAR(fit.sigma[1], 0.0000360948, 1e-10);
  EXPECT_NEAR(fit.sigma[2], 0.009481, 1e-6);
  EXPECT_NEAR(fit.sigma[3], 0.009481, 1e-6);
  EXPECT_NEAR(fit.s0, 0.012767, 1e-6);
  EXPECT_NEAR(fit.scale(), 0.99978865, 1e-8);
  EXPECT_NEAR(fit.rotation() * 180 / std::numbers::pi, 0.89967595, 1e-8);
  EXPECT_NEAR(fit.vX[0], -0.00647, 1e-5);
  EXPECT_NEAR(fit.vY[1], 0.01592, 1e-5);
  // Far from the source origin the parameters are strongly correlated: the
  // full covariance gives 0.00664; their variances alone would give 0.0108.
  const Transformed2D p1 = TransformConformal2D(fit, 100.113, 103.415);
  EXPECT_NEAR(p1.X, 1088.11874, 1e-5);
  EXPECT_NEAR(p1.Y, 2090.92773, 1e-5);
  EXPECT_NEAR(p1.sigmaX, 0.00664, 1e-5);
  EXPECT_NEAR(p1.sigmaY, 0.00664, 1e-5);
  const Transformed2D p2 = TransformConformal2D(fit, 200.904, 211.627);
  EXPECT_NEAR(p2.X, 1187.17726, 1e-5);
  EXPECT_NEAR(p2.Y, 2200.68577, 1e-5);
  EXPECT_NEAR(p2.sigmaX, 0.00729, 1e-5);
}

TEST(ConformalFit2D, RecoversKnownTransformationsWithinTheirStandardDeviations) {
  const auto cases = test::ReadRecoveryTable(TRIVANTA_TEST_DATA "/recovery_2d.tsv");
  ASSERT_EQ(cases.size(), 5u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const ConformalFit2D fit = FitConformal2D(ReadControl(c.file).control);
    ASSERT_TRUE(fit.ok());
    const double estimate[4] = {fit.a, fit.b, fit.tx, fit.ty};
    for (int i = 0; i < 4; ++i) {
      // Four standard deviations, or rounding of the 6-decimal file values
      // for exact data (S0 = 0 gives standard deviations of 0).
      EXPECT_NEAR(estimate[i], c.truth[i], 4 * fit.sigma[i] + 1e-5) << "parameter " << i;
      EXPECT_TRUE(std::isfinite(fit.sigma[i]));
    }
    EXPECT_TRUE(std::isfinite(fit.rotation()) && std::isfinite(fit.scale()));
  }
}

TEST(ConformalFit2D, ExactAndUnrotatedDataGiveZerosNotNaN) {
  // Two points related by a pure shift and scale 2: b = 0, no redundancy.
  const ConformalControl2D pair[] = {{100, 200, 5100, 7200}, {200, 200, 5300, 7200}};
  const ConformalFit2D fit = FitConformal2D(pair);
  ASSERT_TRUE(fit.ok());
  EXPECT_EQ(fit.redundancy, 0);
  EXPECT_NEAR(fit.b, 0, 1e-12);  // rounding only
  EXPECT_NEAR(fit.scale(), 2, 1e-12);
  EXPECT_TRUE(fit.rotation() < 1e-12 || fit.rotation() > 2 * std::numbers::pi - 1e-12);
  EXPECT_EQ(fit.s0, 0);
  const Transformed2D t = TransformConformal2D(fit, 150, 250);
  EXPECT_NEAR(t.X, 5200, 1e-9);
  EXPECT_NEAR(t.Y, 7300, 1e-9);
  EXPECT_EQ(t.sigmaX, 0);
  EXPECT_EQ(t.sigmaY, 0);
}

TEST(ConformalFit2D, ControlThatCannotFixTheParametersIsAStatus) {
  struct Case {
    const char* name;
    std::vector<ConformalControl2D> control;
    NumericStatus status;
  };
  const Case cases[] = {
      {"one point", {{1, 2, 3, 4}}, NumericStatus::WrongSize},
      {"no point", {}, NumericStatus::WrongSize},
      {"one place twice", {{1, 2, 3, 4}, {1, 2, 3, 4}}, NumericStatus::Singular},
      {"zero weight", {{0, 0, 0, 0, 0, 1}, {1, 0, 1, 0}}, NumericStatus::DomainError},
      {"NaN", {{NAN, 0, 0, 0}, {1, 0, 1, 0}}, NumericStatus::NotFinite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitConformal2D(c.control).status, c.status);
  }
}

}  // namespace
}  // namespace trv
