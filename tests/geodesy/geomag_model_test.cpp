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
      {"DGRF-45.cof", "DGRF-1945", 1945, 10},  {"DGRF-00.cof", "IGRF-1900", 1900, 10},
      {"WMM2015.cof", "WMM-2015v2", 2015, 12}, {"WMM2010.cof", "WMM-2010", 2010, 12},
      {"DGRF2020.cof", "DGRF-2020", 2020, 12}, {"DGRF2015.cof", "DGRF-2015", 2015, 12},
      {"DGRF2010.cof", "DGRF-2010", 2010, 12}, {"DGRF2005.cof", "DGRF-2005", 2005, 12},
      {"DGRF2000.cof", "DGRF-2000", 2000, 12}, {"DGRF-95.cof", "DGRF-1995", 1995, 10}};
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

TEST(GeomagModelList, TheLongStandingListThenTheCurrentModels) {
  const auto& list = MagneticModelList();
  ASSERT_EQ(list.size(), 48u);
  EXPECT_STREQ(list[0].listText, "WMM 2005");
  EXPECT_STREQ(list[9].fileName, "DGRF-85.cof");
  EXPECT_EQ(list[26].firstYear, 1900);
  EXPECT_STREQ(list[26].fileName, "DGRF-00.cof");
  EXPECT_EQ(list[28].years, 20);
  EXPECT_STREQ(list[35].listText, "Manual entry");
  EXPECT_EQ(list[35].kind, ModelKind::Manual);
  EXPECT_STREQ(list[36].fileName, "WMM2025.cof");
  EXPECT_STREQ(list[39].listText, "IGRF 2020");
  EXPECT_STREQ(list[40].listText, "WMM 2015");
  EXPECT_STREQ(list[47].fileName, "DGRF-95.cof");
}

// Only models whose file is installed are offered; Manual entry stays after
// the long-standing list's entries. A name is found with or without its
// blank, in any case, or by its file's name.
TEST(GeomagModelList, InstalledModelsAndTheirNames) {
  const auto list = InstalledMagneticModels({kCoefficients});
  ASSERT_EQ(list.size(), 48u - 9u);  // no USGS 95, no BGS 1910 ... BGS 1600
  for (const auto& entry : list) {
    EXPECT_STRNE(entry.listText, "USGS 95");
    EXPECT_NE(std::string(entry.listText).rfind("BGS", 0), 0u) << entry.listText;
  }
  EXPECT_STREQ(list[25].listText, "DGRF 00");
  EXPECT_EQ(list[26].kind, ModelKind::Manual);
  EXPECT_STREQ(list[27].listText, "WMM 2025");
  struct Case {
    const char* name;
    const char* listText;  // nullptr: none
  };
  for (const Case c : {Case{"WMM 2025", "WMM 2025"}, Case{"WMM2025", "WMM 2025"},
                       Case{"wmm2025", "WMM 2025"}, Case{" Wmm 20 25 ", "WMM 2025"},
                       Case{"WMM2025.COF", "WMM 2025"}, Case{"igrf 2025", "IGRF 2025"},
                       Case{"IGRF 2005", "IGRF2005"}, Case{"DGRF2010", "DGRF 2010"},
                       Case{"DGRF 95", "DGRF 95"}, Case{"DGRF-95.cof", "DGRF 95"},
                       Case{"WMM 2030", nullptr}, Case{"BGS 1910", nullptr}}) {
    SCOPED_TRACE(c.name);
    const auto found = FindMagneticModel(list, c.name);
    if (!c.listText) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_STREQ(list[*found].listText, c.listText);
  }
}

// Every date from 1900 to the end of WMM 2025's life span has a model. Where
// the long-standing list covers a date (1900-2009) its model stays the
// default; after that the definitive model of the epoch, the predictive one
// where no definitive model exists yet.
TEST(GeomagModelList, TheModelADateCallsFor) {
  const auto list = InstalledMagneticModels({kCoefficients});
  struct Case {
    double time;
    const char* listText;  // nullptr: none
  };
  const Case cases[] = {
      {1899.99, nullptr},      {1900.0, "DGRF 00"},    {1903.5, "DGRF 00"},
      {1952.4, "DGRF 50"},     {1993.0, "WMM 90"},     {1995.0, "WMM 95"},
      {1999.9, "WMM 95"},      {2003.0, "WMM 2000"},   {2005.0, "WMM 2005"},
      {2009.99, "WMM 2005"},   {2010.0, "DGRF 2010"},  {2012.0, "DGRF 2010"},
      {2015.0, "DGRF 2015"},   {2019.5, "DGRF 2015"},  {2020.0, "DGRF 2020"},
      {2024.9, "DGRF 2020"},   {2025.0, "WMM 2025"},   {2029.9, "WMM 2025"},
      {2030.0, "WMM 2025"},    {2030.003, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const auto found = DefaultMagneticModel(list, c.time);
    if (!c.listText) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_STREQ(list[*found].listText, c.listText);
  }
  for (int year = 1900; year <= 2029; ++year) EXPECT_TRUE(DefaultMagneticModel(list, year + 0.5)) << year;
}

TEST(GeomagModelList, FindingAModelsFile) {
  test::TempDir empty;
  const ModelFileSearch bgs = FindModelFile(MagneticModelList()[27], {empty.path(), kCoefficients});
  EXPECT_EQ(bgs.failure, "Sorry, the file " + empty.path() +
                             "/BGS1910.cof is cannot be found. Please reinstall software.");
  const ModelFileSearch wmm = FindModelFile(MagneticModelList()[36], {empty.path(), kCoefficients});
  EXPECT_EQ(wmm.path, kCoefficients + "WMM2025.cof");
}

}  // namespace
}  // namespace trv
