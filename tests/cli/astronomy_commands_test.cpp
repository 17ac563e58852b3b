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

  // Without --output the table goes to standard output, as every result text
  // does: in the terminal's encoding, lines ended by LF.
  std::string terminal = table;
  for (size_t at; (at = terminal.find("\r\n")) != std::string::npos;) terminal.erase(at, 1);
  EXPECT_EQ(test::RunCommand(kCli + " predict-star --encoding cp1252" + kVega + " th=3 tm=30", &out),
            0);
  EXPECT_EQ(out, terminal + "\n");
  std::string utf8;
  for (const char c : terminal) utf8 += c == '\xB0' ? std::string("\xC2\xB0") : std::string(1, c);
  EXPECT_EQ(test::RunCommand(kCli + " predict-star --encoding utf-8" + kVega + " th=3 tm=30", &out),
            0);
  EXPECT_EQ(out, utf8 + "\n");
  EXPECT_EQ(utf8.find('\r'), std::string::npos);

  EXPECT_EQ(test::RunCommand(kCli + " predict-star" + kVega + " EWGroup=X 2>/dev/null"), 2);
}

// From 23:50 every 20 minutes the table reaches 24:10: the row of 23:50 is
// written and kept, the message follows, and the exit code is 1.
TEST(AstronomyCommands, PredictStarStopsAtTheChangeOfDay) {
  test::TempDir dir;
  const std::string late = dir.file("late.out");
  std::string out, err;
  EXPECT_EQ(test::RunCommand(kCli + " predict-star" + kVega + " th=23 tm=50 --output '" + late +
                             "' 2>'" + dir.file("err") + "'", &out),
            1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(test::ReadBytes(dir.file("err")),
            "Change of day encountered.\nSeparate file into two files by day.\n");
  const std::string kept = test::ReadBytes(late);
  const size_t row = kept.find("\r\n 23:50:00.0 ");
  ASSERT_NE(row, std::string::npos) << kept;
  EXPECT_EQ(kept.find("\r\n", row + 2), kept.size() - 2) << kept;

  EXPECT_EQ(test::RunCommand(kCli + " predict-star --encoding utf-8" + kVega +
                             " th=23 tm=50 2>/dev/null", &out),
            1);
  EXPECT_NE(out.find("\n 23:50:00.0 "), std::string::npos) << out;
  EXPECT_EQ(out.find("Approximate azimuth"), std::string::npos) << out;
}

}  // namespace
}  // namespace trv
