#include "adjust/leveling/leveling.h"
#include "adjust/shared/adjustment_data.h"
#include "core/text/record_reader.h"
#include "adjust/shared/report_layout.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {

constexpr const char* kReadError = "Error in reading file.";

class LevelFileReader : RecordReader {
 public:
  LevelFileReader(const std::vector<std::string>& lines, Host& host, LevelNetwork& net,
                  const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines), net_(net) {}

  bool read() {
    net_.title = next();
    return readCounts() && readBenchmarks() && readObservations() &&
           (observations_ > 0 ? noFurtherRecord("wwr", 0, 2, net_.stations, countsLine_)
                              : noFurtherRecord("wr", countsLine_));
  }

 private:
  bool readCounts() {
    std::string text = next();
    countsLine_ = line();
    int counts[3];
    if (!readIntegers(text, counts)) return false;
    const int nb = counts[0], n = counts[1], no = counts[2];
    if (nb < 0 || n < nb || no < 0) return fail(kReadError);
    declaredUnknowns_ = n - nb;
    benchmarks_ = nb;
    observations_ = no;
    net_.benchmarkCount = nb;
    net_.stations.reserve(room(n));
    net_.elevations.reserve(room(n));
    net_.observations.reserve(room(no));
    return true;
  }

  bool readBenchmarks() {
    for (int i = 1; i <= benchmarks_; ++i) {
      std::string text = next();
      std::string name;
      if (!readStationName(text, name)) return fail(kReadError);
      CountDecimals(text, net_.elevDecimals);
      const auto elevation = readReal(text, Domain::Finite(), "elevation");
      if (!elevation) return stopHere();
      if (!recordEnds(text)) return false;
      // A benchmark listed again must hold the same elevation: which one to
      // hold fixed is not for the adjustment to guess.
      if (const int before = net_.stations.find(name)) {
        if (before <= static_cast<int>(net_.elevations.size()) &&
            net_.elevations[before - 1] != *elevation)
          return refuse(RepeatedStationMessage(name, benchmarkLines_[before - 1], line()));
      }
      net_.stations.add(name);
      net_.elevations.push_back(*elevation);
      benchmarkLines_.push_back(line());
    }
    return true;
  }

  // The table number of a station named in observation j; a name not met
  // before is a new unknown station, as long as the counts line allows one.
  int station(const std::string& name, int j) {
    if (const int found = net_.stations.find(name)) return found;
    if (net_.unknownCount() >= declaredUnknowns_) {
      fail("Observation " + RecordNumber(j) + " names station " + name + ", one more than the " +
           RecordNumber(declaredUnknowns_) + " unknown stations of the counts line.");
      return 0;
    }
    net_.elevations.push_back(0.0);
    return net_.stations.add(name);
  }

  bool readObservations() {
    for (int j = 1; j <= observations_; ++j) {
      std::string text = next();
      LevelObs obs;
      if (!readStationName(text, obs.from) || !readStationName(text, obs.to))
        return fail(kReadError);
      CountDecimals(text, net_.diffDecimals);
      const auto difference = readReal(text, Domain::Finite(), "elevation difference");
      if (!difference) return stopHere();
      obs.difference = *difference;
      if (WordCount(text) > 0) {
        const auto value = readReal(text, Domain::Finite(),
                                    net_.useDistances ? "line length" : "standard deviation");
        if (!value) return stopHere();
        if (!Domain::Positive().accepts(*value))
          return fail(std::string(net_.useDistances ? "The line length" : "The standard deviation") +
                      " of observation " + RecordNumber(j) + " must be greater than zero.");
        obs.weighting = *value;
        ++net_.weightingLines;
      }
      if (!recordEnds(text)) return false;
      obs.fromStation = station(obs.from, j);
      if (!obs.fromStation) return false;
      obs.toStation = station(obs.to, j);
      if (!obs.toStation) return false;
      net_.observations.push_back(std::move(obs));
    }
    return true;
  }

  LevelNetwork& net_;
  int declaredUnknowns_ = 0, benchmarks_ = 0, observations_ = 0;
  int countsLine_ = 0;
  std::vector<int> benchmarkLines_;  // the line of each benchmark
};

}  // namespace

bool WriteLevelListing(const LevelNetwork& net, Host& host) {
  const int ed = net.elevDecimals, hd = net.diffDecimals;
  ReportWriter out(host.outputs());
  if (!out.open(net.reportName)) {
    host.message(kReadError);  // the report cannot even be created
    return false;
  }
  WriteBanner(out, 77,
              "***********   Least Squares Adjustment of Differential Leveling   ***********");
  WriteEmptyLines(out, 2);
  const int titleLength = static_cast<int>(net.title.size());
  out.line(Replicate('-', titleLength));
  out.line(net.title);
  out.line(Replicate('-', titleLength));
  WriteEmptyLines(out, 2);
  WriteBanner(out, 18, "Benchmark stations");
  out.line();
  out.line(Right("Station", 10) + Right("Elevation", ed + 12));
  out.line(Replicate('=', ed + 22));
  for (int s = 1; s <= net.benchmarkCount; ++s)
    out.line(Right(net.stations.name(s), 10) + Str(net.elevations[s - 1], ed + 12, ed));
  WriteEmptyLines(out, 2);
  WriteBanner(out, 30, "Observed Elevation Differences");
  out.line(Right("From", 10) + Right("To", 10) + Right("Elevation Difference", hd + 25) +
           Right(net.useDistances ? "Dist" : "S", hd + 5));
  out.line(Replicate('=', 2 * hd + 52));
  for (const LevelObs& o : net.observations)
    out.line(Right(o.from, 10) + Right(o.to, 10) + Str(o.difference, hd + 17, hd) +
             Str(o.weighting, hd + 15, hd));
  if (!out.close()) {
    host.message("Error in writing output file.");
    return false;
  }
  return true;
}

bool ReadLevelData(const std::string& dataPath, bool useDistances, Host& host, LevelNetwork& net) {
  const RunFiles files = DataWithReport(dataPath);
  net = LevelNetwork();
  net.useDistances = useDistances;
  net.reportName = files.output(OutputRole::Report);
  std::vector<std::string> utf8Lines;
  const auto lines = ReadAdjustmentData(host, files, kReadError, &utf8Lines);
  return lines && LevelFileReader(*lines, host, net, utf8Lines).read();
}

// The report is created only once the whole file has been read and checked,
// so a bad file leaves an earlier report as it was.
bool ReadLevelFile(const std::string& dataPath, bool useDistances, Host& host, LevelNetwork& net) {
  return ReadLevelData(dataPath, useDistances, host, net) && WriteLevelListing(net, host);
}

}  // namespace trv
