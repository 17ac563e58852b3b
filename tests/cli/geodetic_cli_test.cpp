// trivanta-cli's geodetic commands: the datum option, the geocentric data
// files and the exit codes. Expected values from GeographicLib's tools:
//   echo "40 -105 41 -100" | GeodSolve -i -e 6378206.4 0.0033900753039287634 -p 6
//     (Clarke 1866: a 6378206.4, b 6356583.8)  -> 73.70412907025 76.95268986095 438082.922066
//   CartConvert -e 6378137 1/298.257222101 -p 6 <<< "40 -105 1600"
//     -> -1266643.136051 -4727176.538802 4079014.032269
//   CartConvert -r -e 6378137 1/298.257222101 -p 9 <<< "0 0 6356852.3141" -> 90 0 99.999959644
#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

// Path of the built command-line program, taken from the build's TRIVANTA_CLI; each test starts a
// shell command line with it.
const std::string kCli = TRIVANTA_CLI;
// The degree mark as the single byte the cp1252 output carries, so the finds below compare bytes
// exactly as the report writes them.
const std::string kDeg = "\xB0";

// Single quotes keep a temporary path one shell word even when it holds spaces.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

TEST(GeodeticCli, InverseOnTheDatumNamed) {
  std::string out;
  // The test expects the reference azimuth computed for longitudes -105 and -100, so the positive
  // Lon1D and Lon2D given here are read as west longitudes.
  ASSERT_EQ(test::RunCommand(kCli + " geodetic-inverse --encoding cp1252 --datum 'clarke 1866'"
                                    " Lat1D=40 Lon1D=105 H1=0 Lat2D=41 Lon2D=100 H2=0",
                             &out),
            0);
  // rfind at position 0 is a starts-with test: the datum line must open the output.
  EXPECT_EQ(out.rfind("     DATUM: Clarke 1866\n", 0), 0u) << out;
  // The reference 438082.922066 appears grouped with commas and cut to three decimals.
  EXPECT_NE(out.find("       Ellipsoidal distance =  438,082.922"), std::string::npos) << out;
  // 73.70412907° is 73°42'14.86": 0.70412907 × 60 = 42.2477', and 0.2477 × 60 = 14.86".
  EXPECT_NE(out.find("       Forward azimuth = 73" + kDeg + "42'14.86"), std::string::npos) << out;
}

TEST(GeodeticCli, GeocentricFilesBothWays) {
  test::TempDir dir;
  const std::string forward =
      dir.write("points.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/geocentric-forward.dat"));
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + " geocentric-forward " + Quoted(forward), &out), 0);
  // Standard output carries only the path of the written file, which takes the data file's stem
  // with .out.
  EXPECT_EQ(out, dir.file("points.out") + "\n");
  // CartConvert's -1266643.136051, -4727176.538802 and 4079014.032269 at five decimals with
  // grouping; the line ends in CRLF.
  EXPECT_NE(test::ReadBytes(dir.file("points.out"))
                .find("      BM01  40" + kDeg + "00'00.00000\" N 105" + kDeg +
                      "00'00.00000\" W  1600.000  -1,266,643.13605  -4,727,176.53880   "
                      "4,079,014.03227\r\n"),
            std::string::npos);

  // An input named .XYZ still yields net.out, so the output name replaces whatever extension the
  // data file had.
  const std::string inverse =
      dir.write("net.XYZ", test::ReadBytes(TRIVANTA_EXAMPLES "/geocentric-inverse.dat"));
  ASSERT_EQ(test::RunCommand(kCli + " geocentric-inverse " + Quoted(inverse), &out), 0);
  EXPECT_EQ(out, dir.file("net.out") + "\n");
  // The reference height of 99.999959644 prints as 100.000 at three decimals; longitude 0 has
  // blanks where a hemisphere letter would stand.
  EXPECT_NE(test::ReadBytes(dir.file("net.out"))
                .find("      POLE  90" + kDeg + "00'00.00000\" N   0" + kDeg +
                      "00'00.00000\"     100.000"),
            std::string::npos)
      << "no hemisphere letter on the pole's longitude of 0";
}

TEST(GeodeticCli, ExitCodes) {
  struct Case {
    const char* label;
    std::string arguments;
    int code;
  };
  // Exit 2 for the unknown datum and the unknown field name; 1 for a value that does not read, a
  // computation with no solution and a missing data file; 0 for a fully described user ellipsoid.
  const Case cases[] = {
      {"unknown datum", "radii LatD=45 --datum Mars", 2},
      {"unknown field", "radii Latitude=45", 2},
      {"bad field", "radii LatD=4x5", 1},
      {"no solution", "height-to-leveling H1=1 G1=0 H2=2 G2=979000", 1},
      {"missing data file", "geocentric-forward /nonexistent/points.dat", 1},
      {"user ellipsoid", "radii LatD=0 --datum 'Manual Entry' --ellipse-name Mine"
                         " --semi-major 6378137 --inverse-flattening 298.257223563", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Standard error is thrown away; only the exit code is compared, which RunCommand returns when
    // given no output string.
    EXPECT_EQ(test::RunCommand(kCli + " " + c.arguments + " 2>/dev/null"), c.code);
  }
}

}  // namespace
}  // namespace trv
