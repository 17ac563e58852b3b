#include <cmath>

#include "adjust/gps/gps_network.h"
#include "adjust/shared/report_layout.h"
#include "core/text/format.h"

namespace trv {

namespace {

constexpr const char* kPlusMinus = "\xB1";

}  // namespace

void WriteGpsListing(const GpsNetwork& net, ReportWriter& out) {
  const int cd = net.coordDecimals, vd = net.vectorDecimals;
  WriteBanner(out, 77,
              "***********   Least Squares Adjustment of GPS Distance Vectors   ************");
  out.line();
  const int titleLength = static_cast<int>(net.title.size());
  out.line(Replicate('-', titleLength));
  out.line(net.title);
  out.line(Replicate('-', titleLength));
  out.line();
  WriteBanner(out, 16, "Control stations");
  out.line(Right("Station", 10) + Right("X", cd + 12) + Right("Y", cd + 14) + Right("Z", cd + 14));
  out.line(Replicate('=', cd + 62));
  for (int s = 1; s <= net.controlCount; ++s) {
    const Vector3& p = net.positions[s - 1];
    out.line(Right(net.stations.name(s), 10) + Str(p[0], cd + 14, cd) +
             Str(p[1], cd + 14, cd) + Str(p[2], cd + 14, cd));
  }
  out.line();
  WriteBanner(out, 16, "Distance Vectors");
  out.line(Right("From", 10) + Right("To", 10) + Right("dX", vd + 8) + Right("dY", vd + 12) +
           Right("dZ", vd + 12) + Right("Covariance matrix elements", 44));
  out.line(Replicate('=', 3 * vd + 104));
  for (const GpsBaseline& b : net.baselines) {
    std::string text = Right(b.from, 10) + Right(b.to, 10);
    for (double v : b.vector) text += Str(v, vd + 12, vd);
    for (double c : b.covariance) text += Right(FormatScientific(8, c), 8);
    out.line(text);
  }
}

double RelativePrecisionThousands(double length, double sd) {
  if (!(sd > 0) || !std::isfinite(length)) return 0;
  const double thousands = length / sd / 1000.0;
  if (!(thousands < 9007199254740992.0)) return 0;  // 2^53: no whole number to round to
  return std::nearbyint(thousands) * 1000.0;          // ties to even in the default mode
}

void WriteGpsResults(const GpsNetwork& net, const GpsSolution& sol, ReportWriter& out) {
  const int cd = net.coordDecimals, vd = net.vectorDecimals;
  const double s0Squared = sol.referenceVariance;
  const int k = ScientificDecimals(s0Squared);
  out.line();
  out.line(Centre("Degrees of Freedom = " +
                      FormatNumber(0, 0, static_cast<double>(net.degreesOfFreedom())),
                  ' ', 80));
  out.line(Centre("Reference Variance = " + FormatNumber(0, k, s0Squared), ' ', 80));
  out.line(Centre(std::string("Standard Devaiation of Unit Weight = ") + kPlusMinus +
                      FormatNumber(0, k / 2, std::sqrt(s0Squared)),
                  ' ', 80));

  out.line();
  WriteBanner(out, 25, "Adjusted Distance Vectors");
  out.line(Right("From", 10) + Right("To", 10) + Right("dX", vd + 8) + Right("dY", vd + 10) +
           Right("dZ", vd + 10) + Right("Vx", vd + 6) + Right("Vy", vd + 6) + Right("Vz", vd + 6));
  out.line(Replicate('=', 6 * vd + 68));
  for (std::size_t j = 0; j < net.baselines.size(); ++j) {
    const GpsBaseline& b = net.baselines[j];
    std::string text = Right(b.from, 10) + Right(b.to, 10);
    for (double v : b.vector) text += Str(v, vd + 10, vd);
    for (double v : sol.residuals[j]) text += Str(v, vd + 6, vd + 1);
    out.line(text);
  }

  out.line();
  WriteBanner(out, 53, "Advanced Statistical Values");
  out.line(Right("From", 10) + Right("To", 10) + Right(std::string(kPlusMinus) + "S", 8) +
           Right("Vector Length", 16) + Right("Prec", 8));
  out.line(Replicate('=', 54));
  for (std::size_t j = 0; j < net.baselines.size(); ++j) {
    const GpsBaseline& b = net.baselines[j];
    if (!net.isUnknown(b.fromStation) && !net.isUnknown(b.toStation)) continue;
    const Vector3 &f = net.positions[b.fromStation - 1], &t = net.positions[b.toStation - 1];
    const double length = std::hypot(t[0] - f[0], t[1] - f[1], t[2] - f[2]);
    const double sd = sol.vectorSds[j];
    out.line(Right(b.from, 10) + Right(b.to, 10) + Str(sd, 8, 4) +
             FormatNumber(16, 3, length) +
             FormatNumber(10, 0, RelativePrecisionThousands(length, sd)));
  }

  out.line();
  WriteBanner(out, 20, "Adjusted Coordinates");
  out.line(Right("Station", 10) + Right("X", cd + 10) + Right("Y", cd + 14) + Right("Z", cd + 14) +
           Right("Sx", 9) + Right("Sy", 8) + Right("Sz", 8));
  out.line(Replicate('=', 3 * cd + 76));
  for (int s = 1; s <= static_cast<int>(net.positions.size()); ++s) {
    const Vector3& p = net.positions[s - 1];
    std::string text = Right(net.stations.name(s), 10);
    for (double v : p) text += FormatNumber(cd + 14, cd, v);
    if (net.isUnknown(s))
      for (double v : sol.stationSds[s - net.controlCount - 1]) text += Str(v, 8, 4);
    out.line(text);
  }
}

std::string GpsCoordinateText(const GpsNetwork& net) {
  std::string text;
  for (int s = 1; s <= static_cast<int>(net.positions.size()); ++s) {
    const Vector3& p = net.positions[s - 1];
    text += net.stations.name(s);
    for (double v : p) text += ' ' + Str(v, 0, 4);
    text += "\r\n";
  }
  return text;
}

bool SolveGps(const std::string& dataPath, bool writeXyz, Host& host, std::string& reportName,
              StatisticsSection statistics, SolverChoice choice) {
  GpsNetwork net;
  GpsSolution solution;
  if (!ReadGpsData(dataPath, writeXyz, host, net)) return false;
  ReportWriter out(host.outputs());
  if (out.open(net.reportName)) WriteGpsListing(net, out);
  if (!out.ok()) {
    host.message("Error in writing to output file.");
    return false;
  }
  // The listing comes first; a failed solution fails the run, which then
  // leaves the previous report as it was.
  const bool solved = AdjustGps(net, host, solution, choice);
  if (solved) {
    WriteGpsResults(net, solution, out);
    if (statistics == StatisticsSection::Appended) WriteGpsStatistics(net, solution, out);
  }
  if (!out.close() ||
      (solved && !net.coordinateName.empty() &&
       !WriteWholeFile(host.outputs(), net.coordinateName, GpsCoordinateText(net)))) {
    host.message("Sorry, error in writing to file.");
    return false;
  }
  if (!solved) return false;
  reportName = net.reportName;
  return true;
}

}  // namespace trv
