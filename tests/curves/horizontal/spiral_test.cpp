// Equal transition spirals: the series against the exact clothoid, and a
// spiralled curve's notes and points against
// tests/data/curves/independent_spiral_curve.py (numerical integration of the
// clothoid, the points placed by plain plane geometry).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "curves/horizontal/horizontal_curve_run.h"
#include "curves/horizontal/spiral.h"
#include "tests/curves/horizontal/crd_points.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

TEST(Spiral, SeriesMatchesTheClothoid) {
  const SpiralElements s = ComputeSpiral(1000, 200, 30 * std::numbers::pi / 180);
  EXPECT_DOUBLE_EQ(s.thetaS, 0.1);
  EXPECT_NEAR(s.xs, 199.800093, 1e-6);
  EXPECT_NEAR(s.ys, 6.661906, 1e-6);
  EXPECT_NEAR(s.p, 1.666072, 1e-6);
  EXPECT_NEAR(s.k, 99.966676, 1e-6);
  EXPECT_NEAR(s.longTangent, 133.4032, 1e-4);
  EXPECT_NEAR(s.shortTangent, 66.7302, 1e-4);
  EXPECT_NEAR(s.longChord, 199.9111, 1e-4);
  EXPECT_NEAR(s.Ts, 368.3623, 1e-4);
}

FieldTexts SpiralledCurve(const char* length, const char* interval = "100") {
  FieldTexts t;
  for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ID", "30"}, {"R", "1000"}, {"STATION", "50+00.00"}, {"INTERVAL", interval},
           {"SPIRAL", "1"}, {"SPIRALLENGTH", length}, {"COORDINATES", "1"}, {"X", "5000.00"},
           {"Y", "5000.00"}, {"CRD", "1"}})
    t.set(name, text);
  FillHorizontalCurveDefaults(t);
  return t;
}

TEST(SpiralCurve, ElementsStationsAndDeflections) {
  test::ScriptedHost host;
  const auto reading = ReadHorizontalCurve(SpiralledCurve("200"), host);
  ASSERT_TRUE(reading.job) << (host.messages.empty() ? "" : host.messages.back());
  const std::string report = ComposeHorizontalCurve(*reading.job).report;
  for (const char* line : {
           "                                Spiral Angle: 5\xB0" "43'46\"\r\n",
           "                                Spiral Throw: 1.67\r\n",
           "                         Spiral Long Tangent: 133.40\r\n",
           "                        Spiral Short Tangent: 66.73\r\n",
           "                               Spiral Length: 200.00\r\n",
           "                    Spiral Long Chord Length: 199.91\r\n",
           "                     Intersection Angle = 30\xB0" "00'00\" (Back to Forward Tangent)\r\n",
           "      Circular Curve Intersection Angle = 18\xB0" "32'27\"\r\n",
           "                  Circular Curve Length = 323.60\r\n",
           "               Tangent Distance (TS-PI) = 368.36\r\n",
           "                          53+55.24 Back = 53+68.36 Ahead \r\n",
           // Entrance spiral, total deflections from the back tangent at the TS.
           "       48+00.00 |      99.99 |          1\xB0" "21'12\" |   5,003.98 |   4,799.92 |\r\n",
           "       47+00.00 |      68.36 |          0\xB0" "13'23\" |   5,000.27 |   4,700.00 |\r\n"})
    EXPECT_NE(report.find(line), std::string::npos) << line;
}

TEST(SpiralCurve, EveryListedPointLiesWhereTheGeometryPutsIt) {
  test::ScriptedHost host;
  const auto reading = ReadHorizontalCurve(SpiralledCurve("200"), host);
  ASSERT_TRUE(reading.job);
  const std::string crd = ComposeHorizontalCurve(*reading.job).coordinateFile;
  const std::vector<test::CrdPoint> expected = {
                  {"PC", 5000.0, 4631.6377},          // the TS takes the PC's record
                  {"S46+31.64", 5000.0, 4631.6377},   // TS
                  {"S48+31.64", 5006.6619, 4831.4378},  // SC: curve and entrance spiral
                  {"S51+55.24", 5090.0505, 5142.6482},  // CS: curve and exit spiral
                  {"S53+55.24", 5184.1811, 5319.0111},  // ST
                  {"S48+00.00", 5003.9756, 4799.9155}};
  test::ExpectCrdPoints(crd, expected);
}

// An interval of 400 ft is longer than the circular arc (323.60 ft) but not
// than the curve: full stations stay multiples of 400 along the alignment,
// 48+00 on the entrance spiral, 52+00 on the exit spiral and none on the arc,
// whose CS is then staked straight from the SC (deflection Ic/2, chord LC).
TEST(SpiralCurve, AnIntervalLongerThanTheArcKeepsItsFullStations) {
  test::ScriptedHost host;
  const auto reading = ReadHorizontalCurve(SpiralledCurve("200", "400"), host);
  ASSERT_TRUE(reading.job) << (host.messages.empty() ? "" : host.messages.back());
  EXPECT_DOUBLE_EQ(reading.job->interval, 400);
  const HorizontalCurveTexts texts = ComposeHorizontalCurve(*reading.job);
  const std::string staking =
      "       51+55.24 |     322.19 |          9\xB0" "16'14\" |          9\xB0" "16'14\" |\r\n"
      "       48+31.64\r\n"
      "========================================================================\r\n";
  EXPECT_NE(texts.report.find(staking), std::string::npos) << texts.report;
  test::ExpectCrdPoints(texts.coordinateFile, {{"S48+00.00", 5003.9756, 4799.9155},
                                               {"S52+00.00", 5109.2902, 5183.0628}});
  EXPECT_EQ(texts.coordinateFile.find("S48+54"), std::string::npos) << texts.coordinateFile;
}

TEST(SpiralCurve, SpiralsTheCurveCannotHoldAreRefused) {
  const struct {
    const char* length;
    const char* message;
  } cases[] = {{"300", "Circular curve too small for spirals."},
               {"0", "Please re-enter length of spiral."},
               {"x", "Please re-enter length of spiral."}};
  for (const auto& c : cases) {
    test::ScriptedHost host;
    const auto reading = ReadHorizontalCurve(SpiralledCurve(c.length), host);
    EXPECT_FALSE(reading.job) << c.length;
    EXPECT_EQ(reading.failedField, "SPIRALLENGTH") << c.length;
    ASSERT_FALSE(host.messages.empty()) << c.length;
    EXPECT_EQ(host.messages.back(), c.message) << c.length;
  }
}

}  // namespace
}  // namespace trv
