#include "photo/orientation/space_resection.h"

#include <new>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "photo/shared/control_file.h"
#include "photo/shared/photo_input_file.h"
#include "photo/orientation/space_resection_report.h"

namespace trv {

namespace {

constexpr const char* kNumerical = "Numerical error in computing data. Check for errors in files.";

// 1/sigma^2; a sigma of 0 means none was given (sigma 0.1).
double PhotoWeight(double sigma) { return sigma > 0 ? 1 / (sigma * sigma) : 100; }

// The photo file: the focal length, the count n and n points (identifier, x,
// y, optionally both sigmas), each looked up in the control file. A line
// that does not read completely, a further number, a point line after the n
// counted, a focal length that is not above 0 and two identifiers that agree
// in their first 10 characters stop the run at their line.
class PhotoFile : RecordReader {
 public:
  PhotoFile(const std::vector<std::string>& lines, Host& host,
            const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines, ReaderKind::Second) {}

  std::optional<SpaceResectionData> read(const std::vector<std::string>& control,
                                         const std::string& controlName) {
    SpaceResectionData data;
    std::string rest = next();
    const auto f = readReal(rest, Domain::Positive(), "focal length");
    if (!f) return failed("Error in reading focal length in file.");
    if (!recordEnds(rest)) return std::nullopt;
    data.focalLength = *f;
    rest = next();
    const auto n = readInteger(rest, Domain::Count(0, 1 << 30), "number of points");
    if (!n) return failed("Error in reading number of points in file.");
    if (!recordEnds(rest)) return std::nullopt;
    const int countLine = line();
    for (int i = 0; i < *n; ++i) {
      if (atEnd()) {
        next();
        return failed("Error in reading photo coordinate file.");
      }
      rest = next();
      ResectionPoint p;
      if (!readStationName(rest, p.id)) return stopped();
      p.id = UpperCase(p.id);
      const auto x = readReal(rest, Domain::Finite(), "x");
      if (!x) return stopped();
      const auto y = readReal(rest, Domain::Finite(), "y");
      if (!y) return stopped();
      p.x = *x;
      p.y = *y;
      if (WordCount(rest) > 0) {  // both sigmas or neither
        const auto sx = readReal(rest, Domain::NonNegative(), "sigma x");
        if (!sx) return stopped();
        const auto sy = readReal(rest, Domain::NonNegative(), "sigma y");
        if (!sy) return stopped();
        p.weightX = PhotoWeight(*sx);
        p.weightY = PhotoWeight(*sy);
      }
      if (!recordEnds(rest)) return std::nullopt;
      const auto ground = ControlFile(control, host_, controlName, 3, true)
                              .find(p.id, "Error in reading files -- Execution terminated.");
      if (!ground.readable) return std::nullopt;
      if (ground.values) {
        const auto& g = *ground.values;
        data.controlIds.push_back(p.id);
        data.control.push_back({p.x, p.y, g[0], g[1], g[2], p.weightX, p.weightY});
      } else {
        data.others.push_back(p);
      }
    }
    if (!noFurtherRecord("wrr", countLine)) return std::nullopt;
    if (data.control.size() < 3) {
      host_.message("Insufficient control - At least 3 control points are necessary");
      return std::nullopt;
    }
    return data;
  }

};

}  // namespace

RunFiles SpaceResectionRunFiles(const SpaceResectionInput& input) {
  RunFiles files;
  files.addInput(input.photoFile).addInput(input.controlFile);
  files.addOutput(OutputRole::Report, input.reportFile);
  files.addOutput(OutputRole::Exchange, ChangeFileExt(input.reportFile, ".INT"));
  return files;
}

bool RunSpaceResection(Host& host, const SpaceResectionInput& input) {
  const RunFiles files = SpaceResectionRunFiles(input);
  try {
    const auto photo = ReadPhotoInput(host, input.photoFile);
    if (!photo) return false;
    const auto control = ReadPhotoInput(host, input.controlFile);
    if (!control) return false;
    if (!CheckRunFiles(host, files)) return false;
    const auto data = PhotoFile(photo->lines, host, photo->utf8Lines)
                          .read(control->lines, ExtractFileName(input.controlFile));
    if (!data) return false;
    const SpaceResection solution = ResectPhoto(data->focalLength, data->control);
    if (solution.status == SpaceResection::Status::NoApproximation) {
      host.message(kNumerical);
      return false;
    }
    if (solution.status == SpaceResection::Status::SolveFailed) {
      host.message("Solution cannot be determined. Check data file for errors.");
      return false;
    }
    const std::string report = files.output(OutputRole::Report);
    if (!WriteWholeFile(host.outputs(), report,
                        SpaceResectionReport(ExtractFileName(report), *data, solution)) ||
        !WriteWholeFile(host.outputs(), files.output(OutputRole::Exchange),
                        SpaceResectionIntersectionFile(*data, solution.orientation))) {
      host.message("Error in writing to output files.");
      return false;
    }
  } catch (const std::bad_alloc&) {
    host.message("Sorry, there is insufficient computer resources.");
    return false;
  }
  return true;
}

}  // namespace trv
