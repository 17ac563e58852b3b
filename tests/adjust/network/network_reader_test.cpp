// Reading a horizontal network file: what is kept, and the exact messages of
// a bad file, in order.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "adjust/lsq_adjustment.h"
#include "adjust/network/network_reader.h"
#include "core/numeric/geometry.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

const std::vector<std::string> kGoodFile = {
    "Read test",           // 0
    "3 1 1 2 3",           // 1
    "A 1000.00 1000.00",   // 2
    "B 2000.00 1000.00",   // 3
    "P 1500.00 1800.00",   // 4
    "A P 943.40",          // 5
    "B P 943.40 0.01",     // 6
    "A B 1000.00",         // 7
    "A P B 64 0 0",        // 8
    "A P 32 0 0",          // 9
};

struct BadLine {
  const char* what;
  int line;                     // in kGoodFile
  std::optional<std::string> text;  // nothing: the file ends before this line
  std::vector<std::string> messages;
};

TEST(NetworkReader, BadFilesGiveTheirMessagesInOrder) {
  const std::string integerRead = "Integer expected in read\r\rProcessing Line : \r";
  const std::string doubleRead = "Double expected in read\r\rProcessing Line : \r";
  const BadLine cases[] = {
      {"count not a whole number", 1, "3 1 x 2 3", {integerRead + "3 1 x 2 3\r     ^"}},
      {"more control than stations", 1, "3 1 1 4 3", {"Error reading data file"}},
      {"negative count", 1, "3 1 -1 2 3", {"Error reading data file"}},
      {"fewer observations than unknowns", 1, "1 0 0 2 4",
       {"Insufficient number of observations to solve problem."}},
      {"bad coordinate", 4, "P 1500.00 north",
       {doubleRead + "P 1500.00 north\r           ^", "Error reading station P"}},
      {"file ends among the stations", 4, std::nullopt, {"Error reading station "}},
      {"unknown occupied station", 5, "X P 943.40",
       {"Error in reading occupied station in distance 1"}},
      {"unknown sighted station", 6, "B Q 943.40 0.01",
       {"Error in reading sighted station in distance 2"}},
      {"bad distance", 5, "A P 943.4O",
       {doubleRead + "A P 943.4O\r     ^", "Error in reading measurement in distance 1"}},
      {"zero standard deviation", 5, "A P 943.40 0",
       {"Error in reading stadard deviation in distance 1"}},
      {"zero angle deviation", 8, "A P B 64 0 0 0", {"Error in reading angle 1"}},
      {"negative angle deviation", 8, "A P B 64 0 0 -2", {"Error in reading angle 1"}},
      {"unknown station in angle", 8, "A Q B 64 0 0", {"Error in reading angle 1"}},
      {"decimal degrees in angle", 8, "A P B 64.5 0 0",
       {integerRead + "A P B 64.5 0 0\r       ^", "Error in reading angle 1"}},
      {"angle without sight length", 8, "P P P 64 0 0", {"Error reading data file"}},
      {"unknown station in azimuth", 9, "A Z 32 0 0", {"Error in reading azimuth 1"}},
      {"zero azimuth deviation", 9, "A P 32 0 0 0",
       {"Error in reading standard deviation in azimuth 1"}},
      {"negative azimuth deviation", 9, "A P 32 0 0 -3",
       {"Error in reading standard deviation in azimuth 1"}},
      {"bad azimuth deviation", 9, "A P 32 0 0 x",
       {doubleRead + "A P 32 0 0 x\r            ^",
        "Error in reading standard deviation in azimuth 1"}},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = kGoodFile;
    if (c.text)
      lines[c.line] = *c.text;
    else
      lines.resize(c.line);
    test::TempDir dir;
    test::ScriptedHost host;
    Network net;
    EXPECT_FALSE(ReadNetworkFile(dir.write("net.dat", Join(lines)), host, net));
    EXPECT_EQ(test::WithoutStop(host.messages), c.messages);
    EXPECT_EQ(test::LastReadStop(host.messages).line, c.line + 1);
  }
}

TEST(NetworkReader, MissingFileAndDataNamedLikeItsReport) {
  test::TempDir dir;
  test::ScriptedHost host;
  Network net;
  const std::string missing = dir.file("none.dat");
  EXPECT_FALSE(ReadNetworkFile(missing, host, net));
  const std::string named = dir.write("net.OUT", Join(kGoodFile));
  EXPECT_FALSE(ReadNetworkFile(named, host, net));
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{"Error in opening file " + missing,
                                      "Writing " + named +
                                          " would replace the data file. Please give the data "
                                          "file another extension."}));
  EXPECT_EQ(test::ReadBytes(named), Join(kGoodFile));
}

// Both adjustments end to end: a report name that links to the data file is
// refused before the input listing is written, and the data keeps every byte.
TEST(NetworkReader, BothAdjustmentsLeaveDataTheirReportLinksToIntact) {
  for (const bool horizontal : {true, false}) {
    test::TempDir dir;
    const std::string bytes = test::ReadBytes(horizontal ? TRIVANTA_EXAMPLES "/horizontal-network.dat"
                                                         : TRIVANTA_EXAMPLES "/leveling.dat");
    std::string name = dir.write("run.dat", bytes);
    std::filesystem::create_symlink(name, dir.file("run.OUT"));
    test::ScriptedHost host;
    EXPECT_FALSE(RunLsqAdjustment(host, name, horizontal)) << horizontal;
    EXPECT_EQ(name, dir.file("run.dat")) << horizontal;
    EXPECT_EQ(host.messages, std::vector<std::string>{"Writing " + dir.file("run.OUT") +
                                                      " would replace the data file. Please give "
                                                      "the data file another extension."})
        << horizontal;
    EXPECT_EQ(test::ReadBytes(name), bytes) << horizontal;
  }
}

TEST(NetworkReader, NamesDecimalsAndDefaultWeights) {
  test::TempDir dir;
  test::ScriptedHost host;
  Network net;
  const std::string path = dir.write("net.dat", Join({
      "Names and decimals",
      "1 2 1 1 2",
      "Control001X 1000.125 1000",
      "P 1000.125 2000",
      "control001x p 1000.12",
      "CONTROL001X P control001x 45 30.5",
      "control001x P CONTROL001X 45 30 15.25 ",
      "p Control001x 180 0 0",
  }));
  ASSERT_TRUE(ReadNetworkFile(path, host, net)) << testing::PrintToString(host.messages);
  EXPECT_EQ(net.reportName, dir.file("net.OUT"));
  EXPECT_EQ(net.stations.name(1), "Control001");  // cut to 10 characters
  ASSERT_EQ(net.angles.size(), 2u);
  EXPECT_EQ(net.distances[0].fromStation, 1);
  EXPECT_EQ(net.distances[0].toStation, 2);
  EXPECT_EQ(net.angles[0].foreStation, 1);
  EXPECT_EQ(net.coordDecimals, 3);
  EXPECT_DOUBLE_EQ(net.convergenceTolerance, 0.0005);
  EXPECT_EQ(net.distDecimals, 2);
  EXPECT_EQ(net.angleDecimals, 2);
  EXPECT_FALSE(net.anglesInMinutes);  // the second angle has seconds
  EXPECT_FALSE(net.azimuthsInMinutes);
  EXPECT_FALSE(net.sigmaGiven);
  // 45 30.5 is 45 30 30.
  EXPECT_NEAR(net.angles[0].angle, (45 + 30.5 / 60) * kDegToRad, 1e-15);
  // Defaults: 1 unit, 1 / mean sight (both sights 1000 units long), 0.001 rad.
  EXPECT_DOUBLE_EQ(net.distances[0].sigma, 1.0);
  EXPECT_NEAR(net.angles[0].sigma, 1.0 / 1000.0, 1e-12);
  EXPECT_DOUBLE_EQ(net.azimuths[0].sigma, 0.001);
  EXPECT_EQ(net.degreesOfFreedom(), 2);
}

// A file the editor saved as UTF-8: the name is cut to 10 characters, not 10
// bytes (the 10th byte is inside the "\xE5"), and held in Windows-1252; a
// different name that agrees in those 10 characters is refused.
TEST(NetworkReader, Utf8NamesAreCutByCharacters) {
  test::TempDir dir;
  test::ScriptedHost host;
  Network net;
  const std::string path = dir.write("net.dat", Join({
      "UTF-8 names",
      "1 0 1 1 2",
      "\xC3\x96hrlings\xC3\xA5n 1000 1000",
      "P 1100 1000",
      "\xC3\x96hrlings\xC3\xA5nger P 100",
      "\xC3\x96hrlings\xC3\xA5nger P 90 0 0",
  }));
  EXPECT_FALSE(ReadNetworkFile(path, host, net));
  EXPECT_EQ(host.messages.back().rfind("Lines 3 and 5 give two different station names, \"", 0),
            0u);
  const std::string same = dir.write("same.dat", Join({
      "UTF-8 names",
      "1 0 1 1 2",
      "\xC3\x96hrlings\xC3\xA5nger 1000 1000",
      "P 1100 1000",
      "\xC3\x96hrlings\xC3\xA5nger P 100",
      "\xC3\x96HRLINGS\xC3\xA5nger P 90 0 0",
  }));
  ASSERT_TRUE(ReadNetworkFile(same, host, net)) << testing::PrintToString(host.messages);
  EXPECT_EQ(net.stations.name(1), "\xD6hrlings\xE5n");
  EXPECT_EQ(net.distances[0].fromStation, 1);
}

TEST(NetworkReader, ToleranceFollowsCoordinateDecimals) {
  const struct {
    const char* coordinates;
    double tolerance;
  } cases[] = {{"1000 2000", 0.5}, {"1000.12 2000", 0.005}, {"1000 2000.1234", 0.00005}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coordinates);
    test::TempDir dir;
    test::ScriptedHost host;
    Network net;
    const std::string path = dir.write(
        "net.dat", Join({"t", "2 0 0 1 2", "A 0 0", std::string("P ") + c.coordinates,
                         "A P 2236.07", "A P 2236.07"}));
    ASSERT_TRUE(ReadNetworkFile(path, host, net));
    EXPECT_DOUBLE_EQ(net.convergenceTolerance, c.tolerance);
  }
}

}  // namespace
}  // namespace trv
