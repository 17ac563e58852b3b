// Angle-distance intersection. Expected points from a separate python3
// ray-circle intersection (the quadratic in the distance along the ray).

#include <gtest/gtest.h>

#include "cogo/angle_distance.h"
#include "tests/cogo/intersection_test_support.h"

namespace trv {
namespace {

using Stage = IntersectionRun::Stage;

TEST(AngleDistance, ResultText) {
  // Backsight north of (500,500), 90 degrees right: due east; the circle of 50
  // about (550,530) cuts that line 10 and 90 east of the station.
  const auto out = test::RunFields(RunAngleDistance, AngleDistanceFields{
      "500", "500", "500", "600", "550", "530", "90", "", "", "50"});
  ASSERT_EQ(out.run.stage, Stage::Done);
  EXPECT_EQ(out.run.text,
            "     Station 1, (500, 500)\r\n"
            "     Backsight, (500, 600)\r\n"
            "     Angle 90\xB0" "00'00.0\"\r\n\r\n"
            "     Station 2, (550, 530)\r\n"
            "     Distance: 50\r\n\r\n"
            "     Intersections at \r\n"
            "           (510.000, 500.000)\r\n"
            "           (590.000, 500.000)\r\n\r\n");
}

TEST(AngleDistance, DistanceStationDefaultsToTheBacksight) {
  AngleDistanceFields f{"0", "0", "100", "0", "", "", "30", "", "", "60"};
  AngleDistanceDefaults(f);
  EXPECT_EQ(f.x2, "100");
  EXPECT_EQ(f.y2, "0");
  // Ray at 120 degrees; the circle of 60 about (100,0) cuts it at 53.436 and 119.769.
  const auto out = test::RunFields(RunAngleDistance, f);
  ASSERT_EQ(out.run.stage, Stage::Done);
  EXPECT_TRUE(test::HasLines(out.run.text, {"           (46.277, -26.718)",
                                            "           (103.723, -59.884)"}));
}

TEST(AngleDistance, NegativeAndMissingSolutions) {
  const auto behind = test::RunFields(RunAngleDistance, AngleDistanceFields{
      "0", "0", "0", "100", "10", "0", "90", "", "", "30"});
  ASSERT_EQ(behind.run.stage, Stage::Done);
  EXPECT_TRUE(test::HasLines(behind.run.text, {"One solution resulted in negative distance.",
                                               "           (40.000, 0.000)"}));

  const AngleDistanceFields failures[] = {
      {"0", "0", "0", "100", "50", "30", "90", "", "", "20"},   // the circle misses the ray
      {"0", "0", "0", "0", "50", "30", "90", "", "", "50"},     // backsight on the station
  };
  for (const auto& f : failures) {
    const auto out = test::RunFields(RunAngleDistance, f);
    EXPECT_EQ(out.run.stage, Stage::NoSolution);
    EXPECT_EQ(out.messages,
              std::vector<std::string>{"Sorry, a solution could not be determined."});
  }
  const auto bad = test::RunFields(RunAngleDistance, AngleDistanceFields{
      "0", "0", "0", "100", "10", "0", "90", "", "", "3o"});
  EXPECT_EQ(bad.run.failedField, "D2");
  EXPECT_EQ(bad.messages.back(), "Please re-enter distance.");
}

}  // namespace
}  // namespace trv
