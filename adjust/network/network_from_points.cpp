#include "adjust/network/network_from_points.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>

#include "adjust/shared/station_table.h"
#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "core/text/number_grammar.h"
#include "core/text/reader.h"
#include "exchange/pnezd.h"
#include "exchange/point_file.h"

namespace trv {

namespace {

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (true) {
    i = line.find_first_not_of(Delimiters, i);
    if (i == std::string::npos) break;
    const size_t end = std::min(line.find_first_of(Delimiters, i), line.size());
    tokens.push_back(line.substr(i, end - i));
    i = end;
  }
  return tokens;
}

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

std::optional<Observations> ReadObservations(Host& host, const std::string& path) {
  const TextFile file = ReadTextFile(path);
  if (!file.ok()) {
    host.message(TextFileProblem(file.status, path));
    return std::nullopt;
  }
  const std::string fileName = ExtractFileName(path);
  const auto fail = [&](size_t row, const std::string& why) {
    host.message(fileName + ", line " + std::to_string(row + 1) + ": " + why + ".");
    return std::nullopt;
  };
  Observations obs;
  obs.title = file.lines[0];
  const std::vector<std::string> counts =
      file.lines.size() > 1 ? Tokens(file.lines[1]) : std::vector<std::string>();
  long long total = 0;
  for (int k = 0; k < 3; ++k) {
    const auto value = k < static_cast<int>(counts.size()) ? detail::ParseInteger(counts[k])
                                                           : std::nullopt;
    if (!value || *value < 0)
      return fail(1, "give the numbers of distance, angle and azimuth lines");
    obs.counts[k] = *value;
    total += *value;
  }
  if (static_cast<long long>(file.lines.size()) - 2 < total) {
    host.message(fileName + " holds " + std::to_string(file.lines.size() - 2) +
                 " observation lines; its counts call for " + std::to_string(total) + ".");
    return std::nullopt;
  }
  std::unordered_map<std::string, bool> seen;
  size_t row = 2;
  for (int k = 0; k < 3; ++k) {
    const size_t stationsOnLine = k == 1 ? 3 : 2;  // an angle names three stations
    for (int i = 0; i < obs.counts[k]; ++i, ++row) {
      const std::vector<std::string> tokens = Tokens(file.lines[row]);
      if (tokens.size() <= stationsOnLine)
        return fail(row, k == 1 ? "an angle line names backsight, occupied and foresight "
                                  "stations, then the angle"
                                : "an observation line names two stations, then the value");
      for (size_t t = 0; t < stationsOnLine; ++t)
        if (!seen[Key(tokens[t])]) {
          seen[Key(tokens[t])] = true;
          obs.names.push_back(tokens[t]);
        }
      obs.lines.push_back(file.lines[row]);
    }
  }
  return obs;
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
