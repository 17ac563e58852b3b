// The photogrammetric chain on a synthetic stereo pair made independently by
// tests/data/photo/synthetic_photos.py (its own collinearity equations and
// least squares): interior orientation -> ".res" -> space resection -> ".INT"
// -> space intersection -> ".GRD", and trilateration -> ".PTS" -> space
// resection. Exact measurements must give back the known orientations and
// ground points; seeded noise must stay within three standard deviations of
// the truth and agree with the script's estimates.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "core/io/text_file.h"
#include "core/text/number_grammar.h"
#include "core/text/reader.h"
#include "core/text/format.h"
#include "photo/shared/exchange_number.h"
#include "photo/orientation/interior_orientation.h"
#include "photo/orientation/space_intersection.h"
#include "photo/orientation/space_resection.h"
#include "photo/trilateration/trilateration.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kChain = TRIVANTA_TEST_DATA "/chain/";

// "kind name..." -> values, from expected.txt.
std::map<std::string, std::vector<double>> Expected() {
  std::map<std::string, std::vector<double>> table;
  std::ifstream in(kChain + "expected.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string kind, name, word;
    words >> kind >> name;
    std::string key = kind + " " + name;
    std::vector<double> values;
    while (words >> word) {
      const auto value = detail::ParseReal(word);
      if (value) values.push_back(*value); else key += " " + word;
    }
    table[key] = values;
  }
  return table;
}

// Tokens of each line of a written file; every number read back.
std::vector<std::vector<std::string>> Tokens(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  const TextFile file = ReadTextFile(path);
  EXPECT_TRUE(file.ok()) << path;
  for (const std::string& line : file.lines) {
    std::istringstream words(line);
    std::vector<std::string> row;
    std::string word;
    while (words >> word) row.push_back(word);
    rows.push_back(row);
  }
  return rows;
}

double Number(const std::string& token) {
  const auto value = detail::ParseReal(token);
  EXPECT_TRUE(value) << token;
  // The exchange form reads back as the very value written.
  if (value && token.find('E') != std::string::npos) {
    const std::string written = ExchangeNumber(*value);
    EXPECT_EQ(written.substr(written.find_first_not_of(' ')), token);
  }
  return value.value_or(NAN);
}

struct Chain {
  test::TempDir dir;
  test::ScriptedHost host;

  std::string copy(const std::string& name) {
    return dir.write(name, test::ReadBytes(kChain + name));
  }
  // Interior orientation of one measured file; the path of its ".res".
  std::string interior(const std::string& measured, int fiducials = 8) {
    InteriorOrientationInput input{152.346, fiducials, copy(measured), copy("camera.fid")};
    std::string report;
    EXPECT_TRUE(RunInteriorOrientation(host, input, report)) << measured;
    return dir.file(measured.substr(0, measured.find('.')) + ".res");
  }
  // Space resection; the path of its report (".INT" beside it).
  std::string resect(const std::string& res, const std::string& control, const std::string& name) {
    const SpaceResectionInput input{res, copy(control), dir.file(name + ".OUT")};
    EXPECT_TRUE(RunSpaceResection(host, input)) << name;
    return input.reportFile;
  }
  std::string intersect(const std::string& left, const std::string& right) {
    const SpaceIntersectionInput input{left, right, dir.file("pair.OUT")};
    EXPECT_TRUE(RunSpaceIntersection(host, input));
    return input.reportFile;
  }
};

// omega phi kappa XL YL ZL from an ".INT" file.
std::vector<double> Orientation(const std::string& intFile) {
  const auto rows = Tokens(intFile);
  std::vector<double> eo;
  for (int line = 1; line <= 2; ++line)
    for (const std::string& token : rows.at(line)) eo.push_back(Number(token));
  return eo;
}

std::map<std::string, std::vector<double>> GroundPoints(const std::string& grd) {
  std::map<std::string, std::vector<double>> points;
  for (const auto& row : Tokens(grd))
    if (row.size() == 4) points[row[0]] = {Number(row[1]), Number(row[2]), Number(row[3])};
  return points;
}

std::string Slurp(const std::string& path) { return test::ReadBytes(path); }

TEST(PhotogrammetricChain, ExactMeasurementsGiveBackTheTruth) {
  const auto expected = Expected();
  Chain c;
  std::string intFiles[2];
  const char* sides[2] = {"left", "right"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(sides[k]);
    const std::string side = sides[k];
    const std::string res = c.interior(side + "_exact.dat");
    // The ".res" photo coordinates are the projections, in file order.
    const auto rows = Tokens(res);
    ASSERT_EQ(rows.at(1), std::vector<std::string>{"15"});
    EXPECT_NEAR(Number(rows[0][0]), 152.346, 0);
    for (std::size_t i = 2; i < rows.size(); ++i) {
      if (rows[i].empty()) continue;
      const auto& truth = expected.at("photo " + side + " " + rows[i][0]);
      EXPECT_NEAR(Number(rows[i][1]), truth[0], 1e-9) << rows[i][0];
      EXPECT_NEAR(Number(rows[i][2]), truth[1], 1e-9) << rows[i][0];
    }
    const std::string report = c.resect(res, "ground.ctl", side);
    intFiles[k] = report.substr(0, report.size() - 4) + ".INT";
    const auto eo = Orientation(intFiles[k]);
    const auto& truth = expected.at("truth " + side);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(eo[i], truth[i], 1e-9) << "angle " << i;
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(eo[i], truth[i], 1e-6) << "station " << i;
    // The points without control, the first of the file among them, follow.
    const auto intRows = Tokens(intFiles[k]);
    ASSERT_GE(intRows.size(), 4u);
    EXPECT_EQ(intRows[3].at(0), "P1");
  }
  const std::string report = c.intersect(intFiles[0], intFiles[1]);
  const auto points = GroundPoints(c.dir.file("pair.GRD"));
  ASSERT_EQ(points.size(), 5u);
  for (const auto& [id, xyz] : points) {
    const auto& truth = expected.at("truth " + id);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(xyz[i], truth[i], 1e-6) << id << " " << i;
  }
  EXPECT_EQ(Slurp(report).find("is bad"), std::string::npos);
  EXPECT_TRUE(c.host.messages.empty());
}

TEST(PhotogrammetricChain, NoisyMeasurementsStayWithinTheirStandardDeviations) {
  const auto expected = Expected();
  Chain c;
  std::string intFiles[2];
  const char* sides[2] = {"left", "right"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(sides[k]);
    const std::string side = sides[k];
    const std::string res = c.interior(side + ".dat");
    // The affine parameters and reference variance of the script.
    const std::string io = Slurp(c.dir.file(side + ".out"));
    const auto& affine = expected.at("affine " + side);
    EXPECT_NE(io.find(" a = " + Str(affine[0], 12, 5) + " \xB1"), std::string::npos);
    EXPECT_NE(io.find(" c = " + Str(affine[2], 12, 3) + " \xB1"), std::string::npos);
    EXPECT_NE(io.find(" f = " + Str(affine[5], 12, 3) + " \xB1"), std::string::npos);
    // S0^2 is about 1e-5: four decimals would show none of it.
    const char* variance[2] = {"1.672E-5", "8.794E-6"};
    EXPECT_NE(io.find(std::string("Adjustment's Reference Variance = ") + variance[k] + "\r\n"),
              std::string::npos)
        << io;
    EXPECT_NE(io.find("    t-value: "), std::string::npos);
    const std::string report = c.resect(res, "ground.ctl", side);
    intFiles[k] = report.substr(0, report.size() - 4) + ".INT";
    const auto eo = Orientation(intFiles[k]);
    const auto& truth = expected.at("truth " + side);
    const auto& estimate = expected.at("estimate " + side);
    const auto& sigma = expected.at("sigma " + side);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(eo[i], truth[i], 3 * sigma[i]) << "element " << i;
      EXPECT_NEAR(eo[i], estimate[i], 0.05 * sigma[i]) << "element " << i;
    }
    EXPECT_NE(Slurp(report).find("     +/- "), std::string::npos);
  }
  c.intersect(intFiles[0], intFiles[1]);
  const auto points = GroundPoints(c.dir.file("pair.GRD"));
  ASSERT_EQ(points.size(), 5u);
  for (const auto& [id, xyz] : points) {
    const auto& truth = expected.at("truth " + id);
    const auto& estimate = expected.at("estimate " + id);
    const auto& sigma = expected.at("sigma " + id);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(xyz[i], truth[i], 3 * sigma[i]) << id << " " << i;
      EXPECT_NEAR(xyz[i], estimate[i], 0.05 * sigma[i]) << id << " " << i;
    }
  }
  EXPECT_TRUE(c.host.messages.empty());
}

// The left photo measured with a scale (examples/photogrammetry-left-distances.dat,
// written by tests/data/photo/chain/distances.py from the exact photo
// coordinates, distances to 0.01 mm): trilateration's points file goes to the
// space resection as it is, and the orientation comes back within what such
// readings allow (the comparator run's standard deviations, noise of the same
// size).
TEST(PhotogrammetricChain, TrilaterationPointsFeedTheResection) {
  const auto expected = Expected();
  Chain c;
  const std::string data = c.dir.write(
      "distances.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/photogrammetry-left-distances.dat"));
  ASSERT_TRUE(RunTrilateration(c.host, {data, {}}));
  c.resect(c.dir.file("distances.PTS"), "ground.ctl", "distances");
  const auto eo = Orientation(c.dir.file("distances.INT"));
  const auto& truth = expected.at("truth left");
  const auto& sigma = expected.at("sigma left");
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(eo[i], truth[i], 3 * sigma[i]) << "element " << i;
  // P1 to P5 have no control: they go on to the intersection.
  int points = 0;
  for (const auto& row : Tokens(c.dir.file("distances.INT"))) points += row.size() == 5;
  EXPECT_EQ(points, 5);
  EXPECT_TRUE(c.host.messages.empty());
}

TEST(PhotogrammetricChain, ThreeControlPointsFixThePhotoWithoutStatistics) {
  const auto expected = Expected();
  Chain c;
  const std::string report = c.resect(c.interior("left_exact.dat"), "ground3.ctl", "three");
  const std::string text = Slurp(report);
  EXPECT_EQ(text.find("+/-"), std::string::npos);
  EXPECT_EQ(text.find("Iteration >"), std::string::npos);
  const auto eo = Orientation(c.dir.file("three.INT"));
  const auto& truth = expected.at("truth left");
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(eo[i], truth[i], 1e-9) << "angle " << i;
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(eo[i], truth[i], 1e-6) << "station " << i;
  // The control points left out of the control file are now points to intersect.
  int points = 0;
  for (const auto& row : Tokens(c.dir.file("three.INT"))) points += row.size() == 5;
  EXPECT_EQ(points, 12);
}

TEST(PhotogrammetricChain, VerticalPhotoHasNoSwingOrAzimuth) {
  const auto expected = Expected();
  Chain c;
  const std::string report = c.resect(c.copy("vertical.res"), "ground.ctl", "vertical");
  const std::string text = Slurp(report);
  EXPECT_NE(text.find("   Tilt = 0\xB0" "00'00.0\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("  Swing = 0\xB0" "00'00.0\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("Azimuth = 0\xB0" "00'00.0\"\r\n"), std::string::npos);
  const auto eo = Orientation(c.dir.file("vertical.INT"));
  const auto& truth = expected.at("truth vertical");
  // kappa may come back as a full turn: the same rotation.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(std::remainder(eo[i] - truth[i], 2 * std::numbers::pi), 0, 1e-9) << i;
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(eo[i], truth[i], 1e-6) << i;
  EXPECT_TRUE(c.host.messages.empty());
}

TEST(PhotogrammetricChain, PairWithoutPhotoDistanceIsLeftOutOfTheFlyingHeight) {
  // C1 listed twice in a row: that pair has no photo distance and gives no
  // flying height, the other pairs still do.
  const auto expected = Expected();
  Chain c;
  auto rows = Tokens(kChain + "vertical.res");
  std::string text = rows[0][0] + "\r\n" + std::to_string(std::stoi(rows[1][0]) + 1) + "\r\n";
  for (std::size_t i = 2; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    const std::string line = rows[i][0] + " " + rows[i][1] + " " + rows[i][2] + "\r\n";
    text += line;
    if (i == 2) text += line;
  }
  const std::string res = c.dir.write("twice.res", text);
  c.resect(res, "ground.ctl", "twice");
  const auto eo = Orientation(c.dir.file("twice.INT"));
  const auto& truth = expected.at("truth vertical");
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(eo[i], truth[i], 1e-6) << i;
  EXPECT_TRUE(c.host.messages.empty());
}

TEST(PhotogrammetricChain, ZeroSigmaMeansNotGiven) {
  // Sigmas of 0 count as not given instead of weighing infinitely (which
  // would end the solution): the run gives the same orientation.
  Chain c;
  auto rows = Tokens(kChain + "vertical.res");
  std::string zero = rows[0][0] + "\r\n" + rows[1][0] + "\r\n";
  for (std::size_t i = 2; i < rows.size(); ++i)
    if (!rows[i].empty()) zero += rows[i][0] + " " + rows[i][1] + " " + rows[i][2] + " 0 0\r\n";
  c.resect(c.copy("vertical.res"), "ground.ctl", "given");
  c.resect(c.dir.write("zero.res", zero), "ground.ctl", "zero");
  EXPECT_EQ(Slurp(c.dir.file("zero.INT")), Slurp(c.dir.file("given.INT")));
  EXPECT_TRUE(c.host.messages.empty());
}

}  // namespace
}  // namespace trv
