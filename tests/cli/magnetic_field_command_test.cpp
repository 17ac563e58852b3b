// trivanta-cli magnetic-field: the result text of a point of the publishers'
// test values, the model chosen by the date, the publisher's own file form,
// and the messages and exit codes of what cannot be computed.

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI + std::string(" magnetic-field ");
const std::string kCoefficients = TRIVANTA_EXAMPLES "/../data/geomag/";
const std::string kHeading = "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";

// WMM2025 high-precision test values at 2025.0, 65 km, 43 N 93 E (see the
// library's test of the same point for the published numbers).
const std::string kPublishedPoint =
    "     Magnetic Model: WMM-2025\r\n"
    "      LATITUDE = 43\xB0" "00'00\" N\r\n"
    "     LONGITUDE = 93\xB0" "00'00\" E\r\n"
    "      ALTITUDE = 65,000.00 meters\r\n"
    "          DATE =  1/ 1/2025\r\n"
    "\r\n"
    "     MAIN FIELD COMPONENTS           ANNUAL CHANGE\r\n"
    "     ---------------------           -------------\r\n"
    "      TI  =  55,627 nT                53 nT\r\n"
    "      Hi  =  24,301 nT                -4 nT\r\n"
    "      X   =  24,300 nT                -4 nT\r\n"
    "      Y   =     211 nT                -8 nT\r\n"
    "      Z   =  50,038 nT                60 nT\r\n"
    "      DIP =    64.1\xB0 N                 2 min/yr N\r\n"
    "      DEC =     0.5\xB0 E                 1 min/yr W\r\n"
    "\r\n"
    "     Note: nT is symbolic for nanoTeslas.\r\n";

std::string Filed(const std::string& arguments) {
  test::TempDir dir;
  const std::string file = dir.file("field.out");
  EXPECT_EQ(test::RunCommand(kCli + arguments + " --output '" + file + "' >/dev/null"), 0)
      << arguments;
  return test::ReadBytes(file);
}

TEST(MagneticFieldCommand, ResultOfAPublishedTestPoint) {
  const std::string point = "LAT=43 LON=93 HEIGHT=65000 DATE=2025-01-01";
  EXPECT_EQ(Filed(point + " --model 'WMM 2025'"), kHeading + kPublishedPoint + "\r\n");
  EXPECT_EQ(Filed(point + " --model WMM2025"), kHeading + kPublishedPoint + "\r\n");
  EXPECT_EQ(Filed(point + " --model wmm2025.cof"), kHeading + kPublishedPoint + "\r\n");
  // The newest installed model whose years cover the date is WMM 2025.
  EXPECT_EQ(Filed(point), kHeading + kPublishedPoint + "\r\n");
  // The publisher's file as distributed: release date header, closing nines.
  test::TempDir dir;
  std::string shipped = test::ReadBytes(kCoefficients + "WMM2025.cof");
  shipped.replace(0, shipped.find('\n'), "    2025.0            WMM-2025     11/13/2024");
  const std::string file = dir.write("WMM.COF", shipped + std::string(48, '9') + "\n" +
                                                    std::string(48, '9') + "\n");
  EXPECT_EQ(Filed(point + " --coefficients '" + file + "'"), kHeading + kPublishedPoint + "\r\n");
}

// The model name printed is the file header's: the definitive models after
// 2009, the predictive one where none is definitive yet, and the end of WMM
// 2025's life span still covered.
TEST(MagneticFieldCommand, ModelChosenByTheDate) {
  struct Case {
    const char* date;
    const char* model;
  };
  for (const Case c : {Case{"1952-06-01", "DGRF-1950"}, Case{"2007-03-01", "WMM-2005"},
                       Case{"2015-07-01", "DGRF-2015"}, Case{"2024-06-01", "DGRF-2020"},
                       Case{"2026-01-01", "WMM-2025"}, Case{"2030-01-01", "WMM-2025"}}) {
    SCOPED_TRACE(c.date);
    std::string out;
    ASSERT_EQ(test::RunCommand(kCli + "LAT=45 LON=-75 HEIGHT=0 DATE=" + c.date, &out), 0) << out;
    EXPECT_EQ(out.rfind("     Magnetic Model: " + std::string(c.model) + "\n", 0), 0u) << out;
    EXPECT_NE(out.find("     LONGITUDE = 75\xC2\xB0" "00'00\" W\n"), std::string::npos) << out;
  }
}

// WMM 2005, 1 January 2006, 87°30'N 148°W: D 177.639° and one year later
// -179.364°, so the change is 2.998°/yr east, not 357° west.
TEST(MagneticFieldCommand, DeclinationChangeAcross180) {
  std::string out;
  ASSERT_EQ(test::RunCommand(kCli + "LAT='87 30' LON=-148 HEIGHT=0 DATE=2006-01-01 "
                                    "--model 'WMM 2005' --encoding cp1252",
                             &out),
            0);
  EXPECT_NE(out.find("      DEC =   177.6\xB0 E               180 min/yr E\n"), std::string::npos)
      << out;
}

TEST(MagneticFieldCommand, WhatCannotBeComputed) {
  struct Case {
    const char* label;
    std::string arguments;
    int exitCode;
    std::string message;  // the start of standard error
  };
  const Case cases[] = {
      {"after the life span", "LAT=0 LON=0 HEIGHT=0 DATE=2030-01-02 --model 'WMM 2025'", 1,
       "SORRY -- TIME EXTENDS BEYOND MODEL 5-YEAR LIFE SPAN.\n"},
      {"no model covers the date", "LAT=0 LON=0 HEIGHT=0 DATE=2031-01-01", 1,
       "No installed model covers the year 2031: name one with --model or --coefficients.\n"},
      {"a listed model not installed", "LAT=0 LON=0 HEIGHT=0 DATE=1911-01-01 --model 'BGS 1910'",
       2, "trivanta-cli magnetic-field: unknown model 'BGS 1910'"},
      {"no such day", "LAT=0 LON=0 HEIGHT=0 DATE=2025-02-29", 2,
       "trivanta-cli magnetic-field: DATE must be a day of the calendar written YYYY-MM-DD"},
      {"missing coefficient file", "LAT=0 LON=0 HEIGHT=0 DATE=2025-01-01 --coefficients /nonexistent.cof",
       1, "File /nonexistent.cof does not exist. Please reload software.\n"},
      {"bad latitude", "LAT=4x LON=0 HEIGHT=0 DATE=2025-01-01", 1, ""},
      {"date not YYYY-MM-DD", "LAT=0 LON=0 HEIGHT=0 DATE=2025/01/01", 2,
       "trivanta-cli magnetic-field: DATE must be a day of the calendar written YYYY-MM-DD"},
      {"both model options", "LAT=0 LON=0 HEIGHT=0 DATE=2025-01-01 --model 'WMM 2025' --coefficients x", 2,
       "trivanta-cli magnetic-field: give --model or --coefficients, not both"},
      {"unknown model", "LAT=0 LON=0 HEIGHT=0 DATE=2025-01-01 --model 'WMM 2030'", 2,
       "trivanta-cli magnetic-field: unknown model 'WMM 2030'"},
      {"four parts of an angle", "LAT='1 2 3 4' LON=0 HEIGHT=0 DATE=2025-01-01", 2,
       "trivanta-cli magnetic-field: LAT is degrees, minutes and seconds at most"},
      {"unknown field", "LAT=0 LON=0 ELEVATION=0 DATE=2025-01-01", 2,
       "trivanta-cli magnetic-field: unknown field 'ELEVATION'"},
      {"latitude left out", "LON=0 HEIGHT=0 DATE=2025-01-01", 2,
       "trivanta-cli magnetic-field: give LAT="},
      {"height left out", "LAT=0 LON=0 DATE=2025-01-01", 2,
       "trivanta-cli magnetic-field: give HEIGHT="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string err;
    EXPECT_EQ(test::RunCommand(kCli + c.arguments + " 2>&1 >/dev/null", &err), c.exitCode);
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
  }
}

}  // namespace
}  // namespace trv
