// trivanta-cli solar-azimuth, star-azimuth and predict-star: the reports the
// desktop program writes, the exit codes, and a table that is refused.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;

TEST(AstronomyCommands, ReductionsWriteTheirReportsBesideTheFile) {
  struct Case {
    const char* command;
    const char* example;
    const char* heading;  // the report's first line
  };
  const Case cases[] = {
      {"solar-azimuth", "sun-north.dat", "Sun"},
      {"solar-azimuth", "sun-south.dat", "Sun"},
      {"star-azimuth", "star-polaris.dat", "Star"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string data =
        dir.write("shots.dat", test::ReadBytes(std::string(TRIVANTA_EXAMPLES "/") + c.example));
    std::string out;
    EXPECT_EQ(test::RunCommand(kCli + " " + c.command + " '" + data + "'", &out), 0) << c.example;
    EXPECT_EQ(out, dir.file("shots.OUT") + "\n") << c.example;
    const std::string report = test::ReadBytes(dir.file("shots.OUT"));
    const std::string first = std::string(38, '-') + c.heading;
    EXPECT_EQ(report.substr(0, report.find("\r\n")), first) << c.example;
    EXPECT_NE(report.find("Average Astronomic Azimuth of Line = "), std::string::npos);
  }
  test::TempDir dir;
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " star-azimuth '" + dir.file("none.dat") + "' 2>/dev/null", &out), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::RunCommand(kCli + " solar-azimuth 2>/dev/null"), 2);
}

const std::string kVega =
    " latd=40 NSgroup=N LongD=105 EWGroup=W G0d=74 G0m=45 G0s=36.16 G2d=75 g2m=44 G2s=44.87"
    " D0d=38 D0m=48 D0s=23.99 D2d=38 D2m=48 D2s=24.05 zd=20 IntBox=20 NumBox=5";

TEST(AstronomyCommands, PredictStarWritesTheTable) {
  test::TempDir dir;
  const std::string file = dir.file("vega.out");
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + " predict-star" + kVega + " th=3 tm=30 --output '" + file + "'",
                             &out),
            0);
  EXPECT_EQ(out, file + "\n");
  const std::string table = test::ReadBytes(file);
  // The first row as the help page quotes it (from the astropy reference).
  EXPECT_NE(table.find("\r\n 3:30:00.0      253\xB0" "16'2"), std::string::npos) << table;
  EXPECT_NE(table.find("\r\n 5:10:00.0 "), std::string::npos) << table;

  // Without --output the table goes to standard output.
  EXPECT_EQ(test::RunCommand(kCli + " predict-star --encoding cp1252" + kVega + " th=3 tm=30", &out),
            0);
  EXPECT_EQ(out, table);

  // Past midnight: refused, nothing written.
  const std::string late = dir.file("late.out");
  EXPECT_EQ(test::RunCommand(kCli + " predict-star" + kVega + " th=23 tm=30 --output '" + late +
                             "' 2>/dev/null", &out),
            1);
  EXPECT_FALSE(std::filesystem::exists(late));
  EXPECT_EQ(test::RunCommand(kCli + " predict-star" + kVega + " EWGroup=X 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
