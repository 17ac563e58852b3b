#include "adjust/network/network_results.h"

#include <algorithm>
#include <cmath>

#include "adjust/shared/report_layout.h"
#include "core/io/report_table.h"
#include "core/io/report_writer.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

std::string Seconds(double radians, int width, int decimals) {
  return Str(radians * kSecondsPerRadian, width, decimals) + "\"";
}

void WriteStations(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  const int cd = net.coordDecimals;
  WriteEmptyLines(out, 3);
  WriteBanner(out, 17, "Adjusted stations");
  out.line();
  out.line(Right("Station", 10) + Right("Northing", cd + 12) + Right("Easting", cd + 12) +
           Right("Sn", cd + 8) + Right("Se", cd + 8) + Right("Su", cd + 8) + Right("Sv", cd + 8) +
           Right("t", 6));
  out.line(Replicate('=', 6 * cd + 76));
  WriteTableRows(out, static_cast<std::size_t>(net.unknownStationCount()), [&](std::size_t k) {
    const int s = net.controlCount + 1 + static_cast<int>(k);
    const NetPoint& p = net.point(s);
    const AdjustedStation& st = sol.stations[k];
    return Right(net.stations.name(s), 10) + FormatNumber(cd + 12, cd, p.northing) +
           FormatNumber(cd + 12, cd, p.easting) + Str(st.sn, cd + 8, cd + 1) +
           Str(st.se, cd + 8, cd + 1) + Str(st.ellipse.su, cd + 8, cd + 1) +
           Str(st.ellipse.sv, cd + 8, cd + 1) + Str(st.ellipse.azimuth * kRadToDeg, 9, 2) + "\xB0";
  });
}

void WriteDistances(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  if (net.distances.empty()) return;
  const int dd = net.distDecimals;
  WriteEmptyLines(out, 2);
  WriteBanner(out, 31, "Adjusted Distance Observations");
  out.line();
  out.line(Right("Station", 10) + Right("Station", 10));
  out.line(Right("Occupied", 10) + Right("Sighted", 10) + Right("Distance", 12) + Right("V", 8) +
           Right("S", 9));
  out.line(Replicate('=', 52));
  WriteTableRows(out, net.distances.size(), [&](std::size_t i) {
    const DistanceObs& d = net.distances[i];
    const AdjustedObservation& a = sol.distances[i];
    return Right(d.from, 10) + Right(d.to, 10) + FormatNumber(12, dd, a.adjusted) +
           Str(a.residual, 10, dd + 1) + Str(a.sd, 10, dd + 1);
  });
}

void WriteAngles(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  if (net.angles.empty()) return;
  const int ad = net.angleDecimals;
  WriteEmptyLines(out, 2);
  WriteBanner(out, 27, "Adjusted Angle Observations");
  out.line();
  out.line(Right("Station", 15) + Right("Station", 15) + Right("Station", 15));
  out.line(Right("Backsighted", 15) + Right("Occupied", 15) + Right("Foresighted", 15) +
           Right("Angle", 17) + Right("V", 6) + Right("S", 8));
  out.line(Replicate('=', 78));
  WriteTableRows(out, net.angles.size(), [&](std::size_t i) {
    const AngleObs& o = net.angles[i];
    const AdjustedObservation& a = sol.angles[i];
    return Right(o.backsight, 15) + Right(o.occupied, 15) + Right(o.foresight, 15) +
           FormatDMS(17, ad, net.anglesInMinutes, a.adjusted) + Seconds(a.residual, 7, ad + 1) +
           Seconds(a.sd, 7, ad + 1);
  });
}

void WriteAzimuths(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  if (net.azimuths.empty()) return;
  const int zd = net.azimuthDecimals;
  WriteEmptyLines(out, 2);
  WriteBanner(out, 29, "Adjusted Azimuth Observations");
  out.line();
  out.line(Right("Station", 10) + Right("Station", 10));
  out.line(Right("Occupied", 10) + Right("Sighted", 10) + Right("Azimuth", 17) + Right("V", 8) +
           Right("S", 8));
  out.line(Replicate('=', 53));
  WriteTableRows(out, net.azimuths.size(), [&](std::size_t i) {
    const AzimuthObs& z = net.azimuths[i];
    const AdjustedObservation& a = sol.azimuths[i];
    return Right(z.from, 10) + Right(z.to, 10) +
           FormatDMS(17, zd, net.azimuthsInMinutes, a.adjusted) + Seconds(a.residual, 7, zd + 1) +
           Seconds(a.sd, 7, zd + 1);
  });
}

void WriteOutcome(ReportWriter& out, const NetworkSolution& sol) {
  WriteEmptyLines(out, 2);
  out.line("-----Standard Deviation of Unit Weight = " +
           Str(std::sqrt(std::max(0.0, sol.referenceVariance)), 0, 6) + "-----");
  WriteEmptyLines(out, 2);
  const std::string warning = NetworkWarning(sol);
  if (warning.empty())
    out.line("        Convergence!");
  else
    out.line((sol.outcome == IterationOutcome::Diverged ? "       " : "        ") + warning);
}

}  // namespace

std::string NetworkWarning(const NetworkSolution& solution) {
  switch (solution.outcome) {
    case IterationOutcome::Diverged: return "Divergence - Possible bad solution!";
    case IterationOutcome::IterationLimit:
      return "Possible bad solution!  - " + std::to_string(kMaxNetworkIterations) +
             " iterations reached.";
    case IterationOutcome::Converged: break;
  }
  return {};
}

bool WriteNetworkResults(const Network& net, const NetworkSolution& solution, Host& host) {
  ReportWriter out;
  if (out.openAppend(net.reportName)) {
    WriteStations(out, net, solution);
    WriteDistances(out, net, solution);
    WriteAngles(out, net, solution);
    WriteAzimuths(out, net, solution);
    WriteOutcome(out, solution);
  }
  if (!out.close()) {
    host.message("Error in writing to output file.");
    return false;
  }
  return true;
}

}  // namespace trv
