#include "adjust/network/network_to_field.h"

#include <charconv>
#include <cmath>

#include "adjust/network/network_reader.h"
#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The shortest text that reads back to the same double.
std::string Exact(double value) {
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Dms(double radians) {
  double degrees = std::fmod(radians * 180 / kPi, 360.0);
  if (degrees < 0) degrees += 360;
  const long long micro = std::llround(degrees * 3600e6);  // micro-seconds of arc
  const long long d = micro / 3600000000LL;
  const long long m = (micro / 60000000LL) % 60;
  const long long s = micro % 60000000LL;
  char text[48];
  std::snprintf(text, sizeof text, "%lld-%02lld-%02lld.%06lld", d % 360, m, s / 1000000,
                s % 1000000);
  return text;
}

std::string Seconds(double radians) { return Exact(radians * kSecondsPerRadian); }

}  // namespace

std::string FieldFileText(const Network& net, const std::string& sourceName) {
  std::string text;
  auto line = [&](const std::string& l) { text += l + "\r\n"; };
  line("# Converted from " + sourceName + ": control stations held, every standard");
  line("# deviation written out as the network file gives it or defaults it.");
  line("# The length unit is the network file's own; METRES only names it.");
  line("TITLE " + net.title);
  line("UNITS METRES DEGREES");
  for (int s = 1; s <= net.stationCount(); ++s)
    line("POINT " + net.stations.name(s) + " " + Exact(net.point(s).easting) + " " +
         Exact(net.point(s).northing) + (net.isUnknown(s) ? "" : " FIX=EN"));
  for (const DistanceObs& d : net.distances)
    line("DIST " + net.stations.name(d.fromStation) + " " + net.stations.name(d.toStation) + " " +
         Exact(d.distance) + " SD=" + Exact(d.sigma));
  for (const AngleObs& a : net.angles)
    line("ANGLE " + net.stations.name(a.backStation) + " " + net.stations.name(a.occupiedStation) +
         " " + net.stations.name(a.foreStation) + " " + Dms(a.angle) + " SD=" + Seconds(a.sigma));
  for (const AzimuthObs& a : net.azimuths)
    line("AZIMUTH " + net.stations.name(a.fromStation) + " " + net.stations.name(a.toStation) +
         " " + Dms(a.azimuth) + " SD=" + Seconds(a.sigma));
  return text;
}

bool ConvertNetworkToField(std::string& path, Host& host) {
  Network net;
  const std::string fieldPath = ChangeFileExt(path, kFieldFileExtension);
  RunFiles files;
  files.addInput(path).addOutput(OutputRole::Exchange, fieldPath);
  if (!CheckRunFiles(host, files)) return false;
  if (!ReadNetworkFile(path, host, net)) return false;
  if (!WriteWholeFile(host.outputs(), fieldPath, FieldFileText(net, ExtractFileName(path)))) {
    host.message("Error in writing to output file.");
    return false;
  }
  path = fieldPath;
  return true;
}

}  // namespace trv
