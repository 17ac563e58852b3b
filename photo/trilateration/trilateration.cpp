#include "photo/trilateration/trilateration.h"

#include <new>
#include <vector>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "photo/shared/exchange_number.h"
#include "photo/shared/photo_input_file.h"
#include "photo/trilateration/trilateration_report.h"
#include "photo/trilateration/trilateration_solve.h"

namespace trv {

namespace {

constexpr std::size_t kIdLength = 10;

// The records after the title line: the lines that hold a value, in order.
class Records {
 public:
  explicit Records(const std::vector<std::string>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (WordCount(lines[i]) > 0) records_.push_back(lines[i]);
  }
  bool done() const { return next_ >= records_.size(); }
  // The next record, or "" past the end (which every read then refuses).
  std::string next() { return done() ? std::string() : records_[next_++]; }

 private:
  std::vector<std::string> records_;
  std::size_t next_ = 0;
};

std::string Identifier(Reader& reader, std::string& rest) {
  return UpperCase(reader.NextToken(rest)).substr(0, kIdLength);
}

struct Fiducials {
  std::vector<std::string> ids;
  std::vector<PlanePoint> points;
};

// The focal length (to the points file), the fiducials (to the report).
bool ReadFiducials(Host& host, Reader& reader, Records& records, ReportWriter& report,
                   ReportWriter& points, Fiducials& fiducials) {
  std::string rest = reader.CurrentLine = records.next();
  const auto focal = reader.ReadDouble(rest);
  if (!focal || !(*focal > 0)) {
    host.message("Error in reading focal length of camera.");
    return false;
  }
  points.line(ExchangeNumber(*focal));
  const auto count = reader.ReadInteger(rest);
  if (!count || *count < 0) {
    host.message("Error in reading number of fiducial coordiantes.");
    return false;
  }
  if (*count < 2) {
    host.message("At least two fiducials are needed to locate points by distances.");
    return false;
  }
  for (int i = 1; i <= *count; ++i) {
    rest = reader.CurrentLine = records.next();
    const std::string id = Identifier(reader, rest);
    const auto x = reader.ReadDouble(rest);
    const auto y = x ? reader.ReadDouble(rest) : std::nullopt;
    if (!y) {
      host.message("Error in reading " + std::to_string(i) + " line in fiducial coordinates.");
      return false;
    }
    fiducials.ids.push_back(id);
    fiducials.points.push_back({*x, *y});
    report.line(TrilaterationFiducialRow(id, fiducials.points.back()));
  }
  return true;
}

// The distances of the point on the reader's line (after its identifier):
// at most one per fiducial, none negative.
std::optional<std::vector<double>> ReadDistances(Host& host, Reader& reader, std::string& rest,
                                                 const std::string& id, std::size_t fiducials) {
  std::size_t k = static_cast<std::size_t>(WordCount(rest));
  if (k > fiducials) {
    host.message("Warning: More distance measurements than existing number of control for "
                 "point " + id + "\nOnly first " + std::to_string(fiducials) +
                 " used to solve point's location.");
    k = fiducials;
  }
  std::vector<double> distances;
  for (std::size_t j = 1; j <= k; ++j) {
    const std::string which = "distance " + std::to_string(j) + " of point " + id;
    const auto d = reader.ReadDouble(rest);
    if (!d) {
      host.message("Error in reading " + which + ".");
      return std::nullopt;
    }
    if (*d < 0) {
      host.message("The " + which + " is negative: a measured distance is 0 or more.");
      return std::nullopt;
    }
    distances.push_back(*d);
  }
  return distances;
}

bool Compute(Host& host, const std::vector<std::string>& lines, ReportWriter& report,
             ReportWriter& points) {
  for (const std::string& line : TrilaterationHeading(lines[0])) report.line(line);
  Records records(lines);
  Reader reader(host, ReaderKind::Second);
  Fiducials fiducials;
  if (!ReadFiducials(host, reader, records, report, points, fiducials)) return false;
  const PlanePoint bound = PhotoBound(fiducials.points);
  for (const std::string& line : TrilaterationPointHeading()) report.line(line);
  // The points file is a photo file for the space resection: after the focal
  // length the count of the points that follow, so they are held until the end.
  std::vector<std::string> located;
  auto writeLocated = [&points, &located] {
    points.line(std::to_string(located.size()));
    for (const std::string& line : located) points.line(line);
  };
  while (!records.done()) {
    std::string rest = reader.CurrentLine = records.next();
    const std::string id = Identifier(reader, rest);
    const auto distances = ReadDistances(host, reader, rest, id, fiducials.points.size());
    if (!distances) {
      writeLocated();
      return false;
    }
    const TrilaterationPoint point = Trilaterate(fiducials.points, bound, *distances);
    report.line(TrilaterationPointRow(id, point, fiducials.ids));
    if (point.status == TrilaterationPoint::Status::Ok)
      located.push_back(TrilaterationPointsFileLine(id, point.position));
  }
  writeLocated();
  return true;
}

}  // namespace

RunFiles TrilaterationRunFiles(const TrilaterationInput& input) {
  const std::string& named =
      input.reportFile.empty() ? input.observationFile : input.reportFile;
  RunFiles files;
  files.addInput(input.observationFile);
  files.addOutput(OutputRole::Report, ChangeFileExt(named, ".OUT"));
  files.addOutput(OutputRole::Points, ChangeFileExt(named, ".PTS"));
  return files;
}

bool RunTrilateration(Host& host, const TrilaterationInput& input) {
  const RunFiles files = TrilaterationRunFiles(input);
  try {
    const auto observations = ReadPhotoInput(host, input.observationFile);
    if (!observations) return false;
    if (!CheckRunFiles(host, files)) return false;
    ReportWriter report, points;
    if (!report.open(files.output(OutputRole::Report)) ||
        !points.open(files.output(OutputRole::Points))) {
      host.message("Error in creating output file.");
      return false;
    }
    // A bad value ends the run, but the files keep what was written before it.
    const bool computed = Compute(host, observations->lines, report, points);
    const bool reportClosed = report.close();
    if (!points.close() || !reportClosed) {
      host.message("Error in writing to output files.");
      return false;
    }
    return computed;
  } catch (const std::bad_alloc&) {
    host.message("Sorry, there is insufficient computer resources.");
    return false;
  }
}

}  // namespace trv
