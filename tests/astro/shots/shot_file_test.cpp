// The reductions on data files: the report's layout, the file's records and
// every message of a file that cannot be reduced. Layout values are copied
// from the data written here (angles as entered, clock times worked by hand)
// or from a fixture laid out by a separate script.

#include <gtest/gtest.h>

#include <filesystem>

#include "astro/shots/shot_reduction.h"
#include "core/io/run_outputs.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kSetup =
    "Star shots\r\n"
    "40 0 0 105 0 0\r\n"
    "10 0 0 10 59 8.5\r\n"
    "38 47 1.28 38 47 1.30\r\n"
    "23 0 0\r\n";

bool Has(const std::string& report, const std::string& line) {
  return report.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(ShotFile, StarReportMatchesFixture) {
  // The fixture is the reduction evaluated and laid out by
  // tests/tools/astro_report_layout.py, which shares no code with this one.
  test::TempDir dir;
  std::string name =
      dir.write("straddle.dat", test::ReadBytes(TRIVANTA_TEST_DATA "/star_straddle.dat"));
  test::ScriptedHost host;
  ASSERT_TRUE(RunShotReduction(host, name, ShotBody::Star));
  EXPECT_EQ(test::ReadBytes(name),
            test::ReadBytes(TRIVANTA_TEST_DATA "/star_straddle.OUT.expected"));
  EXPECT_TRUE(host.messages.empty());
}

TEST(ShotFile, SunReportLayout) {
  test::TempDir dir;
  std::string name =
      dir.write("sun.dat", test::ReadBytes(TRIVANTA_TEST_DATA "/sun_north.dat"));
  test::ScriptedHost host;
  ASSERT_TRUE(RunShotReduction(host, name, ShotBody::Sun));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(name, dir.file("sun.OUT"));
  const std::string r = test::ReadBytes(name);
  EXPECT_EQ(r.substr(0, 45), std::string(38, '-') + "Sun\r\n\r\n");
  const std::string lines[] = {
      "Observer's Astronomic Position: ",
      std::string(16, ' ') + "Latitude = 40\xB0" "00'00.0\"",
      std::string(15, ' ') + "Longitude = 105\xB0" "00'00.0\"",
      "Semi-diamter at 0h UT : 0\xB0" "15'53.8\"  sighting trailing edge.",
      "StopWatch Start Time, UTC: 14:30:00.0",
      "           DUT correction: -0.1sec",
      "         GHA of Sun at 0h UT : 181\xB0" "10'25.62\"",
      "        GHA of Sun at 24h UT : 181\xB0" "15'47.46\"",
      " Declination of Sun at 0h UT : 3\xB0" "01'23.20\"",
      "Declination of Sun at 24h UT : 2\xB0" "38'16.84\"",
      "Pointing    Time    Hor. Angle     Declination      L H A      Azimuth to Star   Az of Line",
      std::string(95, '-'),
      "* - Sun shots corrected for leading/trailing edges.",
  };
  for (const auto& l : lines) EXPECT_TRUE(Has(r, l)) << l << "\n" << r;
  // Pointing 2: 0 h 15 min after 14:30 less 0.1 s DUT; H = 87 32' 44.8" - 12 30'.
  EXPECT_NE(r.find("\r\n    2  16:04:59.9    75\xB0" "02'44.8\""), std::string::npos) << r;
  EXPECT_NE(r.find("\r\n" + std::string(25, ' ') + "Deviation in the mean = "), std::string::npos);
}

TEST(ShotFile, StarFileRecordsAndDecimals) {
  test::TempDir dir;
  // One pointing, angle seconds to two decimals, blank lines between and after.
  std::string name = dir.write("star.dat", kSetup + "\r\n1 0 30 0 10 20 30.25\r\n\r\n  \r\n");
  test::ScriptedHost host;
  ASSERT_TRUE(RunShotReduction(host, name, ShotBody::Star));
  const std::string r = test::ReadBytes(name);
  EXPECT_EQ(r.find("Semi-diamter"), std::string::npos);
  EXPECT_EQ(r.find("Deviation"), std::string::npos) << "one pointing has no deviation";
  EXPECT_EQ(r.find("* - Sun"), std::string::npos);
  EXPECT_TRUE(Has(r, "StopWatch Start Time, UTC: 23:00:00.0"));
  EXPECT_TRUE(Has(r, "         GHA of Star at 0h UT : 10\xB0" "00'00.00\""));
  EXPECT_NE(r.find("\r\n    1  23:30:00.0   10\xB0" "20'30.25\""), std::string::npos) << r;
  // The azimuths carry the two decimals too: 5+12+15+15+14+16+16 columns,
  // the last ending in hundredths of a second.
  const size_t row = r.find("\r\n    1 ");
  const std::string rowText = r.substr(row + 2, r.find("\r\n", row + 2) - row - 2);
  EXPECT_EQ(rowText.size(), 93u) << rowText;
  EXPECT_EQ(rowText[rowText.size() - 4], '.');
}

TEST(ShotFile, TimeOfDayLimit) {
  test::TempDir dir;
  // 23:00 start: 1 h on the stopwatch is 24:00 exactly, accepted.
  std::string name = dir.write("midnight.dat", kSetup + "1 1 0 0 10 0 0\r\n");
  test::ScriptedHost host;
  ASSERT_TRUE(RunShotReduction(host, name, ShotBody::Star));
  EXPECT_NE(test::ReadBytes(name).find("    1  24:00:00.0"), std::string::npos);

  // Past midnight: the report of the pointings before the change is left on
  // disk, ending with the last of them (no average), and the run fails.
  std::string late = dir.write("late.dat", kSetup + "1 0 30 0 10 0 0\r\n2 1 0 0.1 10 0 0\r\n");
  test::ScriptedHost lateHost;
  EXPECT_FALSE(
      RunCommitted(lateHost, [&] { return RunShotReduction(lateHost, late, ShotBody::Star); }));
  EXPECT_EQ(lateHost.messages,
            std::vector<std::string>{"Change of day encountered.\rSeparate file into two files by day."});
  EXPECT_EQ(late, dir.file("late.dat")) << "the report is not to be shown";
  const std::string kept = test::ReadBytes(dir.file("late.OUT"));
  const size_t row = kept.find("\r\n    1  23:30:00.0 ");
  ASSERT_NE(row, std::string::npos) << kept;
  EXPECT_EQ(kept.find("\r\n", row + 2), kept.size() - 2) << "the first pointing's line ends it";
  EXPECT_EQ(kept.find("Average"), std::string::npos);
}

TEST(ShotFile, FilesThatCannotBeReduced) {
  struct Case {
    const char* label;
    std::string content;
    std::vector<std::string> last;  // the last messages, in order
  };
  const std::string pointing = "1 0 30 0 10 0 0\r\n";
  // The setup with the sun's semi-diameter 0 16 0 and this edge code.
  const auto withEdge = [&](const char* code) {
    return kSetup.substr(0, kSetup.find("38")) + "38 47 1.28 38 47 1.30 0 16 0 " + code +
           "\r\n23 0 0\r\n" + pointing;
  };
  const Case cases[] = {
      {"title only", "Title\r\n", {"Unexpected end of file when reading setup info."}},
      {"short position", "T\r\n40 0 0 105\r\n", {"Error in latitude or longitude."}},
      {"bad longitude", "T\r\n40 0 0 x 0 0\r\n", {"Error in reading longitude."}},
      {"no GHA line", "T\r\n40 0 0 105 0 0\r\n", {"Unexpected end of file after longitude."}},
      {"short GHA", "T\r\n40 0 0 105 0 0\r\n1 2 3 4 5\r\n", {"Error in GHA0 or GHA24."}},
      {"bad GHA24", "T\r\n40 0 0 105 0 0\r\n1 2 3 4 y 6\r\n", {"Error in reading GHA24."}},
      {"no declination", "T\r\n40 0 0 105 0 0\r\n1 2 3 4 5 6\r\n",
       {"Unexpected end of file after GHA."}},
      {"bad Dec24", "T\r\n40 0 0 105 0 0\r\n1 2 3 4 5 6\r\n1 2 3 x\r\n",
       {"Error in reading Dec24."}},
      {"bad semi-diameter", "T\r\n40 0 0 105 0 0\r\n1 2 3 4 5 6\r\n1 2 3 4 5 6 0 q 3\r\n",
       {"Error in reading start time."}},
      {"semi-diameter of one word", "T\r\n40 0 0 105 0 0\r\n1 2 3 4 5 6\r\n1 2 3 4 5 6 16\r\n",
       {"Error in reading start time."}},
      {"semi-diameter of two words",
       "T\r\n40 0 0 105 0 0\r\n1 2 3 4 5 6\r\n1 2 3 4 5 6 0 16\r\n",
       {"Error in reading start time."}},
      {"edge code 4", withEdge("4"), {"Error in process file."}},
      {"edge code 12", withEdge("12"), {"Error in process file."}},
      {"edge code 0", withEdge("0"), {"Error in process file."}},
      {"no start time", "T\r\n40 0 0 105 0 0\r\n1 2 3 4 5 6\r\n1 2 3 4 5 6\r\n",
       {"Unexpected end of file after reading declination"}},
      {"short start time", kSetup.substr(0, kSetup.rfind("23")) + "23 0\r\n" + pointing,
       {"Error in reading stopwatch start time."}},
      {"bad DUT", kSetup.substr(0, kSetup.rfind("23")) + "23 0 0 z\r\n" + pointing,
       {"Error in reading DUT correction."}},
      {"no pointing", kSetup + "\r\n", {"The data file holds no pointings."}},
      {"bad number", kSetup + pointing + "two 0 30 0 10 0 0\r\n", {"Error in reading pointing 2"}},
      {"bad time", kSetup + "7 0 x 0 10 0 0\r\n",
       {"Error in reading time in pointing 7", "Error in reading pointing 7"}},
      {"bad angle", kSetup + "7 0 30 0 10 w 0\r\n",
       {"Error in reading horizontal angle in pointing 7", "Error in reading pointing 7"}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    std::string name = dir.write("bad.dat", c.content);
    test::ScriptedHost host;
    EXPECT_FALSE(RunShotReduction(host, name, ShotBody::Star)) << c.label;
    const std::vector<std::string> said = test::WithoutStop(host.messages);
    ASSERT_GE(said.size(), c.last.size()) << c.label;
    const std::vector<std::string> last(said.end() - c.last.size(), said.end());
    EXPECT_EQ(last, c.last) << c.label;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.OUT"))) << c.label;
  }
}

TEST(ShotFile, MissingFileAndReportThatWouldReplaceTheData) {
  test::TempDir dir;
  std::string missing = dir.file("none.dat");
  test::ScriptedHost host;
  EXPECT_FALSE(RunShotReduction(host, missing, ShotBody::Sun));
  EXPECT_EQ(host.messages, std::vector<std::string>{"File " + dir.file("none.dat") + " not found."});

  const std::string content = kSetup + "1 0 30 0 10 0 0\r\n";
  std::string data = dir.write("shots.OUT", content);
  test::ScriptedHost refused;
  EXPECT_FALSE(RunShotReduction(refused, data, ShotBody::Star));
  EXPECT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(test::ReadBytes(dir.file("shots.OUT")), content);
}

}  // namespace
}  // namespace trv
