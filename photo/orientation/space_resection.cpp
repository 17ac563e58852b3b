#include "photo/orientation/space_resection.h"

#include <new>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "photo/shared/photo_input_file.h"
#include "photo/orientation/space_resection_report.h"

namespace trv {

namespace {

constexpr const char* kNumerical = "Numerical error in computing data. Check for errors in files.";

// 1/sigma^2; a sigma of 0 or below means none was given (sigma 0.1).
double PhotoWeight(double sigma) { return sigma > 0 ? 1 / (sigma * sigma) : 100; }

struct GroundPoint {
  double X = 0, Y = 0, Z = 0;
};

// The ground coordinates of `id`: nothing when absent; false when its line
// is malformed.
std::optional<std::optional<GroundPoint>> FindControl(const std::vector<std::string>& lines,
                                                      const std::string& id, Reader& reader) {
  for (const std::string& line : lines) {
    std::string rest = line;
    if (UpperCase(reader.NextToken(rest)) != id) continue;
    reader.CurrentLine = line;
    const auto X = reader.ReadDouble(rest);
    const auto Y = X ? reader.ReadDouble(rest) : std::nullopt;
    const auto Z = Y ? reader.ReadDouble(rest) : std::nullopt;
    if (!Z) return std::nullopt;
    return std::optional<GroundPoint>(GroundPoint{*X, *Y, *Z});
  }
  return std::optional<GroundPoint>();
}

std::optional<SpaceResectionData> ReadData(const std::vector<std::string>& photo,
                                           const std::vector<std::string>& control, Host& host) {
  Reader reader(host, ReaderKind::Second);
  SpaceResectionData data;
  reader.CurrentLine = photo.empty() ? "" : photo[0];
  std::string rest = reader.CurrentLine;
  const auto f = reader.ReadDouble(rest);
  if (!f) {
    host.message("Error in reading focal length in file.");
    return std::nullopt;
  }
  data.focalLength = *f;
  reader.CurrentLine = photo.size() > 1 ? photo[1] : "";
  rest = reader.CurrentLine;
  const auto n = reader.ReadInteger(rest);
  if (!n || *n < 0) {
    host.message("Error in reading number of points in file.");
    return std::nullopt;
  }
  for (int i = 0; i < *n; ++i) {
    const std::size_t index = static_cast<std::size_t>(i) + 2;
    if (index >= photo.size()) {
      host.message("Error in reading photo coordinate file.");
      return std::nullopt;
    }
    reader.CurrentLine = rest = photo[index];
    ResectionPoint p;
    p.id = UpperCase(reader.NextToken(rest));
    const auto x = reader.ReadDouble(rest);
    const auto y = x ? reader.ReadDouble(rest) : std::nullopt;
    if (!y) return std::nullopt;
    p.x = *x;
    p.y = *y;
    if (WordCount(rest) >= 2) {
      const auto sx = reader.ReadDouble(rest);
      const auto sy = sx ? reader.ReadDouble(rest) : std::nullopt;
      if (!sy) return std::nullopt;
      p.weightX = PhotoWeight(*sx);
      p.weightY = PhotoWeight(*sy);
    }
    const auto ground = FindControl(control, p.id, reader);
    if (!ground) {
      host.message("Error in reading files -- Execution terminated.");
      return std::nullopt;
    }
    if (*ground) {
      data.controlIds.push_back(p.id);
      data.control.push_back({p.x, p.y, (*ground)->X, (*ground)->Y, (*ground)->Z, p.weightX,
                              p.weightY});
    } else {
      data.others.push_back(p);
    }
  }
  if (data.control.size() < 3) {
    host.message("Insufficient control - At least 3 control points are necessary");
    return std::nullopt;
  }
  return data;
}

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
    const auto data = ReadData(photo->lines, control->lines, host);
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
