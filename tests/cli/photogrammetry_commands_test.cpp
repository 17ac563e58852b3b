// trivanta-cli interior-orientation, space-resection and space-intersection on
// the example stereo pair: the whole chain through the exchange files, the
// five ground points, and the usage errors.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Drives the tool's photogrammetry chain in a temporary directory: interior-orientation on each
// side of the stereo pair, space-resection on its result against the ground control, then
// space-intersection of the two resected photos. Each step names its output file on standard
// output, and each step's output file is the next step's input. The ground file is then checked
// for the five pass points, and the --points CSV is compared value for value with it. A second
// test checks the exit codes of bad arguments: 1 for too few fiducials, 2 for usage errors.
const std::string kCli = TRIVANTA_CLI;
const std::string kExamples = TRIVANTA_EXAMPLES "/";

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(PhotogrammetryCommands, ExampleChainRunsEndToEnd) {
  test::TempDir dir;
  std::string photo[2];
  const char* sides[2] = {"left", "right"};
  for (int k = 0; k < 2; ++k) {
    const std::string side = sides[k];
    const std::string data = dir.write(
        side + ".dat", test::ReadBytes(kExamples + "photogrammetry-" + side + ".dat"));
    dir.write(side + ".fid", test::ReadBytes(kExamples + "photogrammetry-camera.fid"));
    std::string out;
    // The fiducial file defaults to the measured file's name with ".fid".
    ASSERT_EQ(test::RunCommand(kCli + " interior-orientation " + Quoted(data) +
                                   " FOCAL=152.346 COUNT=8", &out), 0);
    // interior-orientation prints the path of the .out file it writes beside the measured file;
    // the .res file it also writes there is read by space-resection below.
    EXPECT_EQ(out, dir.file(side + ".out") + "\n");
    const std::string control =
        dir.write("ground.ctl", test::ReadBytes(kExamples + "photogrammetry-ground.ctl"));
    ASSERT_EQ(test::RunCommand(kCli + " space-resection " + Quoted(dir.file(side + ".res")) + " " +
                                   Quoted(control) + " --output " + Quoted(dir.file(side + "-eo")),
                               &out), 0);
    // From the --output base the resection prints the .OUT path; its .INT file is what
    // space-intersection reads.
    EXPECT_EQ(out, dir.file(side + "-eo.OUT") + "\n");
    photo[k] = dir.file(side + "-eo.INT");
  }
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + " space-intersection " + Quoted(photo[0]) + " " +
                                 Quoted(photo[1]) + " --output " + Quoted(dir.file("pair.GRD")),
                             &out), 0);
  EXPECT_EQ(out, dir.file("pair.OUT") + "\n");

  // The five pass points, each with its name and three numbers.
  const std::string ground = test::ReadBytes(dir.file("pair.GRD"));
  for (const char* id : {"P1 ", "P2 ", "P3 ", "P4 ", "P5 "})
    EXPECT_TRUE(ground.rfind(id, 0) == 0 || ground.find(std::string("\r\n") + id) != std::string::npos)
        << id;

  // --points: the ground points again, Y as northing, X as easting, Z as
  // elevation, each the very double the .GRD carries.
  ASSERT_EQ(test::RunCommand(kCli + " space-intersection " + Quoted(photo[0]) + " " +
                             Quoted(photo[1]) + " --output " + Quoted(dir.file("again")) +
                             " --points " + Quoted(dir.file("ground.csv"))),
            0);
  std::istringstream grd(ground), csv(test::ReadBytes(dir.file("ground.csv")));
  std::string id, csvLine;
  double x, y, z;
  int points = 0;
  // Assumes each .GRD record is a name and three numbers read in order; the loop ends at whichever
  // stream runs out first, so the count below guards against a short CSV.
  while (grd >> id >> x >> y >> z && std::getline(csv, csvLine)) {
    SCOPED_TRACE(id);
    std::istringstream fields(csvLine);
    std::string name, n, e, h;
    std::getline(fields, name, ',');
    std::getline(fields, n, ',');
    std::getline(fields, e, ',');
    std::getline(fields, h, ',');
    EXPECT_EQ(name, id);
    // Exact equality: the CSV must carry the very doubles the .GRD holds, with northing from Y and
    // easting from X.
    EXPECT_EQ(std::stod(n), y);
    EXPECT_EQ(std::stod(e), x);
    EXPECT_EQ(std::stod(h), z);
    ++points;
  }
  EXPECT_EQ(points, 5);
}

TEST(PhotogrammetryCommands, UsageErrors) {
  test::TempDir dir;
  // Only two fiducial lines, fewer than the three the tool requires, so the run fails with exit 1
  // and the message below.
  const std::string data = dir.write("m.dat", "F1 1 1\r\nF2 2 1\r\n");
  std::string err;
  EXPECT_EQ(test::RunCommand(kCli + " interior-orientation " + Quoted(data) + " COUNT=2 2>&1",
                             &err), 1);
  EXPECT_NE(err.find("You must observe at least 3 fiducial/control points."), std::string::npos);
  EXPECT_EQ(test::RunCommand(kCli + " interior-orientation " + Quoted(data) +
                             " FOCAL=abc 2>/dev/null"), 2);
  // space-resection is given no control file, and space-intersection gets no --output, so both are
  // usage errors with exit 2.
  EXPECT_EQ(test::RunCommand(kCli + " space-resection " + Quoted(data) + " 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " space-intersection " + Quoted(data) + " " + Quoted(data) +
                             " 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
