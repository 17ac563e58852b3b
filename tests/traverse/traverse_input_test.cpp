/*
 * Checks that ReadTraverseInput parses every direction form, stops with a message named for the
 * field at fault, and ignores what follows the data. Each case feeds text through ReadInputText
 * with its own ScriptedHost. A good read is an engaged optional and no messages at all. A bad read
 * is an empty optional with the traverse's own message in the read stop. Directions are compared
 * in radians, built from degrees, minutes and seconds by Dms.
 */
#include <gtest/gtest.h>

#include "core/numeric/geometry.h"
#include "tests/support/read_stop.h"
#include "tests/traverse/traverse_fixture.h"

namespace trv {
namespace {

using test::ReadInputText;
using test::ScriptedHost;

// Dms(45, 30, 15) is 45 + 0.5 + 0.0041667 = 45.5041667 degrees, then turned to radians.
double Dms(double d, double m, double s) { return (d + m / 60 + s / 3600) * kDegToRad; }

TEST(TraverseInput, ReadsEveryDirectionForm) {
  ScriptedHost host;
  const auto in = ReadInputText(host,
                                "Forms\n5\n"
                                "10 N45 30 15E\n"        // bearing, no blanks at the letters
                                "20 S 45 30 15 W\n"      // bearing with blanks
                                "30,S45,30,15.25,E\n"    // commas, decimal seconds
                                "40 N 10 30.5 W\n"       // decimal minutes
                                "50 225 30 15\n"         // azimuth
                                "100.25 200.5\n",
                                TraverseKind::PolygonBearings);
  // The guard keeps back() off an empty vector, so the failure text is the last message, or
  // nothing.
  ASSERT_TRUE(in) << (host.messages.empty() ? "" : host.messages.back());
  EXPECT_NEAR(in->directions[0], Dms(45, 30, 15), 1e-12);
  // A south-west bearing lies past south, so its azimuth is 180 degrees plus the bearing angle.
  EXPECT_NEAR(in->directions[1], kPi + Dms(45, 30, 15), 1e-12);
  // A south-east bearing lies short of south, so its azimuth is 180 degrees less the bearing
  // angle.
  EXPECT_NEAR(in->directions[2], kPi - Dms(45, 30, 15.25), 1e-12);
  // A north-west bearing is measured back from north: 360 degrees less 10 degrees 30.5 minutes.
  EXPECT_NEAR(in->directions[3], kTwoPi - Dms(10, 30.5, 0), 1e-12);
  EXPECT_NEAR(in->directions[4], Dms(225, 30, 15), 1e-12);
  EXPECT_EQ(in->angleDecimals, 2);
  // X "100.25" has two decimals and Y "200.5" has one; the expected 2 matches X.
  EXPECT_EQ(in->coordinateDecimals, 2);  // from X alone
  EXPECT_TRUE(host.messages.empty());
}

TEST(TraverseInput, AnglesKindsTakeTheirOutputStyleFromTheFirstDirection) {
  ScriptedHost host;
  const auto azimuths = ReadInputText(host, "t\n1 1\n10 0 0  90 0 0  100 0 0\n5 90 0 0\n0 0\n5 0\n",
                                      TraverseKind::LinkAngles);
  ASSERT_TRUE(azimuths);
  EXPECT_FALSE(azimuths->bearings);
  const auto bearings = ReadInputText(host, "t\n1 1\nN10 0 0E  90 0 0  S80 0 0E\n5 90 0 0\n0 0\n5 0\n",
                                      TraverseKind::LinkAngles);
  ASSERT_TRUE(bearings);
  EXPECT_TRUE(bearings->bearings);
  // The angle between two bearings is still read as a plain angle, 90 degrees here.
  EXPECT_NEAR(bearings->angles[0].radians, Dms(90, 0, 0), 1e-12);
  // The closing bearing S80 0 0E becomes the azimuth 180 - 80 = 100 degrees.
  EXPECT_NEAR(bearings->closingDirection, Dms(100, 0, 0), 1e-12);
  // Azimuths outside a turn are brought into 0..360.
  const auto wrapped = ReadInputText(host, "t\n2\n5 370 0 0\n5 -10 0 0\n0 0\n",
                                     TraverseKind::PolygonAzimuths);
  ASSERT_TRUE(wrapped);
  EXPECT_NEAR(wrapped->directions[0], Dms(10, 0, 0), 1e-12);
  EXPECT_NEAR(wrapped->directions[1], Dms(350, 0, 0), 1e-12);
}

TEST(TraverseInput, BadFieldsStopWithTheirMessage) {
  namespace m = traverse_messages;
  // Each case pairs a short data text and a kind with the message expected at the read stop.
  struct Case {
    const char* text;
    TraverseKind kind;
    std::string last;  // the traverse's own message, shown last
  } cases[] = {
      {"t\nx\n", TraverseKind::PolygonAzimuths, m::kCourseCount},
      {"t\n0\n0 0\n", TraverseKind::PolygonAzimuths, m::kCourseCount},
      {"t\n2\n", TraverseKind::PolygonAngles, m::kCourseCount},  // no turning sign
      {"t\n1 2\n0 0 0\n5 90 0 0\n0 0\n", TraverseKind::PolygonAngles, m::kCourseCount},
      {"t\n51\n", TraverseKind::PolygonAzimuths, TooManyCoursesMessage(51)},
      {"t\n1 1\nx 0 0\n5 0 0 0\n0 0\n", TraverseKind::PolygonAngles, m::kInitialAzimuth},
      {"t\n1\n5x 0 0 0\n0 0\n", TraverseKind::PolygonAzimuths, m::kDistance},
      {"t\n1\n5 N 0 x 0 E\n0 0\n", TraverseKind::PolygonBearings, m::kDirection},
      {"t\n1\n5\n0 0\n", TraverseKind::PolygonBearings, m::kDirection},
      {"t\n1 1\n0 0 0\n5 90.5 0 0\n0 0\n", TraverseKind::PolygonAngles, m::kAngle},
      {"t\n1 1\nx 0 0 0\n5 0 0 0\n0 0\n0 5\n", TraverseKind::LinkAngles, m::kFirstDirection},
      {"t\n1 1\n0 0 0 x\n5 0 0 0\n0 0\n0 5\n", TraverseKind::LinkAngles, m::kFirstAngle},
      {"t\n1 1\n0 0 0 90 0 0\n5 0 0 0\n0 0\n0 5\n", TraverseKind::LinkAngles, m::kLastDirection},
      {"t\n1\n5 0 0 0\n0 y\n", TraverseKind::PolygonAzimuths, m::kStartCoordinates},
      {"t\n1\n5 0 0 0\n0 0\n0 y\n", TraverseKind::LinkAzimuths, m::kEndCoordinates},
      // Course count and course lines that disagree: 2 given, 3 written.
      {"t\n2\n5 0 0 0\n5 90 0 0\n5 180 0 0\n0 0\n", TraverseKind::PolygonAzimuths,
       CourseCountMismatchMessage(2, 3, 4)},
      {"t\n4\n5 0 0 0\n5 90 0 0\n5 180 0 0\n0 0\n", TraverseKind::PolygonAzimuths,
       CourseCountMismatchMessage(4, 5, 4)},
      // A link whose last course line would be read as station 1: 1 given, 2 written.
      {"t\n1\n5 N 0 0 0 E\n5 S 0 0 0 E\n0 0\n0 5\n", TraverseKind::LinkBearings,
       CourseCountMismatchMessage(1, 3, 4)},
  };
  for (const auto& c : cases) {
    // PrintToString escapes the newlines, so a failing case is shown on one line.
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));  // on one line, "\n" shown
    ScriptedHost host;
    EXPECT_FALSE(ReadInputText(host, c.text, c.kind));
    ASSERT_FALSE(host.messages.empty());
    // LastReadStop picks the read stop out of the collected messages, and its message must be the
    // field's own.
    EXPECT_EQ(test::LastReadStop(host.messages).message, c.last);
  }
}

TEST(TraverseInput, MalformedNumberShowsTheLineThenTheFieldMessage) {
  ScriptedHost host;
  EXPECT_FALSE(ReadInputText(host, "t\n1\n5 0 0 0\n12a 0\n", TraverseKind::PolygonAzimuths));
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_NE(host.messages[0].find("Double expected in read"), std::string::npos);
  EXPECT_NE(host.messages[0].find("12a 0"), std::string::npos);
  EXPECT_EQ(host.messages[1], traverse_messages::kStartCoordinates);
  EXPECT_EQ(host.messages[2], "Reading stopped at line 4 of the data file.");
}

TEST(TraverseInput, FiftyCoursesAreAcceptedAndBlankLinesAndEndMarkSkipped) {
  // A blank line follows the title and each course line, so blank lines must be skipped
  // everywhere.
  std::string text = "fifty\n\n50\n";
  for (int k = 0; k < 50; ++k) text += "10 " + std::to_string(k * 7) + " 0 0\n\n";
  text += "0 0\n\n\n\x1A";  // a DOS end-of-file mark after the data ends it
  ScriptedHost host;
  const auto in = ReadInputText(host, text, TraverseKind::PolygonAzimuths);
  ASSERT_TRUE(in);
  // Fifty courses is the most accepted; 51 stops with TooManyCoursesMessage in the bad-field
  // cases.
  EXPECT_EQ(in->courses, 50);
  EXPECT_EQ(in->title, "fifty");
}

// Lines after the data are never read, so a note at the end of a stored
// file, even one holding numbers, does not stop the run.
TEST(TraverseInput, NotesAfterTheDataAreIgnored) {
  struct Case {
    const char* name;
    const char* text;
    TraverseKind kind;
  } cases[] = {
      {"polygon", "t\n2\n5 0 0 0\n5 180 0 0\n0 0\nchecked 12 3 2019 by field crew\n",
       TraverseKind::PolygonAzimuths},
      {"link", "t\n1 1\n0 0 0 90 0 0 90 0 0\n5 180 0 0\n0 0\n5 0\nnote\n",
       TraverseKind::LinkAngles},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHost host;
    const auto in = ReadInputText(host, c.text, c.kind);
    ASSERT_TRUE(in) << (host.messages.empty() ? "" : host.messages.back());
    // No message at all, so the trailing note raises no warning either.
    EXPECT_TRUE(host.messages.empty());
  }
}

// A coordinates line may carry the station's elevation after X and Y; with
// the course count and the lines agreeing, it is read as coordinates.
TEST(TraverseInput, CoordinatesLinesMayCarryAnElevation) {
  ScriptedHost host;
  const auto polygon = ReadInputText(host, "t\n5\n5 0 0 0\n5 72 0 0\n5 144 0 0\n5 216 0 0\n"
                                           "5 288 0 0\n5000.00 5000.00 102.50\n",
                                     TraverseKind::PolygonAzimuths);
  ASSERT_TRUE(polygon) << (host.messages.empty() ? "" : host.messages.back());
  // The trailing 102.50 changes neither coordinate; only X and Y are kept.
  EXPECT_EQ(polygon->x1, 5000.0);
  EXPECT_EQ(polygon->y1, 5000.0);
  // One course, then the start and end coordinate lines, each carrying an elevation.
  const auto link = ReadInputText(
      host, "t\n1\n5 0 0 0\n5000.00 5000.00 102.50\n5000.00 5005.00 103.75\n",
      TraverseKind::LinkAzimuths);
  ASSERT_TRUE(link) << (host.messages.empty() ? "" : host.messages.back());
  EXPECT_EQ(link->yEnd, 5005.0);
  // The host is shared by both reads, so this covers the polygon and the link together.
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace trv
