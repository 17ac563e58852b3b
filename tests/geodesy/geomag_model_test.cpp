// Reading coefficient files, the synthesis where the general formulas break
// down (the geographic poles, a field due south), and the model list and
// calendar of the geomagnetic field dialog.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/io/text_file.h"
#include "geodesy/geomag/field_synthesis.h"
#include "geodesy/geomag/model_list.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCoefficients = TRIVANTA_EXAMPLES "/../data/geomag/";
constexpr double kDeg = std::numbers::pi / 180;

// WGS 84 axes and the reference radius, km.
constexpr double kA = 6378.137, kB = 6356.752314245179, kRe = 6371.2;

TEST(GeomagLoadModel, EveryBadFileNamesItsProblem) {
  struct Case {
    const char* label;
    std::string bytes;
    std::string problem;
  };
  const Case cases[] = {
      {"empty", "", "File F is empty."},
      {"binary", std::string("2025.0 X 5\n1 0 1 0 0 0\0\n", 24), "File F is not a text file."},
      {"no life span", "2025.0 WMM-2025\n1 0 1 0 0 0\n",
       "Line 1: the first line must hold the epoch, the model name and the life span."},
      {"epoch not a number", "WMM 2025 5\n1 0 1 0 0 0\n",
       "Line 1: the first line must hold the epoch, the model name and the life span."},
      {"life span below a year", "2025.0 X 0.5\n1 0 1 0 0 0\n",
       "Line 1: the life span must be at least one year."},
      {"five numbers", "2025.0 X 5\n1 0 1 0 0\n",
       "Line 2: a coefficient line holds n, m, g, h, dg and dh."},
      {"seven numbers", "2025.0 X 5\n1 0 1 0 0 0 0\n",
       "Line 2: a coefficient line holds n, m, g, h, dg and dh."},
      {"degree 13", "2025.0 X 5\n1 0 1 0 0 0\n13 0 1 0 0 0\n", "Line 3: the degree must be 1 to 12."},
      {"degree 0", "2025.0 X 5\n0 0 1 0 0 0\n", "Line 2: the degree must be 1 to 12."},
      {"order above degree", "2025.0 X 5\n1 2 1 0 0 0\n", "Line 2: the order must be 0 to the degree."},
      {"fractional degree", "2025.0 X 5\n1.5 0 1 0 0 0\n",
       "Line 2: the degree and order must be whole numbers."},
      {"coefficient not a number", "2025.0 X 5\n1 0 1 0 x 0\n", "Line 2: \"x\" is not a number."},
      {"given twice", "2025.0 X 5\n1 0 1 0 0 0\n1 0 2 0 0 0\n",
       "Line 3: the coefficient of degree 1 and order 0 is given twice."},
      {"header only", "2025.0 X 5\n", "The file holds no coefficients."},
      {"ended before any", "2025.0 X 5\n9999 0 0 0 0 0\n1 0 1 0 0 0\n",
       "The file holds no coefficients."},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = dir.write("F", c.bytes);
    std::string problem = c.problem;
    if (const auto at = problem.find("File F"); at != std::string::npos)
      problem.replace(at, 6, "File " + path);
    const ModelLoad load = LoadModel(path);
    EXPECT_EQ(load.failure, "Error in reading data file " + path + "\r" + problem);
  }
  const std::string missing = dir.file("none.cof");
  EXPECT_EQ(LoadModel(missing).failure,
            "Error in reading data file " + missing + "\rFile " + missing + " was not found.");
}

// The publisher's own file: a release date where the life span goes, and two
// closing lines of 48 nines; CR LF line ends and blank lines do no harm.
TEST(GeomagLoadModel, ReadsThePublishersFileAsDistributed) {
  const TextFile shipped = ReadTextFile(kCoefficients + "WMM2025.cof");
  ASSERT_TRUE(shipped.ok());
  std::string bytes = "    2025.0            WMM-2025     11/13/2024\r\n\r\n";
  for (std::size_t i = 1; i < shipped.lines.size(); ++i) bytes += shipped.lines[i] + "\r\n";
  bytes += std::string(48, '9') + "\r\n" + std::string(48, '9') + "\r\n";
  test::TempDir dir;
  const ModelLoad distributed = LoadModel(dir.write("WMM.COF", bytes));
  const ModelLoad normalised = LoadModel(kCoefficients + "WMM2025.cof");
  ASSERT_TRUE(distributed.ok()) << distributed.failure;
  ASSERT_TRUE(normalised.ok()) << normalised.failure;
  EXPECT_EQ(distributed.model.name, "WMM-2025");
  EXPECT_EQ(distributed.model.lifeSpan, 5);
  EXPECT_EQ(distributed.model.maxDegree, 12);
  EXPECT_EQ(distributed.model.g, normalised.model.g);
  EXPECT_EQ(distributed.model.dh, normalised.model.dh);
}

// Every shipped file loads with the header and degree its provenance records.
TEST(GeomagLoadModel, EveryShippedFileLoads) {
  struct Case {
    const char* file;
    const char* name;
    double epoch;
    int degree;
  };
  const Case cases[] = {
      {"WMM2025.cof", "WMM-2025", 2025, 12}, {"WMM2020.cof", "WMM-2020", 2020, 12},
      {"WMM2005.cof", "WMM-2005", 2005, 12}, {"WMM2000.cof", "WMM-2000", 2000, 12},
      {"WMM-95.cof", "WMM-95", 1995, 12},    {"WMM-90.cof", "WMM-90", 1990, 12},
      {"IGRF2025.cof", "IGRF-2025", 2025, 12}, {"IGRF2020.cof", "IGRF-2020", 2020, 12},
      {"IGRF2005.cof", "IGRF-2005", 2005, 12}, {"IGRF2000.cof", "IGRF-2000", 2000, 10},
      {"IGRF-95.cof", "IGRF-1995", 1995, 10},  {"DGRF-90.cof", "DGRF-1990", 1990, 10},
      {"DGRF-45.cof", "DGRF-1945", 1945, 10},  {"DGRF-00.cof", "IGRF-1900", 1900, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ModelLoad load = LoadModel(kCoefficients + c.file);
    ASSERT_TRUE(load.ok()) << load.failure;
    EXPECT_EQ(load.model.name, c.name);
    EXPECT_EQ(load.model.epoch, c.epoch);
    EXPECT_EQ(load.model.lifeSpan, 5);
    EXPECT_EQ(load.model.maxDegree, c.degree);
  }
}

ModelLoad Synthetic(const std::string& coefficientLine) {
  test::TempDir dir;
  return LoadModel(dir.write("dipole.cof", "2000.0 DIPOLE 5\n" + coefficientLine + "\n"));
}

// A reversed axial dipole (g10 > 0) points due south on the equator: at
// r = a, X = -g10 (re/a)^3, Y = Z = 0, so D = +180 degrees, not 0 or -180.
TEST(GeomagSynthesis, FieldDueSouthHasDeclination180) {
  const ModelLoad load = Synthetic("1 0 30000.0 0.0 0.0 0.0\n1 1 0.0 0.0 0.0 0.0");
  ASSERT_TRUE(load.ok());
  const MagneticElements e = FieldSynthesis(load.model, 0, 0, 0, 2000.0);
  const double x = -30000 * std::pow(kRe / kA, 3);
  EXPECT_NEAR(e.x, x, 1e-9);
  EXPECT_NEAR(e.y, 0, 1e-9);
  EXPECT_NEAR(e.z, 0, 1e-9);
  EXPECT_NEAR(e.f, -x, 1e-9);
  EXPECT_DOUBLE_EQ(e.declination, std::numbers::pi);
  EXPECT_NEAR(e.inclination, 0, 1e-12);
}

// At a geographic pole the east component cannot be divided by sin(colatitude)
// = 0. An equatorial dipole g11 is a uniform horizontal field there, of size
// g11 (re/b)^3 toward longitude 180; seen from meridian L: X = +-g11 k cos L
// (north pole +, south pole -), Y = g11 k sin L, Z = 0.
TEST(GeomagSynthesis, GeographicPoles) {
  const ModelLoad load = Synthetic("1 0 0.0 0.0 0.0 0.0\n1 1 1000.0 0.0 0.0 0.0");
  ASSERT_TRUE(load.ok());
  const double k = 1000 * std::pow(kRe / kB, 3), lon = 30 * kDeg;
  for (const double pole : {90.0, -90.0}) {
    SCOPED_TRACE(pole);
    const MagneticElements e = FieldSynthesis(load.model, pole * kDeg, lon, 0, 2000.0);
    EXPECT_NEAR(e.x, (pole > 0 ? 1 : -1) * k * std::cos(lon), 1e-9);
    EXPECT_NEAR(e.y, k * std::sin(lon), 1e-9);
    EXPECT_NEAR(e.z, 0, 1e-9);
  }
  // A real model at the pole: finite, and continuous with a point 0.36" away.
  const ModelLoad wmm = LoadModel(kCoefficients + "WMM2025.cof");
  ASSERT_TRUE(wmm.ok());
  const MagneticElements at = FieldSynthesis(wmm.model, 90 * kDeg, 0, 0, 2025.0);
  const MagneticElements near = FieldSynthesis(wmm.model, (90 - 1e-4) * kDeg, 0, 0, 2025.0);
  EXPECT_NEAR(at.x, near.x, 0.5);
  EXPECT_NEAR(at.y, near.y, 0.5);
  EXPECT_NEAR(at.z, near.z, 0.5);
}

TEST(GeomagSynthesis, LifeSpanIsMeasuredBothWaysFromTheEpoch) {
  GeomagModel m;
  m.epoch = 2025.0;
  m.lifeSpan = 5;
  EXPECT_TRUE(WithinLifeSpan(m, 2030.0));
  EXPECT_FALSE(WithinLifeSpan(m, 2030.001));
  EXPECT_TRUE(WithinLifeSpan(m, 2020.0));
  EXPECT_FALSE(WithinLifeSpan(m, 2019.99));
  EXPECT_EQ(LifeSpanMessage(m).substr(0, 50), "SORRY -- TIME EXTENDS BEYOND MODEL 5-YEAR LIFE SPA");
}

// A declination passing +-180 changes by a few degrees, not by a full turn.
TEST(GeomagSynthesis, AnnualChangeOfDeclinationAcross180) {
  MagneticElements now, later;
  now.f = later.f = 50000;
  now.declination = 177.639 * kDeg;
  later.declination = -179.364 * kDeg;
  EXPECT_NEAR(AnnualChange(now, later).declination / kDeg, 2.997, 1e-9);
  EXPECT_NEAR(AnnualChange(later, now).declination / kDeg, -2.997, 1e-9);
}

TEST(GeomagCalendar, DecimalYearsAndLeapYears) {
  EXPECT_EQ(DecimalYear(2005, 1, 1), 2005.0);
  EXPECT_DOUBLE_EQ(DecimalYear(2005, 12, 31), 2005 + 364.0 / 365);
  EXPECT_DOUBLE_EQ(DecimalYear(2024, 3, 1), 2024 + 59.0 / 365);
  struct Case {
    int year, month, days;
  };
  for (const Case c : {Case{2024, 2, 29}, Case{2025, 2, 28}, Case{1900, 2, 28}, Case{1600, 2, 29},
                       Case{2000, 2, 29}, Case{1800, 2, 28}, Case{2025, 4, 30}, Case{2025, 12, 31},
                       Case{2025, 13, 0}}) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days);
  }
}

TEST(GeomagModelList, TheHistoricalListThenTheCurrentModels) {
  const auto& list = MagneticModelList();
  ASSERT_EQ(list.size(), 40u);
  EXPECT_STREQ(list[0].listText, "WMM 2005");
  EXPECT_STREQ(list[9].fileName, "DGRF-85.cof");
  EXPECT_EQ(list[26].firstYear, 1900);
  EXPECT_STREQ(list[26].fileName, "DGRF-00.cof");
  EXPECT_EQ(list[28].years, 20);
  EXPECT_STREQ(list[kManualModelEntry].listText, "Manual entry");
  EXPECT_STREQ(list[36].fileName, "WMM2025.cof");
  EXPECT_STREQ(list[39].listText, "IGRF 2020");
  EXPECT_EQ(FindMagneticModel("igrf 2025"), 38);
  EXPECT_EQ(FindMagneticModel("WMM2020.COF"), 37);
  EXPECT_FALSE(FindMagneticModel("WMM 2030"));
}

TEST(GeomagModelList, FilesAndTheDefaultModel) {
  const std::vector<std::string> shipped = {kCoefficients};
  EXPECT_EQ(DefaultMagneticModel(2026, shipped), 36);  // WMM 2025
  EXPECT_EQ(DefaultMagneticModel(2024, shipped), 37);  // WMM 2020
  EXPECT_EQ(DefaultMagneticModel(1993, shipped), 7);   // WMM 90
  EXPECT_EQ(DefaultMagneticModel(1903, shipped), 26);  // DGRF 00
  EXPECT_FALSE(DefaultMagneticModel(2030, shipped));
  EXPECT_FALSE(DefaultMagneticModel(2012, shipped));  // no model of 2010 or 2015 is shipped
  test::TempDir empty;
  const ModelFileSearch bgs = FindModelFile(MagneticModelList()[27], {empty.path(), kCoefficients});
  EXPECT_EQ(bgs.failure, "Sorry, the file " + empty.path() +
                             "/BGS1910.cof is cannot be found. Please reinstall software.");
  const ModelFileSearch wmm = FindModelFile(MagneticModelList()[36], {empty.path(), kCoefficients});
  EXPECT_EQ(wmm.path, kCoefficients + "WMM2025.cof");
}

}  // namespace
}  // namespace trv
