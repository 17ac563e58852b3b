#include "adjust/network/network_listing.h"

#include "adjust/shared/report_layout.h"
#include "core/io/report_table.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"

namespace trv {

namespace {

void WriteCounts(ReportWriter& out, const Network& net) {
  out.line("Number of Control Stations      " + std::to_string(net.controlCount));
  out.line("Number of Unknown Stations      " + std::to_string(net.unknownStationCount()));
  out.line("Number of Distance observations " + std::to_string(net.distances.size()));
  out.line("Number of Angle observations    " + std::to_string(net.angles.size()));
  out.line("Number of Azimuth observations  " + std::to_string(net.azimuths.size()));
  WriteEmptyLines(out, 2);
}

void WriteStations(ReportWriter& out, const Network& net) {
  const int cd = net.coordDecimals;
  WriteBanner(out, 43, "Initial approximations for unknown stations");
  WriteEmptyLines(out, 2);
  out.line(Right("Station", 10) + Right("Northing", cd + 12) + Right("Easting", cd + 12));
  out.line(Replicate('=', 2 * cd + 34));
  WriteTableRows(out, static_cast<std::size_t>(net.unknownStationCount()), [&](std::size_t k) {
    const int s = net.controlCount + 1 + static_cast<int>(k);
    const NetPoint& p = net.point(s);
    return Right(net.stations.name(s), 10) + FormatNumber(cd + 12, cd, p.northing) +
           FormatNumber(cd + 12, cd, p.easting);
  });
  WriteEmptyLines(out, 2);
  out.line("Control Stations");
  out.line(Replicate('~', 16));
  out.line();
  out.line(Right("Station", 10) + Right("Easting", cd + 12) + Right("Northing", cd + 12));
  out.line(Replicate('=', 2 * cd + 34));
  for (int s = 1; s <= net.controlCount; ++s) {
    const NetPoint& p = net.point(s);
    out.line(Right(net.stations.name(s), 10) + FormatNumber(cd + 12, cd, p.easting) +
             FormatNumber(cd + 12, cd, p.northing));
  }
}

void WriteDistances(ReportWriter& out, const Network& net) {
  if (net.distances.empty()) return;
  const int dd = net.distDecimals;
  WriteEmptyLines(out, 2);
  WriteBanner(out, 21, "Distance Observations");
  out.line();
  out.line(Right("Station", 10) + Right("Station", 10));
  std::string heading = Right("Occupied", 10) + Right("Sighted", 10) + Right("Distance", dd + 12);
  if (net.sigmaGiven) heading += Right("S", dd + 8);
  out.line(heading);
  out.line(Replicate('=', net.sigmaGiven ? 2 * dd + 40 : dd + 32));
  WriteTableRows(out, net.distances.size(), [&](std::size_t i) {
    const DistanceObs& d = net.distances[i];
    std::string row = Right(d.from, 10) + Right(d.to, 10) + FormatNumber(dd + 12, dd, d.distance);
    if (net.sigmaGiven) row += Str(d.sigma, 10, dd + 1);
    return row;
  });
}

void WriteAngles(ReportWriter& out, const Network& net) {
  if (net.angles.empty()) return;
  const int ad = net.angleDecimals;
  WriteEmptyLines(out, 2);
  WriteBanner(out, 18, "Angle Observations");
  out.line();
  out.line(Right("Station", 15) + Right("Station", 15) + Right("Station", 15));
  std::string heading = Right("Backsighted", 15) + Right("Occupied", 15) +
                        Right("Foresighted", 15) + Right("Angle", ad + 17);
  if (net.sigmaGiven) heading += Right("S", ad + 8);
  out.line(heading);
  out.line(Replicate('=', net.sigmaGiven ? 2 * ad + 70 : ad + 62));
  WriteTableRows(out, net.angles.size(), [&](std::size_t i) {
    const AngleObs& a = net.angles[i];
    std::string row = Right(a.backsight, 15) + Right(a.occupied, 15) + Right(a.foresight, 15) +
                      FormatDMS(ad + 17, ad, net.anglesInMinutes, a.angle);
    if (net.sigmaGiven) row += Str(a.sigma * kSecondsPerRadian, ad + 8, ad + 1) + "\"";
    return row;
  });
}

void WriteAzimuths(ReportWriter& out, const Network& net) {
  if (net.azimuths.empty()) return;
  const int zd = net.azimuthDecimals;
  WriteEmptyLines(out, 2);
  WriteBanner(out, 20, "Azimuth Observations");
  out.line();
  out.line(Right("Station", 10) + Right("Station", 10));
  std::string heading = Right("Occupied", 10) + Right("Sighted", 10) + Right("Azimuth", zd + 17);
  if (net.sigmaGiven) heading += Right("S", zd + 8);
  out.line(heading);
  out.line(Replicate('=', net.sigmaGiven ? 2 * zd + 45 : zd + 37));
  WriteTableRows(out, net.azimuths.size(), [&](std::size_t i) {
    const AzimuthObs& z = net.azimuths[i];
    std::string row = Right(z.from, 10) + Right(z.to, 10) +
                      FormatDMS(zd + 17, zd, net.azimuthsInMinutes, z.azimuth);
    if (net.sigmaGiven) row += Str(z.sigma * kSecondsPerRadian, 8, zd + 1) + "\"";
    return row;
  });
}

}  // namespace

bool WriteNetworkListing(const Network& net, Host& host) {
  ReportWriter out(host.outputs());
  if (out.open(net.reportName)) {
    const int titleLength = static_cast<int>(net.title.size());
    out.line(Replicate('-', titleLength));
    out.line(net.title);
    out.line(Replicate('-', titleLength));
    WriteEmptyLines(out, 2);
    WriteCounts(out, net);
    WriteStations(out, net);
    WriteDistances(out, net);
    WriteAngles(out, net);
    WriteAzimuths(out, net);
  }
  if (!out.close()) {
    host.message("Error in creating output file.");
    return false;
  }
  return true;
}

}  // namespace trv
