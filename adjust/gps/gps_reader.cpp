#include <cmath>

#include "adjust/gps/gps_network.h"
#include "adjust/shared/adjustment_data.h"
#include "core/text/record_reader.h"
#include "core/io/file_names.h"
#include "core/io/run_files.h"
#include "core/text/reader.h"

namespace trv {

namespace {

constexpr const char* kHeaderError = "Error in reading input file header information.";
constexpr const char* kControlError = "Error in reading files control coordinates. Check format.";
constexpr const char* kBaselineError = "Error in reading baseline vectors -- Check format.";
constexpr const char* kWeightError = "Error in computing weight matrix. Processing stopped.";

// The inverse of the lower Cholesky factor of a covariance, or false when the
// covariance is not positive definite (a pivot not above 1e-12 of its
// diagonal element): such a matrix gives no true weights, and an indefinite
// one could even make the reference variance negative.
bool Whitening(const Covariance3& c, std::array<Vector3, 3>& inverse) {
  const double a[3][3] = {{c[0], c[1], c[2]}, {c[1], c[3], c[4]}, {c[2], c[4], c[5]}};
  double l[3][3] = {};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j <= i; ++j) {
      double sum = a[i][j];
      for (int k = 0; k < j; ++k) sum -= l[i][k] * l[j][k];
      if (i == j) {
        if (!(a[i][i] > 0) || !(sum > 1e-12 * a[i][i]) || !std::isfinite(sum)) return false;
        l[i][i] = std::sqrt(sum);
      } else {
        l[i][j] = sum / l[j][j];
      }
    }
  }
  for (int i = 0; i < 3; ++i) {
    inverse[i] = {0, 0, 0};
    inverse[i][i] = 1.0 / l[i][i];
    for (int j = 0; j < i; ++j) {
      double sum = 0;
      for (int k = j; k < i; ++k) sum += l[i][k] * inverse[k][j];
      inverse[i][j] = -sum / l[i][i];
    }
  }
  return true;
}

class GpsFileReader : RecordReader {
 public:
  GpsFileReader(const std::vector<std::string>& lines, Host& host, GpsNetwork& net,
                const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines), net_(net) {}

  bool read() {
    if (atEnd()) return fail(kHeaderError);
    net_.title = next();
    return readCounts() && readControl() && readBaselines() &&
           noFurtherRecord("wwrrr", 0, 2, net_.stations, countsLine_);
  }

 private:
  bool readCounts() {
    if (atEnd()) return fail(kHeaderError);
    std::string text = next();
    countsLine_ = line();
    int counts[3];
    if (!readIntegers(text, counts)) return false;
    const int nc = counts[0], n = counts[1], nb = counts[2];
    // Without a control station the network floats; nothing is sized from a
    // count that cannot be right.
    if (nc < 1 || n < nc || nb < 1) return fail(kHeaderError);
    net_.controlCount = nc;
    declaredStations_ = n;
    baselines_ = nb;
    net_.stations.reserve(room(n));
    net_.positions.reserve(room(n));
    net_.baselines.reserve(room(nb));
    return true;
  }

  bool readControl() {
    for (int i = 1; i <= net_.controlCount; ++i) {
      if (atEnd()) return failMissing(kControlError);
      std::string text = next();
      std::string name;
      if (!readStationName(text, name)) return fail(kControlError);
      CountDecimals(text, net_.coordDecimals);
      Vector3 p;
      for (std::size_t k = 0; k < p.size(); ++k) {
        const auto value = readReal(text, Domain::Finite(), kAxes[k] + std::string(" coordinate"));
        if (!value) return stopHere();
        p[k] = *value;
      }
      if (!recordEnds(text)) return false;
      if (const int before = net_.stations.find(name); before && net_.positions[before - 1] != p)
        return refuse(RepeatedStationMessage(name, controlLines_[before - 1], line()));
      net_.stations.add(name);
      net_.positions.push_back(p);
      controlLines_.push_back(line());
    }
    return true;
  }

  // The table number of a station named in a baseline; a name not met
  // before is a new unknown station, as long as the counts line allows one.
  int station(const std::string& name) {
    if (const int found = net_.stations.find(name)) return found;
    if (static_cast<int>(net_.positions.size()) >= declaredStations_) {
      fail(kHeaderError);
      return 0;
    }
    net_.positions.push_back({0, 0, 0});
    return net_.stations.add(name);
  }

  bool readBaselines() {
    for (int j = 1; j <= baselines_; ++j) {
      if (atEnd()) return failMissing(kBaselineError);
      std::string text = next();
      GpsBaseline b;
      if (!readStationName(text, b.from) || !readStationName(text, b.to))
        return fail(kBaselineError);
      CountDecimals(text, net_.vectorDecimals);
      for (std::size_t k = 0; k < b.vector.size(); ++k) {
        const auto value = readReal(text, Domain::Finite(), std::string("d") + kAxes[k]);
        if (!value) return stopHere();
        b.vector[k] = *value;
      }
      // A covariance is six numbers or none: fewer after dZ mean a number
      // is missing (dZ itself, or an element), and the fields would be
      // taken one place off.
      const int after = WordCount(text);
      if (after > 0 && after < 6) return refuse(IncompleteCovarianceMessage(line(), after));
      if (after >= 6) {
        for (double& v : b.covariance) {
          const auto value = readReal(text, Domain::Finite(), "covariance element");
          if (!value) return stopHere();
          v = *value;
        }
        ++net_.covarianceLines;
      }
      if (!recordEnds(text)) return false;
      // Every covariance is tested here, also between control stations,
      // so that no weight can fail once a report is being written.
      if (!Whitening(b.covariance, b.whitening)) return fail(kWeightError);
      b.fromStation = station(b.from);
      if (!b.fromStation) return false;
      b.toStation = station(b.to);
      if (!b.toStation) return false;
      // A vector from a station to itself observes nothing.
      if (b.fromStation == b.toStation) return fail(kBaselineError);
      net_.baselines.push_back(std::move(b));
    }
    return true;
  }

  static constexpr const char* kAxes[] = {"X", "Y", "Z"};

  static std::string IncompleteCovarianceMessage(int line, int count) {
    return "Line " + std::to_string(line) + " holds " + std::to_string(count) +
           (count == 1 ? " number" : " numbers") +
           " after dZ, where a baseline takes its six covariance elements or none.";
  }

  GpsNetwork& net_;
  int declaredStations_ = 0, baselines_ = 0;
  int countsLine_ = 0;
  std::vector<int> controlLines_;  // the line of each control station
};

}  // namespace

bool ReadGpsData(const std::string& dataPath, bool writeXyz, Host& host, GpsNetwork& net) {
  RunFiles files = DataWithReport(dataPath);
  if (writeXyz) files.addOutput(OutputRole::Coordinates, ChangeFileExt(dataPath, ".XYZ"));
  net = GpsNetwork();
  net.reportName = files.output(OutputRole::Report);
  net.coordinateName = files.output(OutputRole::Coordinates);
  std::vector<std::string> utf8Lines;
  const auto lines = ReadAdjustmentData(host, files, kHeaderError, &utf8Lines);
  return lines && GpsFileReader(*lines, host, net, utf8Lines).read();
}

}  // namespace trv
