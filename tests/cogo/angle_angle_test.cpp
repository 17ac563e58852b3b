// Angle-angle intersection. Expected points from a separate python3 line-line
// intersection of the two rays (directions worked from the backsights), or by hand.

#include <gtest/gtest.h>

#include "cogo/angle_angle.h"
#include "tests/cogo/intersection_test_support.h"

namespace trv {
namespace {

using Stage = IntersectionRun::Stage;

AngleAngleFields Fields(std::vector<std::string> coords, std::string a1, std::string a2) {
  return {coords[0], coords[1], coords[2], coords[3], coords[4], coords[5], coords[6], coords[7],
          a1,        "",        "",        a2,        "",        ""};
}

TEST(AngleAngle, ResultText) {
  // Both backsights due north; 45 degrees right at (0,0), 315 at (100,0).
  const auto out = test::RunFields(
      RunAngleAngle, Fields({"0", "0", "0", "100", "100", "0", "100", "100"}, "45", "315"));
  ASSERT_EQ(out.run.stage, Stage::Done);
  EXPECT_EQ(out.run.text,
            "     Station 1, (0, 0)\r\n"
            "     Backsight, (0, 100)\r\n"
            "     Angle: 45\xB0" "00'00.0\"\r\n\r\n"
            "     Station 2, (100, 0)\r\n"
            "     Backsight, (100, 100)\r\n"
            "     Angle: 315\xB0" "00'00.0\"\r\n\r\n"
            "     Intersection at (50.000, 50.000)\r\n");
}

TEST(AngleAngle, Solutions) {
  struct Case {
    AngleAngleFields fields;
    std::string point;
  };
  const Case cases[] = {
      // Directions 60 and 1.565051 degrees from the backsights' azimuths.
      {Fields({"2000", "1000", "2000", "1500", "2300", "1100", "2000", "1000"}, "60", "110"),
       "(2,302.032, 1,174.378)"},
      // The stations sight each other: rays at 135 and 225 degrees meet south.
      {Fields({"0", "0", "100", "0", "100", "0", "0", "0"}, "45", "315"), "(50.000, -50.000)"},
  };
  for (const auto& c : cases) {
    const auto out = test::RunFields(RunAngleAngle, c.fields);
    ASSERT_EQ(out.run.stage, Stage::Done);
    EXPECT_TRUE(test::HasLines(out.run.text, {"     Intersection at " + c.point}));
  }
}

TEST(AngleAngle, NoSolution) {
  const AngleAngleFields cases[] = {
      // Rays to opposite sides of the line between the stations never meet.
      Fields({"0", "0", "0", "100", "100", "0", "100", "100"}, "45", "200"),
      // Parallel rays, both due east.
      Fields({"0", "0", "0", "100", "0", "100", "0", "200"}, "90", "90"),
      // A backsight on its own station.
      Fields({"0", "0", "0", "0", "100", "0", "100", "100"}, "45", "315"),
  };
  for (const auto& c : cases) {
    const auto out = test::RunFields(RunAngleAngle, c);
    EXPECT_EQ(out.run.stage, Stage::NoSolution);
    EXPECT_EQ(out.messages, std::vector<std::string>{"Sorry, problem could not be solved."});
  }
}

TEST(AngleAngle, DefaultsMakeTheStationsSightEachOther) {
  AngleAngleFields f = Fields({"1", "2", "3", "4", "", "9", "", ""}, "", "");
  AngleAngleDefaults(f);
  EXPECT_EQ(f.x2, "3");
  EXPECT_EQ(f.y2, "4");
  EXPECT_EQ(f.xb2, "1");
  EXPECT_EQ(f.yb2, "2");
  AngleAngleFields kept = Fields({"1", "2", "3", "4", "7", "8", "5", "6"}, "", "");
  AngleAngleDefaults(kept);
  EXPECT_EQ(kept.x2, "7");
  EXPECT_EQ(kept.xb2, "5");
}

TEST(AngleAngle, MessagesInReadingOrder) {
  const auto out = test::RunFields(
      RunAngleAngle, Fields({"0", "0", "0", "100", "100", "0", "100", "y"}, "45", "315"));
  EXPECT_EQ(out.run.failedField, "YB2");
  ASSERT_EQ(out.messages.size(), 2u);
  EXPECT_EQ(out.messages[1], "Please re-enter y-coordinate for backsight at Station 2.");
}

}  // namespace
}  // namespace trv
