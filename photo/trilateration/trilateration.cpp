#include "photo/trilateration/trilateration.h"

#include <new>
#include <vector>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "photo/shared/exchange_number.h"
#include "photo/shared/photo_input_file.h"
#include "photo/trilateration/trilateration_report.h"
#include "photo/trilateration/trilateration_solve.h"

namespace trv {

namespace {

struct Fiducials {
  std::vector<std::string> ids;
  std::vector<PlanePoint> points;
};

struct ObservedPoint {
  std::string id;
  std::vector<double> distances;  // to fiducials 1, 2, ... (0: not measured)
};

struct Observations {
  double focal = 0;
  Fiducials fiducials;
  std::vector<ObservedPoint> points;
};

// The observation file after its title: the focal length and the count of
// fiducials, the fiducials, then the observed points to the end of the file.
// A line that does not read completely, a value outside what it may be (a
// focal length not above 0, a negative distance), a further number on a
// fiducial line and two identifiers that agree in their first 10 characters
// stop the run at their line. A point line after the fiducials reads like one
// more fiducial with two distances, so the count is not checked that way.
class ObservationFile : RecordReader {
 public:
  ObservationFile(const std::vector<std::string>& lines, Host& host,
                  const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines, ReaderKind::Second) {}

  std::optional<Observations> read() {
    Observations o;
    next();  // the title
    moreRecords();
    std::string rest = next();
    const auto focal = readReal(rest, Domain::Positive(), "focal length");
    if (!focal) return failed("Error in reading focal length of camera.");
    o.focal = *focal;
    const auto count = readInteger(rest, Domain::Count(0, 1 << 30), "number of fiducials");
    if (!count) return failed("Error in reading number of fiducial coordiantes.");
    if (*count < 2) return failed("At least two fiducials are needed to locate points by distances.");
    if (!recordEnds(rest)) return std::nullopt;
    for (int i = 1; i <= *count; ++i) {
      moreRecords();
      rest = next();
      const std::string message =
          "Error in reading " + std::to_string(i) + " line in fiducial coordinates.";
      std::string id;
      if (!readStationName(rest, id)) return failed(message);
      const auto x = readReal(rest, Domain::Finite(), "x");
      const auto y = x ? readReal(rest, Domain::Finite(), "y") : std::nullopt;
      if (!y) return failed(message);
      if (!recordEnds(rest)) return std::nullopt;
      o.fiducials.ids.push_back(UpperCase(id));
      o.fiducials.points.push_back({*x, *y});
    }
    while (moreRecords()) {
      ObservedPoint p;
      if (!readPoint(p, o.fiducials.points.size())) return std::nullopt;
      o.points.push_back(std::move(p));
    }
    return o;
  }

 private:
  // The identifier and its distances: at most one per fiducial (more are
  // left out after the warning), none negative.
  bool readPoint(ObservedPoint& p, std::size_t fiducials) {
    std::string rest = next();
    if (!readStationName(rest, p.id)) return fail("Error in reading id for observed point.");
    p.id = UpperCase(p.id);
    std::size_t k = static_cast<std::size_t>(WordCount(rest));
    if (k > fiducials) {
      host_.message("Warning: More distance measurements than existing number of control for "
                    "point " + p.id + "\nOnly first " + std::to_string(fiducials) +
                    " used to solve point's location.");
      k = fiducials;
    }
    for (std::size_t j = 1; j <= k; ++j) {
      const std::string which = "distance " + std::to_string(j) + " of point " + p.id;
      const auto d = readReal(rest, Domain::NonNegative(), which);
      if (!d) return outsideDomain() ? stopHere() : fail("Error in reading " + which + ".");
      p.distances.push_back(*d);
    }
    return true;
  }
};

void Compute(const std::string& title, const Observations& o, ReportWriter& report,
             ReportWriter& points) {
  for (const std::string& line : TrilaterationHeading(title)) report.line(line);
  points.line(ExchangeNumber(o.focal));
  for (std::size_t i = 0; i < o.fiducials.ids.size(); ++i)
    report.line(TrilaterationFiducialRow(o.fiducials.ids[i], o.fiducials.points[i]));
  const PlanePoint bound = PhotoBound(o.fiducials.points);
  for (const std::string& line : TrilaterationPointHeading()) report.line(line);
  // The points file is a photo file for the space resection: after the focal
  // length the count of the points that follow, so they are held until the end.
  std::vector<std::string> located;
  for (const ObservedPoint& p : o.points) {
    const TrilaterationPoint point = Trilaterate(o.fiducials.points, bound, p.distances);
    report.line(TrilaterationPointRow(p.id, point, o.fiducials.ids));
    if (point.status == TrilaterationPoint::Status::Ok)
      located.push_back(TrilaterationPointsFileLine(p.id, point.position));
  }
  points.line(std::to_string(located.size()));
  for (const std::string& line : located) points.line(line);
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
    // The whole file is read first: a bad line leaves the files of an earlier run as they were.
    const auto data =
        ObservationFile(observations->lines, host, observations->utf8Lines).read();
    if (!data) return false;
    ReportWriter report(host.outputs()), points(host.outputs());
    if (!report.open(files.output(OutputRole::Report)) ||
        !points.open(files.output(OutputRole::Points))) {
      host.message("Error in creating output file.");
      return false;
    }
    Compute(observations->lines.empty() ? std::string() : observations->lines[0], *data, report,
            points);
    const bool reportClosed = report.close();
    if (!points.close() || !reportClosed) {
      host.message("Error in writing to output files.");
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    host.message("Sorry, there is insufficient computer resources.");
    return false;
  }
}

}  // namespace trv
