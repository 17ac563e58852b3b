#include "adjust/network/network_from_points.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "adjust/shared/station_table.h"
#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "exchange/pnezd.h"
#include "exchange/point_file.h"

namespace trv {

namespace {

std::string Key(const std::string& name) {
  std::string key = StationName(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

struct Observations {
  std::string title;
  int counts[3] = {0, 0, 0};       // distances, angles, azimuths
  std::vector<std::string> lines;  // the observation lines, in order
  std::vector<std::string> names;  // the stations they name, in order of first use
};

// The observations file, each line read as the network reader will read it,
// so that nothing it cannot read is copied: names, the value within its
// domain, the optional standard deviation above 0. A line after the counted
// ones that reads as one more observation is refused.
class ObservationFile : RecordReader {
 public:
  ObservationFile(const TextFile& file, Host& host, std::string fileName)
      : RecordReader(file.lines, host, file.utf8Lines),
        fileName_(std::move(fileName)),
        lineCount_(static_cast<long long>(file.lines.size())) {}

  std::optional<Observations> read() {
    Observations obs;
    obs.title = next();
    std::string rest = next();
    long long total = 0;
    for (int& count : obs.counts) {
      const auto value = reader_.ReadInteger(rest);
      if (!value || *value < 0) return failed("give the numbers of distance, angle and azimuth lines");
      count = *value;
      total += count;
    }
    if (lineCount_ - 2 < total) {
      refuse(fileName_ + " holds " + std::to_string(lineCount_ - 2) +
             " observation lines; its counts call for " + std::to_string(total) + ".");
      return std::nullopt;
    }
    static const char* const kShapes[] = {"wwr", "wwwa", "wwa"};
    const char* lastShape = nullptr;
    for (int k = 0; k < 3; ++k) {
      for (int i = 0; i < obs.counts[k]; ++i) {
        rest = next();
        if (!readObservation(k, rest, obs)) return std::nullopt;
        obs.lines.push_back(reader_.CurrentLine);
      }
      if (obs.counts[k] > 0) lastShape = kShapes[k];
    }
    if (lastShape && !noFurtherRecord(lastShape, 2)) return std::nullopt;
    return obs;
  }

 private:
  std::nullopt_t failed(const std::string& why) {
    refuse(fileName_ + ", line " + std::to_string(line()) + ": " + why + ".");
    return std::nullopt;
  }

  bool readObservation(int kind, std::string& rest, Observations& obs) {
    const int stationsOnLine = kind == 1 ? 3 : 2;  // an angle names three stations
    for (int t = 0; t < stationsOnLine; ++t) {
      std::string name;
      if (!readStationName(rest, name)) {
        failed(kind == 1 ? "an angle line names backsight, occupied and foresight stations, "
                           "then the angle"
                         : "an observation line names two stations, then the value");
        return false;
      }
      if (seen_.insert(UpperCase(name)).second) obs.names.push_back(name);
    }
    int decimals = 0;
    const bool value = kind == 0 ? readReal(rest, Domain::Positive(), "distance").has_value()
                                 : readAngle(rest, decimals, Domain::AnyAngle(),
                                             kind == 1 ? "angle" : "azimuth")
                                       .has_value();
    if (!value) {
      failed(std::string("the ") + (kind == 0 ? "distance" : kind == 1 ? "angle" : "azimuth") +
             " does not read");
      return false;
    }
    if (WordCount(rest) > 0 && !readReal(rest, Domain::Positive(), "standard deviation")) {
      failed("the standard deviation does not read");
      return false;
    }
    return true;
  }

  std::string fileName_;
  long long lineCount_;
  std::unordered_set<std::string> seen_;  // the names met, in capitals
};

std::optional<Observations> ReadObservations(Host& host, const std::string& path) {
  const TextFile file = ReadTextFile(path);
  if (!file.ok()) {
    host.message(TextFileProblem(file.status, path));
    return std::nullopt;
  }
  return ObservationFile(file, host, ExtractFileName(path)).read();
}

// The points by matching name; a name given to two points is ambiguous (-1).
std::unordered_map<std::string, int> PointIndex(const std::vector<ExchangePoint>& points) {
  std::unordered_map<std::string, int> index;
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [it, added] = index.emplace(Key(points[i].name), static_cast<int>(i));
    if (!added) it->second = -1;
  }
  return index;
}

bool UsableName(const std::string& name) {
  return name.find_first_of(Delimiters) == std::string::npos;
}

// A coordinate as the points file wrote it, so its decimals (which set the
// network report's) stay; a number in another form ("1.2e4") in its shortest
// plain form.
std::string CoordinateText(const std::string& written, double value) {
  size_t i = written.size() > 1 && written[0] == '-' ? 1 : 0;
  int digits = 0, decimalPoints = 0;
  for (; i < written.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(written[i]))) ++digits;
    else if (written[i] == '.' && ++decimalPoints == 1) continue;
    else return PointFileNumber(value);
  }
  return digits > 0 ? written : PointFileNumber(value);
}

}  // namespace

RunFiles NetworkFromPointsRunFiles(const NetworkFromPoints& job) {
  RunFiles files;
  files.addInput(job.pointsPath).addInput(job.observationsPath);
  files.addOutput(OutputRole::NetworkData, job.networkPath);
  return files;
}

bool BuildNetworkFile(Host& host, const NetworkFromPoints& job) {
  if (!CheckRunFiles(host, NetworkFromPointsRunFiles(job))) return false;
  const auto parse = ReadPnezdFileTexts(host, job.pointsPath);
  if (!parse) return false;
  const std::vector<ExchangePoint>& points = parse->points;
  const auto obs = ReadObservations(host, job.observationsPath);
  if (!obs) return false;

  const std::string pointsName = ExtractFileName(job.pointsPath);
  const std::unordered_map<std::string, int> index = PointIndex(points);
  std::vector<int> chosen;  // indices into points, control first
  std::unordered_map<int, bool> taken;
  const auto choose = [&](const std::string& name, const char* what) {
    const auto it = index.find(Key(name));
    if (it == index.end()) {
      host.message("The " + std::string(what) + " " + name + " is not in " + pointsName + ".");
      return false;
    }
    if (it->second < 0) {
      host.message(pointsName + " holds two points named " + name +
                   " (names count to their first 10 characters, letter case aside).");
      return false;
    }
    const ExchangePoint& p = points[it->second];
    if (!UsableName(p.name)) {
      host.message("The point name \"" + p.name + "\" of " + pointsName +
                   " holds a blank, tab or comma, which a network file cannot hold in a name.");
      return false;
    }
    if (!taken[it->second]) {
      taken[it->second] = true;
      chosen.push_back(it->second);
    }
    return true;
  };
  for (const std::string& name : job.control)
    if (!choose(name, "control station")) return false;
  const size_t controlCount = chosen.size();
  std::vector<int> unknowns;
  for (const std::string& name : obs->names) {
    const auto it = index.find(Key(name));
    if (it != index.end() && it->second >= 0 && taken[it->second]) continue;
    if (!choose(name, "station")) return false;
    unknowns.push_back(chosen.back());
  }
  // The unknown stations keep the points file's order.
  std::sort(unknowns.begin(), unknowns.end());
  chosen.resize(controlCount);
  chosen.insert(chosen.end(), unknowns.begin(), unknowns.end());

  std::string text = obs->title + "\r\n";
  text += std::to_string(obs->counts[0]) + ' ' + std::to_string(obs->counts[1]) + ' ' +
          std::to_string(obs->counts[2]) + ' ' + std::to_string(controlCount) + ' ' +
          std::to_string(chosen.size()) + "\r\n";
  for (int i : chosen) {
    const ExchangePoint& p = points[i];
    const PnezdCoordinateText& written = parse->texts[i];
    text += p.name + "  " + CoordinateText(written.easting, p.easting) + "  " +
            CoordinateText(written.northing, p.northing) + "\r\n";
  }
  for (const std::string& line : obs->lines) text += line + "\r\n";
  if (!WriteWholeFile(host.outputs(), job.networkPath, text)) {
    host.message("Error in writing " + job.networkPath + ".");
    return false;
  }
  return true;
}

}  // namespace trv
