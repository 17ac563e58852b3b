// trivanta-cli trilateration on the example: the report's path, the files it
// writes (beside the data or under --output), and how it refuses.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kExamples = TRIVANTA_EXAMPLES "/";

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(TrilaterationCommand, LocatesTheExamplePoints) {
  test::TempDir dir;
  const std::string data =
      dir.write("photo.dat", test::ReadBytes(kExamples + "photo-trilateration.dat"));
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + " trilateration " + Quoted(data), &out), 0);
  EXPECT_EQ(out, dir.file("photo.OUT") + "\n");
  const std::string report = test::ReadBytes(dir.file("photo.OUT"));
  EXPECT_NE(report.find("Photo Coordinates by Distance Measurement"), std::string::npos);
  EXPECT_EQ(report.find("No Solution"), std::string::npos);
  const std::string points = test::ReadBytes(dir.file("photo.PTS"));
  EXPECT_EQ(points.rfind(" 1.5234600000000000E+0002\r\n", 0), 0u);
  for (const char* id : {"\r\nS1 ", "\r\nS5 ", "\r\nP7 "})
    EXPECT_NE(points.find(id), std::string::npos) << id;

  ASSERT_EQ(test::RunCommand(kCli + " trilateration " + Quoted(data) + " --output " +
                                 Quoted(dir.file("named.txt")), &out), 0);
  EXPECT_EQ(out, dir.file("named.OUT") + "\n");
  EXPECT_EQ(test::ReadBytes(dir.file("named.PTS")), points);
}

TEST(TrilaterationCommand, RefusesWithExitCodes) {
  test::TempDir dir;
  const std::string bad = dir.write("bad.dat", "Title\r\n150 2\r\nF1 0 0\r\nF2 100 0\r\nA 50 -1\r\n");
  std::string err;
  EXPECT_EQ(test::RunCommand(kCli + " trilateration " + Quoted(bad) + " 2>&1", &err), 1);
  EXPECT_NE(err.find("Line 5: the distance 2 of point A must be a number from 0"), std::string::npos)
      << err;
  const std::string own = dir.write("obs.PTS", "Title\r\n150 2\r\n");
  EXPECT_EQ(test::RunCommand(kCli + " trilateration " + Quoted(own) + " 2>&1", &err), 1);
  EXPECT_NE(err.find("would replace the data file"), std::string::npos) << err;
  EXPECT_EQ(test::ReadBytes(own), "Title\r\n150 2\r\n");
  EXPECT_EQ(test::RunCommand(kCli + " trilateration 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " trilateration " + Quoted(bad) + " " + Quoted(bad) +
                             " 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
