#pragma once
// A horizontal network data file (the layout of network_reader.h) built from
// a surveyor's PNEZD points file and a file of observations, so an existing
// point file starts an adjustment.
//
// The observations file is the network file without its stations: a title
// line; a line of counts (distances, angles, azimuths); then the distance,
// angle and azimuth lines, copied unchanged once each reads as the network
// reader reads it (a value that does not read, a distance or standard
// deviation not above 0, one observation line more than the counts give, and
// two names that agree in their first 10 characters are refused at their
// line). The stations block takes the
// control stations in the order named, then every other point the
// observations name, in the points file's order, each as "name Easting
// Northing" with the coordinates as the points file wrote them ("12911.20"
// stays so, since the decimals of the coordinates set the network report's);
// one written in another form ("1.29112e4") goes in its shortest plain form. Names are matched as the
// network reader matches them: by their first 10 characters, letter case
// aside. Points the observations do not name are left out.

#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

struct NetworkFromPoints {
  std::string pointsPath;                // PNEZD
  std::vector<std::string> control;      // names of the stations held fixed
  std::string observationsPath;
  std::string networkPath;               // the file written
};

// The two files read and the network data file written.
RunFiles NetworkFromPointsRunFiles(const NetworkFromPoints& job);

// Checks the files, reads both inputs and writes the network file; every
// failure shows its message and leaves nothing written.
bool BuildNetworkFile(Host& host, const NetworkFromPoints& job);

}  // namespace trv
