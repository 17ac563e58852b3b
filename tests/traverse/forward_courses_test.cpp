// Forward computations in traverse and radial mode. Expected blocks are hand
// computations: each course's azimuth and coordinates are worked beside it.

#include <gtest/gtest.h>

#include <numbers>

#include "tests/support/scripted_host.h"
#include "traverse/forward/forward_courses.h"

namespace trv {
namespace {

using test::ScriptedHost;

FieldTexts Course(const std::string& d, const std::string& angle, const std::string& mode,
                  const std::string& azimuth = {}) {
  FieldTexts t;
  t.set("D", d);
  t.set("A1d", angle);
  t.set("Azd", azimuth);
  t.set("Opt", mode);
  return t;
}

std::string Block(int k, const std::string& d, const std::string& angle,
                  const std::string& azimuth, const std::string& from, const std::string& to) {
  return "     Course " + std::to_string(k) + " Data\r\n            Distance: " + d +
         "\r\n               Angle: " + angle + "\r\n             Azimuth: " + azimuth +
         "\r\n\r\n     Occupied station coordinates: (" + from +
         ")\r\n      Sighted station coordinates: (" + to + ")\r\n\r\n";
}

TEST(ForwardCourses, TraverseModeOccupiesEachSightedStation) {
  ScriptedHost host;
  FieldTexts setup;
  setup.set("X1", "1000");
  setup.set("Y1", "1000");
  const auto start = ReadForwardSetup(setup, host);
  ASSERT_TRUE(start);
  ForwardCourses run(*start);
  // Azimuth 0 + 90 = 90: east 100 to (1100, 1000).
  Outcome o = run.enter(Course("100", "90", "traverse"), host);
  ASSERT_EQ(o.kind, Outcome::Kind::Done);
  EXPECT_EQ(o.text, Block(1, "100.000", "90\xB0" "00'00.0\"", "90\xB0" "00'00.0\"",
                          "1,000.000,1,000.000", "1,100.000,1,000.000"));
  run.accept();
  // Back azimuth 270, + 270 = 540, that is 180: south 50 to (1100, 950).
  o = run.enter(Course("50", "270", "traverse"), host);
  EXPECT_EQ(o.text, Block(2, "50.000", "270\xB0" "00'00.0\"", "180\xB0" "00'00.0\"",
                          "1,100.000,1,000.000", "1,100.000,950.000"));
  EXPECT_TRUE(host.messages.empty());
}

TEST(ForwardCourses, RadialModeLeavesEveryCourseFromTheSetup) {
  ScriptedHost host;
  FieldTexts setup;
  setup.set("X1", "1000");
  setup.set("Y1", "1000");
  setup.set("X2", "900");
  setup.set("Y2", "1100");  // backsight azimuth 315
  const auto start = ReadForwardSetup(setup, host);
  ASSERT_TRUE(start);
  EXPECT_NEAR(start->backAzimuth, 1.75 * std::numbers::pi, 1e-12);
  ForwardCourses run(*start);
  // 315 + 90 = 45 (405): 100 sqrt 2 to (1100, 1100).
  Outcome o = run.enter(Course("141.4213562", "90", ""), host);
  EXPECT_EQ(o.text, Block(1, "141.421", "90\xB0" "00'00.0\"", "45\xB0" "00'00.0\"",
                          "1,000.000,1,000.000", "1,100.000,1,100.000"));
  run.accept();
  // Still from the set-up: 315 + 180 = 135, 100 sqrt 2 to (1100, 900).
  o = run.enter(Course("141.4213562", "180", "radial"), host);
  EXPECT_EQ(o.text, Block(2, "141.421", "180\xB0" "00'00.0\"", "135\xB0" "00'00.0\"",
                          "1,000.000,1,000.000", "1,100.000,900.000"));
}

TEST(ForwardCourses, FailedAndRetriedPassesUseTheirNumbers) {
  ScriptedHost host;
  ForwardCourses run({0, 0, 0});
  const struct {
    const char* label;
    FieldTexts texts;
    const char* message;  // nullptr: no message of its own
  } bad[] = {
      {"no distance", Course("", "90", "traverse"), "You must enter course distance"},
      {"bad distance", Course("1O", "90", "traverse"), "Distance inconrrectly entered."},
      {"bad angle", Course("10", "9x", "traverse"), nullptr},
      {"bad azimuth", Course("10", "0", "traverse", "x"), nullptr},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.label);
    host.messages.clear();
    EXPECT_EQ(run.enter(b.texts, host).kind, Outcome::Kind::BadField);
    ASSERT_FALSE(host.messages.empty());
    if (b.message) {
      EXPECT_EQ(host.messages.back(), b.message);
    } else {
      // The read error of a bad angle quotes no line, never the distance read before it.
      EXPECT_NE(host.messages.front().find("\rNo data on line."), std::string::npos)
          << host.messages.front();
    }
  }
  // Shown and retried: not accepted, so the next pass leaves the same station.
  const Outcome retried = run.enter(Course("10", "90", "traverse"), host);
  ASSERT_EQ(retried.kind, Outcome::Kind::Done);
  // A typed azimuth wins; the angle line shows the (empty) angle fields.
  const Outcome o = run.enter(Course("10", "", "traverse", "180"), host);
  EXPECT_EQ(o.text, Block(6, "10.000", "0\xB0" "00'00.0\"", "180\xB0" "00'00.0\"",
                          "0.000,0.000", "0.000,-10.000"));
}

TEST(ForwardCourses, SetupNeedsABacksightOrAnAzimuth) {
  ScriptedHost host;
  FieldTexts setup;
  setup.set("X1", "5");
  setup.set("X2", "10");
  std::string field;
  EXPECT_FALSE(ReadForwardSetup(setup, host, &field));
  EXPECT_EQ(field, "Y2");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "You must enter either backsight station coordinates or an azimuth.");
  setup.set("X2", "");
  setup.set("Zd", "12x");
  EXPECT_FALSE(ReadForwardSetup(setup, host, &field));
  EXPECT_EQ(field, "Zd");
}

}  // namespace
}  // namespace trv
