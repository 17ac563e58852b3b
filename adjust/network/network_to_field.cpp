#include "adjust/network/network_to_field.h"

#include "adjust/field/field_text.h"
#include "adjust/network/network_reader.h"
#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"

namespace trv {

namespace {

std::string Seconds(double radians) { return FieldNumberText(radians * kSecondsPerRadian); }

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
    line("POINT " + net.stations.name(s) + " " + FieldNumberText(net.point(s).easting) + " " +
         FieldNumberText(net.point(s).northing) + (net.isUnknown(s) ? "" : " FIX=EN"));
  for (const DistanceObs& d : net.distances)
    line("DIST " + net.stations.name(d.fromStation) + " " + net.stations.name(d.toStation) + " " +
         FieldNumberText(d.distance) + " SD=" + FieldNumberText(d.sigma));
  for (const AngleObs& a : net.angles)
    line("ANGLE " + net.stations.name(a.backStation) + " " + net.stations.name(a.occupiedStation) +
         " " + net.stations.name(a.foreStation) + " " + FieldDmsText(a.angle) + " SD=" + Seconds(a.sigma));
  for (const AzimuthObs& a : net.azimuths)
    line("AZIMUTH " + net.stations.name(a.fromStation) + " " + net.stations.name(a.toStation) +
         " " + FieldDmsText(a.azimuth) + " SD=" + Seconds(a.sigma));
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
