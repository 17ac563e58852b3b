#include "adjust/network/network_reader.h"

#include "adjust/shared/adjustment_data.h"

#include <algorithm>
#include <optional>

#include "adjust/network/network_equations.h"
#include "core/text/record_reader.h"
#include "adjust/shared/report_layout.h"
#include "core/io/run_files.h"
#include "core/text/reader.h"

namespace trv {

namespace {

class NetworkFileReader : RecordReader {
 public:
  NetworkFileReader(const std::vector<std::string>& lines, Host& host, Network& net,
                    const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines), net_(net) {}

  bool read() {
    net_.title = next();
    if (!readCounts()) return false;
    if (!readStations()) return false;
    net_.convergenceTolerance = ToleranceFor(net_.coordDecimals);
    return readDistances() && readAngles() && readAzimuths() && noFurtherRecords();
  }

 private:
  static double ToleranceFor(int decimals) {
    double tolerance = 1.0;
    for (int k = 0; k < std::min(decimals, 400); ++k) tolerance /= 10;
    return tolerance / 2;
  }

  bool readCounts() {
    std::string text = next();
    countsLine_ = line();
    int counts[5];
    if (!readIntegers(text, counts)) return false;
    nd_ = counts[0];
    na_ = counts[1];
    naz_ = counts[2];
    nc_ = counts[3];
    n_ = counts[4];
    if (nd_ < 0 || na_ < 0 || naz_ < 0 || nc_ < 0 || n_ < 0 || nc_ > n_)
      return fail("Error reading data file");
    const long long r = static_cast<long long>(nd_) + na_ + naz_ - 2LL * (n_ - nc_);
    if (r < 0) return fail("Insufficient number of observations to solve problem.");
    // Counts beyond the file's length are caught when the records run out;
    // reserve no more than the file can hold.
    net_.stations.reserve(room(n_));
    net_.points.reserve(room(n_));
    net_.controlCount = nc_;
    return true;
  }

  bool readStations() {
    for (int i = 1; i <= n_; ++i) {
      std::string text = next();
      std::string name;
      if (!readStationName(text, name)) return fail("Error reading station " + name);
      CountDecimals(text, net_.coordDecimals);
      const auto easting = readReal(text, Domain::Finite(), "easting");
      if (!easting) return fail("Error reading station " + name);
      CountDecimals(text, net_.coordDecimals);
      const auto northing = readReal(text, Domain::Finite(), "northing");
      if (!northing) return fail("Error reading station " + name);
      const NetPoint point{*easting, *northing};
      if (const int before = net_.stations.find(name)) {
        const NetPoint& first = net_.points[before - 1];
        if (first.easting != point.easting || first.northing != point.northing)
          return refuse(RepeatedStationMessage(name, stationLines_[before - 1], line()));
      }
      net_.stations.add(name);
      net_.points.push_back(point);
      stationLines_.push_back(line());
    }
    return true;
  }

  // The next name of the record and its table number; 0 when it is missing or
  // not a station of the network.
  int readStation(std::string& text, std::string& name) {
    return readStationName(text, name) ? net_.stations.find(name) : 0;
  }

  // A standard deviation that is not a positive number cannot weight an observation.
  std::optional<double> readSigma(std::string& text) {
    return readReal(text, Domain::Positive(), "standard deviation");
  }

  // The count is the last word on how many records follow: a line after the
  // last one that reads as one more of its kind means the count is wrong.
  bool noFurtherRecords() {
    if (naz_ > 0) return noFurtherRecord("wwa", 0, 2, net_.stations, countsLine_);
    if (na_ > 0) return noFurtherRecord("wwwa", 0, 3, net_.stations, countsLine_);
    if (nd_ > 0) return noFurtherRecord("wwr", 0, 2, net_.stations, countsLine_);
    return noFurtherRecord("wrr", 0, 0, net_.stations, countsLine_);
  }

  bool readDistances() {
    net_.distances.reserve(room(nd_));
    for (int j = 1; j <= nd_; ++j) {
      std::string text = next();
      const std::string number = RecordNumber(j);
      DistanceObs obs;
      obs.fromStation = readStation(text, obs.from);
      if (!obs.fromStation) return fail("Error in reading occupied station in distance " + number);
      obs.toStation = readStation(text, obs.to);
      if (!obs.toStation) return fail("Error in reading sighted station in distance " + number);
      CountDecimals(text, net_.distDecimals);
      const auto distance = readReal(text, Domain::Positive(), "distance");
      if (!distance) return fail("Error in reading measurement in distance " + number);
      obs.distance = *distance;
      if (WordCount(text) > 0) {
        net_.sigmaGiven = true;
        ++net_.sigmaLines;
        const auto sigma = readSigma(text);
        if (!sigma) return fail("Error in reading stadard deviation in distance " + number);
        obs.sigma = *sigma;
      }
      net_.distances.push_back(std::move(obs));
    }
    return true;
  }

  bool readAngles() {
    net_.angles.reserve(room(na_));
    for (int k = 1; k <= na_; ++k) {
      std::string text = next();
      const std::string message = "Error in reading angle " + RecordNumber(k);
      AngleObs obs;
      obs.backStation = readStation(text, obs.backsight);
      if (!obs.backStation) return fail(message);
      obs.occupiedStation = readStation(text, obs.occupied);
      if (!obs.occupiedStation) return fail(message);
      obs.foreStation = readStation(text, obs.foresight);
      if (!obs.foreStation) return fail(message);
      const auto angle = readAngle(text, net_.angleDecimals, Domain::AnyAngle(), "angle");
      if (!angle) return fail(message);
      obs.angle = angle->radians;
      if (!angle->decimalMinutes) net_.anglesInMinutes = false;
      if (WordCount(text) > 0) {
        const auto sigma = readSigma(text);
        if (!sigma) return fail(message);
        obs.sigma = *sigma / kSecondsPerRadian;
        net_.sigmaGiven = true;
        ++net_.sigmaLines;
      } else {
        const double meanSight =
            (StationDistance(net_, obs.backStation, obs.occupiedStation) +
             StationDistance(net_, obs.occupiedStation, obs.foreStation)) / 2;
        if (!(meanSight > 0)) return fail("Error reading data file");
        obs.sigma = 1.0 / meanSight;
      }
      net_.angles.push_back(std::move(obs));
    }
    return true;
  }

  bool readAzimuths() {
    net_.azimuths.reserve(room(naz_));
    for (int l = 1; l <= naz_; ++l) {
      std::string text = next();
      const std::string number = RecordNumber(l);
      AzimuthObs obs;
      obs.fromStation = readStation(text, obs.from);
      if (!obs.fromStation) return fail("Error in reading azimuth " + number);
      obs.toStation = readStation(text, obs.to);
      if (!obs.toStation) return fail("Error in reading azimuth " + number);
      const auto azimuth = readAngle(text, net_.azimuthDecimals, Domain::AnyAngle(), "azimuth");
      if (!azimuth) return fail("Error in reading azimuth " + number);
      obs.azimuth = azimuth->radians;
      if (!azimuth->decimalMinutes) net_.azimuthsInMinutes = false;
      if (WordCount(text) > 0) {
        net_.sigmaGiven = true;
        ++net_.sigmaLines;
        const auto sigma = readSigma(text);
        if (!sigma) return fail("Error in reading standard deviation in azimuth " + number);
        obs.sigma = *sigma / kSecondsPerRadian;
      }
      net_.azimuths.push_back(std::move(obs));
    }
    return true;
  }

  Network& net_;
  int nd_ = 0, na_ = 0, naz_ = 0, nc_ = 0, n_ = 0;
  int countsLine_ = 0;
  std::vector<int> stationLines_;  // the line of each station of the table
};

}  // namespace

RunFiles NetworkRunFiles(const std::string& dataPath) { return DataWithReport(dataPath); }

bool ReadNetworkFile(const std::string& path, Host& host, Network& net) {
  const RunFiles files = NetworkRunFiles(path);
  net = Network();
  net.reportName = files.output(OutputRole::Report);
  std::vector<std::string> utf8Lines;
  const auto lines = ReadAdjustmentData(host, files, "Error in opening file " + path, &utf8Lines);
  return lines && NetworkFileReader(*lines, host, net, utf8Lines).read();
}

}  // namespace trv
