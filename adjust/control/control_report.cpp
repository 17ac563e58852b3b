/*
 * Writes the adjustment report of a 3D control survey to the file named by net.reportName.
 * WriteControlReport runs the section writers in a fixed order on one ReportWriter: summary,
 * stations with error ellipses and relative precision, orientation unknowns, adjusted
 * observations, then statistics if asked for. Each writer builds its own Layout, which turns
 * metres into the file's length unit and radians into DMS or gons. Rows of results are matched to
 * the network by index: sol.stations to net.stations, sol.orientations to net.sets, and each
 * component's observation index into net.observations. A pre-analysis run drops observed values,
 * residuals, the unit-weight line and the statistics section.
 */
#include "adjust/control/control_report.h"

#include <cmath>

#include "adjust/control/control_geometry.h"
#include "adjust/control/control_observations.h"
#include "adjust/shared/report_layout.h"
#include "adjust/shared/statistics_layout.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "geodesy/projection/plane_conversion.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Two-sided 95 % factor of the normal distribution for one dimension; it scales the vertical
// standard deviations, where the plane ellipses use ConfidenceEllipseScale.
constexpr double kVertical95 = 1.96;

// component is read only for the three-component kinds and must then be 0 to 2; observed
// coordinates are labelled X, Y, Z in either frame, and an unlisted kind yields an empty label.
std::string KindName(const ControlObservation& o, int component) {
  static const char* axes[3] = {"X", "Y", "Z"};
  static const char* local[3] = {"E", "N", "U"};
  switch (o.kind) {
    case ControlKind::Direction: return "direction";
    case ControlKind::SlopeDistance: return "slope distance";
    case ControlKind::Zenith: return "zenith angle";
    case ControlKind::HorizontalDistance: return "horizontal dist.";
    case ControlKind::Angle: return "angle";
    case ControlKind::Azimuth: return "azimuth";
    case ControlKind::HeightDifference: return "height difference";
    case ControlKind::Gnss: return std::string("GNSS d") + axes[component];
    case ControlKind::LocalVector: return std::string("vector d") + local[component];
    case ControlKind::Coordinates: return std::string("coordinate ") + axes[component];
  }
  return {};
}

// The file's length unit: its name for the summary and its abbreviation.
const char* UnitName(PlaneUnits unit) {
  // Any value other than the two feet units is reported as metres.
  return unit == PlaneUnits::SurveyFeet ? "US survey feet" : unit == PlaneUnits::SiFeet ? "feet" : "metres";
}
const char* UnitShort(PlaneUnits unit) {
  return unit == PlaneUnits::SurveyFeet ? " US ft" : unit == PlaneUnits::SiFeet ? " ft" : " m";
}

// Keeps a reference to the network, so a Layout must not outlive it; each report section makes its
// own.
class Layout {
 public:
  // The unit is read once here; length() divides by it, so for a unit of 0.3048 m a distance of 1
  // m shows as 3.2808.
  explicit Layout(const ControlNetwork& net) : net_(net), unit_(net.unitLength()) {}
  bool gons() const { return net_.angleUnit == FieldAngleUnit::Gons; }
  // A length in the file's unit.
  double length(double metres) const { return metres / unit_; }
  // Degrees print as DMS with one decimal; gons are reduced into 0 to 400 with five decimals.
  // std::fmod keeps the sign, so -pi/2 gives -100 and the correction makes it 300.00000.
  std::string angle(double radians, int width) const {
    if (!gons()) return FormatDMS(width, 1, true, radians);
    double g = std::fmod(radians * 200 / kPi, 400.0);
    if (g < 0) g += 400;
    return Str(g, width, 5);
  }
  // Small angles (residuals, sigmas) in arc seconds (648000/pi per radian) or mgon (200000/pi per
  // radian): 1e-5 rad prints as 2.06 or 0.64.
  std::string small(double radians, int width) const {
    return Str(radians * (gons() ? 200000 / kPi : 648000 / kPi), width, 2);
  }
  std::string name(int s, int width) const { return Right(net_.stations[s].name, width); }
  // Observed coordinates concern one station only, so their to index is not used.
  std::string sights(const ControlObservation& o) const {
    if (o.kind == ControlKind::Coordinates) return net_.stations[o.from].name;
    return net_.stations[o.from].name + " - " + net_.stations[o.to].name;
  }

 private:
  const ControlNetwork& net_;
  double unit_;
};

int Count(const ControlNetwork& net, ControlKind kind) {
  int n = 0;
  // The comparison adds as 0 or 1.
  for (const ControlObservation& o : net.observations) n += o.kind == kind;
  return n;
}

std::string Item(const std::string& label, const std::string& value) {
  // Labels are padded to 24 columns so the values line up.
  return PadRight(label, ' ', 24) + value;
}

// The title, or a default when the file gave none, is framed by dashes of its own length.
void WriteSummary(ReportWriter& out, const ControlNetwork& net, const ControlSolution& sol) {
  const std::string title = net.title.empty() ? std::string("Control survey") : net.title;
  out.line(Replicate('-', static_cast<int>(title.size())));
  out.line(title);
  out.line(Replicate('-', static_cast<int>(title.size())));
  WriteEmptyLines(out, 2);
  if (net.preanalysis) {
    out.line("PRE-ANALYSIS: observations at their values from the given coordinates;");
    out.line("the precisions and redundancy numbers the network will reach.");
    out.line();
  }
  const Layout layout(net);
  // A local frame shows its sphere radius in the file's unit with no decimals.
  if (net.geodetic())
    out.line(Item("Frame", "3D geodetic, ellipsoid " + net.frame.datumName));
  else
    out.line(Item("Frame", "3D local engineering frame, sphere of " +
                               FormatNumber(0, 0, layout.length(net.frame.sphereRadius)) +
                               UnitShort(net.lengthUnit)));
  if (net.zone) out.line(Item("Grid zone", net.zone->name));
  if (net.geodetic()) {
    bool given = false;
    // A geoid grid takes precedence in the text; otherwise it is enough that one station carries
    // an undulation.
    for (const ControlStation& s : net.stations) given = given || s.undulation.has_value();
    out.line(Item("Geoid", !net.geoid.grid.empty() ? "grid " + net.geoid.grid + " (through PROJ)"
                           : given                  ? std::string("undulations given per station")
                                                    : std::string("none")));
  }
  out.line(Item("Units", std::string(UnitName(net.lengthUnit)) + ", " +
                             (net.angleUnit == FieldAngleUnit::Gons ? "gons" : "degrees")));
  out.line(Item("Refraction coefficient", Str(net.refraction, 0, 3)));
  out.line(Item("Stations", std::to_string(net.stations.size())));
  const std::pair<const char*, ControlKind> kinds[] = {
      {"GNSS vectors", ControlKind::Gnss},          {"Local vectors", ControlKind::LocalVector},
      {"Directions", ControlKind::Direction},       {"Slope distances", ControlKind::SlopeDistance},
      {"Zenith angles", ControlKind::Zenith},       {"Horizontal distances", ControlKind::HorizontalDistance},
      {"Azimuths", ControlKind::Azimuth},           {"Height differences", ControlKind::HeightDifference},
      {"Observed coordinates", ControlKind::Coordinates}};
  out.line(Item("Direction sets", std::to_string(net.sets.size())));
  // Kinds with no observations get no line.
  for (const auto& [label, kind] : kinds)
    if (const int n = Count(net, kind)) out.line(Item(label, std::to_string(n)));
  out.line();
  // With no open datum elements the file's fixed and observed coordinates define the datum;
  // otherwise the inner-constraint stations are listed on one line.
  if (sol.datum.open.empty()) {
    out.line("Datum: the coordinates held (FIX=) and observed (SD=, COVARIANCE) by the file.");
  } else {
    std::string names;
    for (int s : sol.datum.stations) names += (names.empty() ? "" : " ") + net.stations[s].name;
    out.line("Datum: inner constraints (" + DatumElementsText(sol.datum.open) + ") over the " +
             std::to_string(sol.datum.stations.size()) + " stations");
    out.line("  " + names);
  }
  out.line("Standard deviations a priori (reference variance 1).");
}

void WriteStations(ReportWriter& out, const ControlNetwork& net, const ControlSolution& sol) {
  const Layout layout(net);
  auto len = [&](double metres, int width, int decimals) { return Str(layout.length(metres), width, decimals); };
  WriteEmptyLines(out, 2);
  WriteBanner(out, 17, "Adjusted stations");
  out.line();
  // Held stations (not adjusted) show "held" in place of the three standard deviations.
  auto sds = [&](std::size_t s) {
    const ControlStationResult& r = sol.stations[s];
    return r.adjusted ? len(r.sn, 9, 4) + len(r.se, 9, 4) + len(r.su, 9, 4) : std::string("     held");
  };
  if (net.geodetic()) {
    out.line(Right("Station", 12) + Right("Latitude", 19) + Right("Longitude", 20) +
             Right("h", 12) + Right("H", 12) + Right("Sn", 9) + Right("Se", 9) + Right("Sh", 9));
    out.line(Replicate('=', 102));
    for (std::size_t s = 0; s < net.stations.size(); ++s) {
      const ControlStation& st = net.stations[s];
      // Latitude and longitude are printed as unsigned DMS with a hemisphere letter.
      const std::string lat = FormatDMS(0, 5, false, std::fabs(st.latitude)) + (st.latitude < 0 ? " S" : " N");
      const std::string lon = FormatDMS(0, 5, false, std::fabs(st.longitude)) + (st.longitude < 0 ? " W" : " E");
      // The orthometric height H = h - N is shown only for stations with an undulation; the column
      // stays blank otherwise.
      out.line(Right(st.name, 12) + Right(lat, 19) + Right(lon, 20) + len(st.height, 12, 4) +
               (st.undulation ? len(st.height - *st.undulation, 12, 4) : Right("", 12)) + sds(s));
    }
    WriteEmptyLines(out, 2);
    WriteBanner(out, 22, "Geocentric coordinates");
    out.line();
    out.line(Right("Station", 12) + Right("X", 17) + Right("Y", 17) + Right("Z", 17));
    out.line(Replicate('=', 63));
    for (std::size_t s = 0; s < net.stations.size(); ++s) {
      const Vec3 p = FramePosition(net.frame, net.stations[s]);
      out.line(Right(net.stations[s].name, 12) + len(p[0], 17, 4) + len(p[1], 17, 4) + len(p[2], 17, 4));
    }
    if (net.zone) {
      // Grid values are computed in metres and then passed through len(), like every other length.
      const PlaneConversion c{{net.frame.datumName, net.frame.ellipsoid}, net.zone->params,
                              net.zone->name, PlaneUnits::Meters};
      WriteEmptyLines(out, 2);
      WriteBanner(out, 16, "Grid coordinates");
      out.line();
      out.line(Right("Station", 12) + Right("Easting", 16) + Right("Northing", 16) +
               Right("Scale factor", 15) + Right("Convergence", 18));
      out.line(Replicate('=', 77));
      for (const ControlStation& st : net.stations) {
        const auto g = ConvertForward(c, st.longitude, st.latitude);
        // A station whose forward conversion fails is left out of the grid table.
        if (!g) continue;
        out.line(Right(st.name, 12) + len(g->x, 16, 4) + len(g->y, 16, 4) + Str(g->scale, 15, 8) +
                 Right((g->convergence < 0 ? "-" : "") + FormatDMS(0, 2, false, std::fabs(g->convergence)), 18));
      }
    }
  } else {
    out.line(Right("Station", 12) + Right("x", 15) + Right("y", 15) + Right("h", 12) +
             Right("Sy", 9) + Right("Sx", 9) + Right("Sh", 9));
    out.line(Replicate('=', 81));
    for (std::size_t s = 0; s < net.stations.size(); ++s) {
      const ControlStation& st = net.stations[s];
      out.line(Right(st.name, 12) + len(st.x, 15, 4) + len(st.y, 15, 4) + len(st.height, 12, 4) + sds(s));
    }
  }
  const double k95 = ConfidenceEllipseScale();
  WriteEmptyLines(out, 2);
  WriteBanner(out, 28, "Error ellipses (95 %) and Sh");
  out.line();
  // The 2.4477 in this note is fixed text, not read from k95.
  out.line("Semi-axes 2.4477 and vertical 1.96 standard deviations; t clockwise from north.");
  out.line();
  out.line(Right("Station", 12) + Right("Su", 10) + Right("Sv", 10) + Right("t", 10) + Right("Vertical", 10));
  out.line(Replicate('=', 52));
  for (std::size_t s = 0; s < net.stations.size(); ++s) {
    const ControlStationResult& r = sol.stations[s];
    // Held stations have no ellipse and are skipped.
    if (!r.adjusted) continue;
    out.line(Right(net.stations[s].name, 12) + len(k95 * r.ellipse.su, 10, 4) +
             len(k95 * r.ellipse.sv, 10, 4) + Str(r.ellipse.azimuth * 180 / kPi, 9, 2) + "\xB0" +
             len(kVertical95 * r.su, 10, 4));
  }
  if (!sol.relative.empty()) {
    WriteEmptyLines(out, 2);
    WriteBanner(out, 25, "Relative precision (95 %)");
    out.line();
    out.line(Right("From", 12) + Right("To", 12) + Right("Distance", 14) + Right("Su", 10) +
             Right("Sv", 10) + Right("t", 10) + Right("Vertical", 10) + Right("ppm", 10));
    out.line(Replicate('=', 88));
    for (const RelativePrecision& r : sol.relative) {
      const double su = k95 * r.ellipse.su;
      out.line(Right(net.stations[r.from].name, 12) + Right(net.stations[r.to].name, 12) +
               FormatNumber(14, 4, layout.length(r.distance)) + len(su, 10, 4) +
               len(k95 * r.ellipse.sv, 10, 4) + Str(r.ellipse.azimuth * 180 / kPi, 9, 2) + "\xB0" +
               len(kVertical95 * r.sv, 10, 4) + Str(r.distance > 0 ? su / r.distance * 1e6 : 0.0, 10, 2));
    }
  }
}

void WriteOrientations(ReportWriter& out, const ControlNetwork& net, const ControlSolution& sol) {
  // No section at all when the file has no direction sets.
  if (net.sets.empty()) return;
  const Layout layout(net);
  WriteEmptyLines(out, 2);
  WriteBanner(out, 33, "Orientation unknowns of the sets");
  out.line();
  out.line(Right("Line", 6) + Right("Station", 12) + Right("Orientation", 18) +
           Right(layout.gons() ? "S mgon" : "S \"", 10));
  out.line(Replicate('=', 46));
  // sol.orientations and sol.orientationSd are indexed like net.sets; the line is the file line of
  // the set.
  for (std::size_t s = 0; s < net.sets.size(); ++s)
    out.line(Right(std::to_string(net.sets[s].line), 6) + layout.name(net.sets[s].station, 12) +
             layout.angle(sol.orientations[s], 18) + layout.small(sol.orientationSd[s], 10));
}

void WriteObservations(ReportWriter& out, const ControlNetwork& net, const ControlSolution& sol) {
  const Layout layout(net);
  WriteEmptyLines(out, 2);
  WriteBanner(out, 21, "Adjusted observations");
  out.line();
  out.line("V = observed - adjusted; angular V and S in " +
           std::string(layout.gons() ? "mgon" : "seconds") + ".");
  out.line();
  if (net.preanalysis) {
    out.line(Right("Line", 6) + "  " + PadRight("Observation", ' ', 20) + Right("Value", 18) +
             Right("S", 10) + Right("Redundancy", 12) + "  Sights");
    out.line(Replicate('=', 84));
  } else {
    out.line(Right("Line", 6) + "  " + PadRight("Observation", ' ', 20) + Right("Observed", 18) +
             Right("Adjusted", 18) + Right("V", 10) + Right("S", 10) + "  Sights");
    out.line(Replicate('=', 100));
  }
  // One row per component, so a GNSS vector or an observed position takes three rows.
  for (const ControlComponentResult& r : sol.components) {
    const ControlObservation& o = net.observations[r.observation];
    std::string text = Right(std::to_string(o.line), 6) + "  " + PadRight(KindName(o, r.component), ' ', 20);
    const bool angular = IsAngular(o.kind);
    if (net.preanalysis) {
      // In pre-analysis the value is the one computed from the given coordinates, shown with the
      // precision and redundancy number it will reach.
      text += (angular ? layout.angle(r.adjusted, 18) : FormatNumber(18, 4, layout.length(r.adjusted))) +
              (angular ? layout.small(r.sd, 10) : Str(layout.length(r.sd), 10, 4)) +
              Str(r.test.redundancy, 12, 3);
    } else if (angular) {
      text += layout.angle(r.observed, 18) + layout.angle(r.adjusted, 18) +
              layout.small(r.residual, 10) + layout.small(r.sd, 10);
    } else {
      text += FormatNumber(18, 4, layout.length(r.observed)) +
              FormatNumber(18, 4, layout.length(r.adjusted)) + Str(layout.length(r.residual), 10, 4) +
              Str(layout.length(r.sd), 10, 4);
    }
    out.line(text + "  " + layout.sights(o));
  }
  if (net.preanalysis) return;
  WriteEmptyLines(out, 2);
  // The square root of the reference variance, the a posteriori sigma of unit weight.
  out.line("-----Standard Deviation of Unit Weight = " + Str(std::sqrt(sol.referenceVariance), 0, 6) +
           "-----");
  WriteEmptyLines(out, 2);
  if (sol.converged)
    out.line("Convergence after " + std::to_string(sol.iterations) + " iterations.");
  else
    out.line(NoConvergenceLine(sol.iterations));
}

void WriteStatistics(ReportWriter& out, const ControlNetwork& net, const ControlSolution& sol) {
  WriteStatisticsTitle(out);
  // Without redundancy there is nothing to test, and only a notice is written.
  if (sol.degreesOfFreedom <= 0) {
    WriteNoRedundancy(out);
    return;
  }
  WriteTestBasis(out, true);
  out.line("Components of a vector or of observed coordinates: the w-test");
  out.line("(W v)_i / sqrt((W Qvv W)_ii), W the inverse of their covariance.");
  WriteVarianceTest(out, sol.variance, "");
  WriteSubsectionTitle(out, "Observations Tested");
  out.line(Right("Line", 6) + "  " + PadRight("Observation", ' ', 20) + TestColumnsHeader() + "  Sights");
  out.line(Replicate('=', 72));
  const Layout layout(net);
  // tests is filled in the order of sol.components, so the index LargestStandardizedResidual
  // returns is valid in both.
  std::vector<ObservationTest> tests;
  double redundancy = 0;
  for (const ControlComponentResult& r : sol.components) {
    const ControlObservation& o = net.observations[r.observation];
    out.line(Right(std::to_string(o.line), 6) + "  " + PadRight(KindName(o, r.component), ' ', 20) +
             TestColumns(r.test) + "  " + layout.sights(o));
    tests.push_back(r.test);
    redundancy += r.test.redundancy;
  }
  // The redundancy numbers are summed to be shown next to the degrees of freedom.
  WriteRedundancySum(out, redundancy, sol.degreesOfFreedom);
  const auto largest = LargestStandardizedResidual(tests);
  std::string name;
  if (largest) {
    const ControlComponentResult& r = sol.components[*largest];
    const ControlObservation& o = net.observations[r.observation];
    name = KindName(o, r.component) + " " + layout.sights(o) + " (line " + std::to_string(o.line) + ")";
  }
  // With no suspect the name stays empty and a null test is passed.
  WriteFirstSuspect(out, name, largest ? &tests[*largest] : nullptr);
}

}  // namespace

// Sections are written only if the file opened; success is decided by close(), and its failure
// gives the one error message.
bool WriteControlReport(const ControlNetwork& net, const ControlSolution& solution,
                        StatisticsSection statistics, Host& host) {
  ReportWriter out;
  if (out.open(net.reportName)) {
    WriteSummary(out, net, solution);
    WriteStations(out, net, solution);
    WriteOrientations(out, net, solution);
    WriteObservations(out, net, solution);
    // Statistics follow only when asked for and never in pre-analysis, whose observations have no
    // residuals to test.
    if (statistics == StatisticsSection::Appended && !net.preanalysis)
      WriteStatistics(out, net, solution);
  }
  if (!out.close()) {
    host.message("Error in writing to output file.");
    return false;
  }
  return true;
}

}  // namespace trv
