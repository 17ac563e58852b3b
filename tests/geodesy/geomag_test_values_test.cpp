// The field synthesis against the model publishers' own test values, read
// from the copies of their tables shipped beside the coefficient files
// (data/geomag/test-values; data/geomag/PROVENANCE.md names their sources):
// the WMM releases of NOAA/NCEI and BGS for WMM2025 (100-point and report
// tables) and WMM2020, and the 12-point tables of WMM2010 and WMM2015v2
// (transcriptions of NOAA's PDF tables, each confirmed by a second one, see
// data/geomag/test-values-wmm2010-wmm2015.md); and the WMM2005 declination
// grid of the 2006.0 test values as transcribed in lz1asl/CaveSurvey (commit
// a8c891327ed0, src/main/assets/js/WorldMagneticModel.js), hence its wider
// tolerance. The publishers' rates are analytic time derivatives; X, Y and Z
// are linear in time, so their one-year differences are those rates, and the
// rates of D, I, H and F follow from them by the textbook derivatives
// (dD = (X dY - Y dX)/H^2 and so on).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/geomag/field_synthesis.h"

namespace trv {
namespace {

const std::string kCoefficients = TRIVANTA_EXAMPLES "/../data/geomag/";
const std::string kData = kCoefficients + "test-values/";

constexpr double kDeg = std::numbers::pi / 180;

struct Published {
  double t, heightKm, lat, lon;
  double x, y, z, h, f, incl, decl;         // nT, degrees
  double dx, dy, dz, dh, df, dincl, ddecl;  // nT/yr, degrees/yr
};

struct Tolerance {
  double nT, degrees, nTPerYear, degreesPerYear;
};

enum class Layout {
  HundredPoint,  // t h lat lon D I H X Y Z F dD dI dH dX dY dZ dF
  ReportTable,   // t h lat lon X Y Z H F I D GV dX dY dZ dH dF dI dD
  Wmm2010Table,  // t h lat lon D I H X Y Z F GV dD dI dH dX dY dZ dF, dD and dI in '/yr
};

std::vector<Published> ReadTable(const std::string& file, Layout layout) {
  std::ifstream in(kData + file);
  EXPECT_TRUE(in) << file;
  std::vector<Published> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<double> v;
    std::string w;
    while (words >> w) v.push_back(w == "NaN" ? NAN : std::stod(w));
    Published p{};
    if (layout == Layout::HundredPoint) {
      if (v.size() != 18) continue;
      p = {v[0], v[1], v[2], v[3], v[7],  v[8],  v[9],  v[6],  v[10], v[5], v[4],
           v[14], v[15], v[16], v[13], v[17], v[12], v[11]};
    } else if (layout == Layout::ReportTable) {
      if (v.size() != 19) continue;
      p = {v[0], v[1], v[2], v[3], v[4],  v[5],  v[6],  v[7],  v[8],  v[9], v[10],
           v[12], v[13], v[14], v[15], v[16], v[17], v[18]};
    } else {
      if (v.size() != 19) continue;
      p = {v[0], v[1], v[2], v[3], v[7],  v[8],  v[9],  v[6],  v[10],       v[5], v[4],
           v[15], v[16], v[17], v[14], v[18], v[13] / 60, v[12] / 60};
    }
    rows.push_back(p);
  }
  return rows;
}

// Analytic rates of the derived elements from X, Y, Z and their rates.
struct Rates {
  double dh, df, dincl, ddecl;  // nT/yr, degrees/yr
};
Rates DerivedRates(const MagneticElements& e, double dx, double dy, double dz) {
  const double h2 = e.x * e.x + e.y * e.y, f2 = h2 + e.z * e.z;
  const double dh = (e.x * dx + e.y * dy) / e.h;
  return {dh, (e.x * dx + e.y * dy + e.z * dz) / e.f, (e.h * dz - e.z * dh) / f2 / kDeg,
          (e.x * dy - e.y * dx) / h2 / kDeg};
}

void CheckTable(const std::string& coefficients, const std::string& table, Layout layout,
                std::size_t rowCount, Tolerance tol) {
  const ModelLoad load = LoadModel(kCoefficients + coefficients);
  ASSERT_TRUE(load.ok()) << load.failure;
  const auto rows = ReadTable(table, layout);
  ASSERT_EQ(rows.size(), rowCount) << table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Published& p = rows[i];
    SCOPED_TRACE(table + " row " + std::to_string(i + 1) + ": t " + std::to_string(p.t) +
                 ", lat " + std::to_string(p.lat) + ", lon " + std::to_string(p.lon) +
                 ", h " + std::to_string(p.heightKm) + " km");
    const MagneticElements e =
        FieldSynthesis(load.model, p.lat * kDeg, p.lon * kDeg, p.heightKm, p.t);
    const MagneticElements later =
        FieldSynthesis(load.model, p.lat * kDeg, p.lon * kDeg, p.heightKm, p.t + 1);
    EXPECT_NEAR(e.x, p.x, tol.nT);
    EXPECT_NEAR(e.y, p.y, tol.nT);
    EXPECT_NEAR(e.z, p.z, tol.nT);
    EXPECT_NEAR(e.h, p.h, tol.nT);
    EXPECT_NEAR(e.f, p.f, tol.nT);
    EXPECT_NEAR(e.inclination / kDeg, p.incl, tol.degrees);
    EXPECT_NEAR(e.declination / kDeg, p.decl, tol.degrees);
    const double dx = later.x - e.x, dy = later.y - e.y, dz = later.z - e.z;
    EXPECT_NEAR(dx, p.dx, tol.nTPerYear);
    EXPECT_NEAR(dy, p.dy, tol.nTPerYear);
    EXPECT_NEAR(dz, p.dz, tol.nTPerYear);
    const Rates r = DerivedRates(e, dx, dy, dz);
    EXPECT_NEAR(r.dh, p.dh, tol.nTPerYear);
    EXPECT_NEAR(r.df, p.df, tol.nTPerYear);
    EXPECT_NEAR(r.dincl, p.dincl, tol.degreesPerYear);
    EXPECT_NEAR(r.ddecl, p.ddecl, tol.degreesPerYear);
  }
}

// Values published to 1e-6 nT and 0.01 degree, rates to 1e-6.
TEST(GeomagTestValues, Wmm2025HundredPoints) {
  CheckTable("WMM2025.cof", "WMM2025_TestValues_100pt.txt", Layout::HundredPoint, 100,
             {0.01, 0.006, 0.001, 0.0001});
}

// Values and rates published to 0.1 nT, 0.01 degree and 0.01 degree/yr.
TEST(GeomagTestValues, Wmm2025ReportTable) {
  CheckTable("WMM2025.cof", "WMM2025_report_table.txt", Layout::ReportTable, 12,
             {0.06, 0.006, 0.06, 0.006});
}

// Values to 0.1 nT and 0.01 degree, rates to 0.1 nT/yr and 0.1 degree/yr.
TEST(GeomagTestValues, Wmm2020HundredPoints) {
  CheckTable("WMM2020.cof", "WMM2020_TestValues_100pt.txt", Layout::HundredPoint, 100,
             {0.06, 0.006, 0.06, 0.06});
}

// Transcribed tables: values to 0.1 nT and 0.01 degree, rates to 0.1 nT/yr and
// 0.01'/yr (WMM2010; 0.006'/yr is 0.0001 degree/yr) or 0.01 degree/yr (WMM2015v2).
TEST(GeomagTestValues, Wmm2010Table) {
  CheckTable("WMM2010.cof", "WMM2010_TestValues_12pt.txt", Layout::Wmm2010Table, 12,
             {0.06, 0.006, 0.06, 0.0001});
}

// WMM2015.cof is the revision of 2018 (WMM2015v2), checked against its own table.
TEST(GeomagTestValues, Wmm2015v2Table) {
  CheckTable("WMM2015.cof", "WMM2015v2_TestValues_12pt.txt", Layout::ReportTable, 12,
             {0.06, 0.006, 0.06, 0.006});
}

// WMM2005 at 2006.0, height 0: declinations published to 0.01 degree, known
// here through a transcription whose own residual is about one unit.
TEST(GeomagTestValues, Wmm2005DeclinationGrid) {
  const ModelLoad load = LoadModel(kCoefficients + "WMM2005.cof");
  ASSERT_TRUE(load.ok()) << load.failure;
  const double lats[] = {80, 40, 0, -40, -80};
  const double declinations[5][6] = {{-7.55, 35.53, 0.85, 9.32, 36.35, -55.92},
                                     {-1.13, 4.98, -7.27, 5.85, 14.93, -17.98},
                                     {-6.60, -4.20, 1.12, 9.63, 9.18, -14.48},
                                     {-23.47, -45.20, -3.42, 21.73, 22.43, -2.45},
                                     {-21.65, -74.13, -140.50, 131.73, 70.50, 23.95}};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 6; ++j) {
      const double lon = 60.0 * j;
      SCOPED_TRACE("lat " + std::to_string(lats[i]) + ", lon " + std::to_string(lon));
      const MagneticElements e = FieldSynthesis(load.model, lats[i] * kDeg, lon * kDeg, 0, 2006.0);
      EXPECT_NEAR(e.declination / kDeg, declinations[i][j], 0.015);
    }
  }
}

// The definitive models have no published test tables. Each file's rate is
// the step to the next definitive epoch ((next - this) / 5, PROVENANCE.md note
// N), so five years of it carry every coefficient onto the next file's; DGRF
// 2020's carries onto IGRF 2025's main field, and DGRF 95 (degree 10) onto the
// terms of DGRF 2000 up to degree 10.
TEST(GeomagDefinitiveModels, EachEpochCarriesOntoTheNext) {
  const char* const chain[][2] = {
      {"DGRF-90.cof", "DGRF-95.cof"},   {"DGRF-95.cof", "DGRF2000.cof"},
      {"DGRF2000.cof", "DGRF2005.cof"}, {"DGRF2005.cof", "DGRF2010.cof"},
      {"DGRF2010.cof", "DGRF2015.cof"}, {"DGRF2015.cof", "DGRF2020.cof"},
      {"DGRF2020.cof", "IGRF2025.cof"}};
  for (const auto& link : chain) {
    SCOPED_TRACE(std::string(link[0]) + " -> " + link[1]);
    const ModelLoad from = LoadModel(kCoefficients + link[0]), to = LoadModel(kCoefficients + link[1]);
    ASSERT_TRUE(from.ok() && to.ok());
    ASSERT_EQ(to.model.epoch, from.model.epoch + 5);
    ASSERT_LE(from.model.maxDegree, to.model.maxDegree);
    for (int n = 1; n <= from.model.maxDegree; ++n) {
      for (int m = 0; m <= n; ++m) {
        const GeomagModel& a = from.model;
        const GeomagModel& b = to.model;
        EXPECT_NEAR(a.g[n][m] + 5 * a.dg[n][m], b.g[n][m], 1e-9 * (1 + std::abs(b.g[n][m])))
            << "g " << n << " " << m;
        EXPECT_NEAR(a.h[n][m] + 5 * a.dh[n][m], b.h[n][m], 1e-9 * (1 + std::abs(b.h[n][m])))
            << "h " << n << " " << m;
      }
    }
  }
}

// DGRF 2010 at 2010.0 against the WMM2010 test values of that date: two models
// of the same field, which differ on a 10 degree grid by at most 0.10 degree in
// D and 7.5 nT in F (PROVENANCE.md, note N); the table's points lie on such a
// grid. A wrong epoch or sign would be off by hundreds of nT.
TEST(GeomagDefinitiveModels, Dgrf2010AgreesWithTheWmm2010TestValues) {
  const ModelLoad load = LoadModel(kCoefficients + "DGRF2010.cof");
  ASSERT_TRUE(load.ok()) << load.failure;
  int compared = 0;
  for (const Published& p : ReadTable("WMM2010_TestValues_12pt.txt", Layout::Wmm2010Table)) {
    if (p.t != 2010.0) continue;
    SCOPED_TRACE("lat " + std::to_string(p.lat) + ", lon " + std::to_string(p.lon) + ", h " +
                 std::to_string(p.heightKm) + " km");
    const MagneticElements e = FieldSynthesis(load.model, p.lat * kDeg, p.lon * kDeg, p.heightKm, p.t);
    EXPECT_NEAR(e.f, p.f, 7.5 + 0.05);
    EXPECT_NEAR(e.declination / kDeg, p.decl, 0.10 + 0.005);
    ++compared;
  }
  EXPECT_EQ(compared, 6);
}

}  // namespace
}  // namespace trv
