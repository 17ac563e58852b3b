#include "adjust/field/field_report.h"

#include <cmath>

#include "adjust/shared/report_layout.h"
#include "adjust/shared/statistics_layout.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

class FieldLayout {
 public:
  explicit FieldLayout(const FieldNetwork& net) : net_(net) {}
  bool gons() const { return net_.angleUnit == FieldAngleUnit::Gons; }
  std::string angle(double radians, int width) const {
    if (!gons()) return FormatDMS(width, 1, true, radians);
    double g = std::fmod(radians * 200 / kPi, 400.0);
    if (g < 0) g += 400;
    return Str(g, width, 5);
  }
  // A small angle in seconds or mgon.
  std::string small(double radians, int width) const {
    return Str(radians * (gons() ? 200000 / kPi : 648000 / kPi), width, 2);
  }
  std::string smallUnit() const { return gons() ? "mgon" : "\""; }
  std::string name(int point, int width) const { return Right(net_.points[point].name, width); }

 private:
  const FieldNetwork& net_;
};

bool Angular(FieldKind kind) {
  return kind == FieldKind::Direction || kind == FieldKind::Angle || kind == FieldKind::Azimuth;
}

std::string KindName(FieldKind kind, FieldPart part) {
  switch (kind) {
    case FieldKind::Direction: return "direction";
    case FieldKind::Distance: return "distance";
    case FieldKind::Angle: return "angle";
    case FieldKind::Azimuth: return "azimuth";
    case FieldKind::Slope: return part == FieldPart::Plane ? "slope (horizontal)" : "slope (height)";
    case FieldKind::HeightDifference: return "height difference";
  }
  return {};
}

std::string Sights(const FieldNetwork& net, const FieldObservation& o) {
  std::string text;
  if (o.back >= 0) text = net.points[o.back].name + " - ";
  return text + net.points[o.from].name + " - " + net.points[o.to].name;
}

std::string Names(const FieldNetwork& net, const std::vector<int>& points) {
  std::string text;
  for (int p : points) text += (text.empty() ? "" : " ") + net.points[p].name;
  return text;
}

int Count(const FieldNetwork& net, FieldKind kind) {
  int count = 0;
  for (const FieldObservation& o : net.observations) count += o.kind == kind;
  return count;
}

void WriteSummary(ReportWriter& out, const FieldNetwork& net, const FieldSolution& sol) {
  const std::string title = net.title.empty() ? std::string("Field network") : net.title;
  out.line(Replicate('-', static_cast<int>(title.size())));
  out.line(title);
  out.line(Replicate('-', static_cast<int>(title.size())));
  WriteEmptyLines(out, 2);
  out.line(std::string("Units                   ") +
           (net.lengthUnit == FieldLengthUnit::Feet ? "feet" : "metres") + ", " +
           (net.angleUnit == FieldAngleUnit::Gons ? "gons" : "degrees"));
  out.line("Points                  " + std::to_string(net.points.size()));
  out.line("Direction sets          " + std::to_string(net.sets.size()));
  out.line("Directions              " + std::to_string(Count(net, FieldKind::Direction)));
  out.line("Horizontal distances    " + std::to_string(Count(net, FieldKind::Distance)));
  out.line("Angles                  " + std::to_string(Count(net, FieldKind::Angle)));
  out.line("Azimuths                " + std::to_string(Count(net, FieldKind::Azimuth)));
  out.line("Slope distances         " + std::to_string(Count(net, FieldKind::Slope)));
  out.line("Height differences      " + std::to_string(Count(net, FieldKind::HeightDifference)));
  out.line();
  if (sol.planeDefects == 0) {
    out.line("Plane datum: the coordinates held by the file (FIX=).");
  } else {
    std::string defects = "translations";
    if (sol.freeRotation) defects += sol.freeScale ? ", rotation" : " and rotation";
    if (sol.freeScale) defects += " and scale";
    out.line("Plane datum: free network, inner constraints (" + defects + ") over the");
    out.line("  " + std::to_string(sol.planeDatum.size()) + " points " +
             Names(net, sol.planeDatum));
  }
  if (sol.heightFree) {
    out.line("Height datum: free, the mean height correction of the " +
             std::to_string(sol.heightDatum.size()) + " points");
    out.line("  " + Names(net, sol.heightDatum) + " is 0.");
  } else if (net.hasHeightObservations()) {
    out.line("Height datum: the heights held by the file (FIX=H).");
  }
  if (Count(net, FieldKind::Slope) > 0)
    out.line("Slope distances reduced with refraction coefficient " + Str(net.refraction, 0, 3) +
             ".");
}

void WritePoints(ReportWriter& out, const FieldNetwork& net, const FieldSolution& sol) {
  WriteEmptyLines(out, 2);
  WriteBanner(out, 15, "Adjusted points");
  out.line();
  out.line(Right("Point", 12) + Right("Easting", 15) + Right("Northing", 15) + Right("Se", 9) +
           Right("Sn", 9) + Right("Su", 9) + Right("Sv", 9) + Right("t", 9));
  out.line(Replicate('=', 87));
  for (std::size_t p = 0; p < net.points.size(); ++p) {
    const FieldPoint& pt = net.points[p];
    const FieldPointResult& r = sol.points[p];
    std::string text = Right(pt.name, 12) + FormatNumber(15, 4, pt.easting) +
                       FormatNumber(15, 4, pt.northing);
    if (r.planeAdjusted)
      text += Str(r.se, 9, 4) + Str(r.sn, 9, 4) + Str(r.ellipse.su, 9, 4) +
              Str(r.ellipse.sv, 9, 4) + Str(r.ellipse.azimuth * 180 / kPi, 8, 2) + "\xB0";
    else
      text += "   held";
    out.line(text);
  }
}

void WriteHeights(ReportWriter& out, const FieldNetwork& net, const FieldSolution& sol) {
  bool any = false;
  for (const FieldPointResult& r : sol.points) any = any || r.heightAdjusted;
  if (!any) return;
  WriteEmptyLines(out, 2);
  WriteBanner(out, 16, "Adjusted heights");
  out.line();
  out.line(Right("Point", 12) + Right("Height", 13) + Right("Sh", 9));
  out.line(Replicate('=', 34));
  for (std::size_t p = 0; p < net.points.size(); ++p) {
    const FieldPoint& pt = net.points[p];
    if (!pt.hasHeight) continue;
    const FieldPointResult& r = sol.points[p];
    out.line(Right(pt.name, 12) + FormatNumber(13, 4, pt.height) +
             (r.heightAdjusted ? Str(r.sh, 9, 4) : std::string("   held")));
  }
}

void WriteOrientations(ReportWriter& out, const FieldNetwork& net, const FieldSolution& sol) {
  if (net.sets.empty()) return;
  const FieldLayout layout(net);
  WriteEmptyLines(out, 2);
  WriteBanner(out, 33, "Orientation unknowns of the sets");
  out.line();
  out.line(Right("Line", 6) + Right("Station", 12) + Right("Orientation", 18) +
           Right("S " + layout.smallUnit(), 10));
  out.line(Replicate('=', 46));
  for (std::size_t s = 0; s < net.sets.size(); ++s)
    out.line(Right(std::to_string(net.sets[s].line), 6) + layout.name(net.sets[s].station, 12) +
             layout.angle(sol.orientations[s], 18) + layout.small(sol.orientationSd[s], 10));
}

void WriteObservations(ReportWriter& out, const FieldNetwork& net, const FieldSolution& sol) {
  const FieldLayout layout(net);
  WriteEmptyLines(out, 2);
  WriteBanner(out, 21, "Adjusted observations");
  out.line();
  out.line("Angular residuals V and standard deviations S in " +
           std::string(layout.gons() ? "mgon" : "seconds") +
           "; slope distances as the horizontal");
  out.line("distance and the height difference they reduce to.");
  out.line();
  out.line(Right("Line", 6) + "  " + PadRight("Observation", ' ', 20) + Right("Observed", 18) +
           Right("Adjusted", 18) + Right("V", 10) + Right("S", 10) + "  Sights");
  out.line(Replicate('=', 100));
  for (const FieldEquationResult& r : sol.equations) {
    const FieldObservation& o = net.observations[r.observation];
    const bool angular = Angular(o.kind);
    std::string text = Right(std::to_string(o.line), 6) + "  " +
                       PadRight(KindName(o.kind, r.part), ' ', 20);
    if (angular)
      text += layout.angle(r.observed, 18) + layout.angle(r.adjusted, 18) +
              layout.small(r.residual, 10) + layout.small(r.sd, 10);
    else
      text += FormatNumber(18, 4, r.observed) + FormatNumber(18, 4, r.adjusted) +
              Str(r.residual, 10, 4) + Str(r.sd, 10, 4);
    out.line(text + "  " + Sights(net, o));
  }
  WriteEmptyLines(out, 2);
  out.line("-----Standard Deviation of Unit Weight = " + Str(std::sqrt(sol.referenceVariance), 0, 6) +
           "-----");
  WriteEmptyLines(out, 2);
  if (sol.converged)
    out.line("Convergence after " + std::to_string(sol.iterations) + " iterations.");
  else
    out.line(NoConvergenceLine(sol.iterations));
}

void WriteStatistics(ReportWriter& out, const FieldNetwork& net, const FieldSolution& sol) {
  WriteStatisticsTitle(out);
  if (sol.degreesOfFreedom <= 0) {
    WriteNoRedundancy(out);
    return;
  }
  WriteTestBasis(out, true);
  WriteVarianceTest(out, sol.variance, "");
  WriteSubsectionTitle(out, "Observations Tested");
  out.line(Right("Line", 6) + "  " + PadRight("Observation", ' ', 20) + TestColumnsHeader() +
           "  Sights");
  out.line(Replicate('=', 72));
  std::vector<ObservationTest> tests;
  double redundancy = 0;
  for (const FieldEquationResult& r : sol.equations) {
    const FieldObservation& o = net.observations[r.observation];
    out.line(Right(std::to_string(o.line), 6) + "  " + PadRight(KindName(o.kind, r.part), ' ', 20) +
             TestColumns(r.test) + "  " + Sights(net, o));
    tests.push_back(r.test);
    redundancy += r.test.redundancy;
  }
  WriteRedundancySum(out, redundancy, sol.degreesOfFreedom);
  const auto largest = LargestStandardizedResidual(tests);
  std::string name;
  if (largest) {
    const FieldEquationResult& r = sol.equations[*largest];
    const FieldObservation& o = net.observations[r.observation];
    name = KindName(o.kind, r.part) + " " + Sights(net, o) + " (line " + std::to_string(o.line) +
           ")";
  }
  WriteFirstSuspect(out, name, largest ? &tests[*largest] : nullptr);
}

}  // namespace

bool WriteFieldReport(const FieldNetwork& net, const FieldSolution& solution,
                      StatisticsSection statistics, Host& host) {
  ReportWriter out;
  if (out.open(net.reportName)) {
    WriteSummary(out, net, solution);
    WritePoints(out, net, solution);
    WriteHeights(out, net, solution);
    WriteOrientations(out, net, solution);
    WriteObservations(out, net, solution);
    if (statistics == StatisticsSection::Appended) WriteStatistics(out, net, solution);
  }
  if (!out.close()) {
    host.message("Error in writing to output file.");
    return false;
  }
  return true;
}

}  // namespace trv
