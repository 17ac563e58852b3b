#include "photo/orientation/interior_orientation.h"

#include <new>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "core/text/number_grammar.h"
#include "core/text/reader.h"
#include "photo/orientation/interior_orientation_report.h"
#include "photo/shared/photo_input_file.h"

namespace trv {

namespace {

// 1/sigma^2, and 100 for a sigma of 0 (an exactly measured mark).
double FiducialWeight(double sigma) { return sigma == 0 ? 100 : 1 / (sigma * sigma); }

// X and Y of the fiducial `id` (at most 10 characters, capitals).
std::optional<AffinePoint2D> FindFiducial(const std::vector<std::string>& lines,
                                          const std::string& id, Reader& reader, Host& host) {
  for (const std::string& line : lines) {
    std::string rest = line;
    if (UpperCase(reader.NextToken(rest)) != id) continue;
    reader.CurrentLine = line;
    AffinePoint2D p;
    const auto X = reader.ReadDouble(rest);
    const auto Y = X ? reader.ReadDouble(rest) : std::nullopt;
    if (!X || !Y) {
      host.message("Error in reading " + id + " in control file.");
      return std::nullopt;
    }
    p.X = *X;
    p.Y = *Y;
    return p;
  }
  host.message("Control station " + id + " not found in control file.");
  return std::nullopt;
}

std::optional<InteriorOrientationData> ReadData(const InteriorOrientationInput& input,
                                                const std::vector<std::string>& measured,
                                                const std::vector<std::string>& control,
                                                Host& host) {
  Reader reader(host, ReaderKind::Second);
  InteriorOrientationData data;
  for (int i = 1; i <= input.fiducials; ++i) {
    const std::string number = std::to_string(i);
    const std::string line = static_cast<std::size_t>(i) <= measured.size() ? measured[i - 1] : "";
    reader.CurrentLine = line;
    std::string rest = line;
    const std::string id = UpperCase(reader.NextToken(rest)).substr(0, 10);
    if (id.empty()) {
      host.message("Error in reading measured point Id in line " + number);
      return std::nullopt;
    }
    auto p = FindFiducial(control, id, reader, host);
    if (!p) return std::nullopt;
    reader.CurrentLine = line;
    const auto x = reader.ReadDouble(rest);
    if (!x) {
      host.message("Error in reading measured x in line " + number);
      return std::nullopt;
    }
    const auto y = reader.ReadDouble(rest);
    if (!y) {
      host.message("Error in reading measured y in line " + number);
      return std::nullopt;
    }
    p->x = *x;
    p->y = *y;
    if (WordCount(rest) >= 2) {
      const auto sx = reader.ReadDouble(rest);
      const auto sy = sx ? reader.ReadDouble(rest) : std::nullopt;
      if (!sx || !sy) return std::nullopt;
      p->weightX = FiducialWeight(*sx);
      p->weightY = FiducialWeight(*sy);
    }
    data.fiducialIds.push_back(id);
    data.fiducials.push_back(*p);
  }
  // The points to transform; the list ends at the first line that is not one.
  for (std::size_t i = static_cast<std::size_t>(input.fiducials); i < measured.size(); ++i) {
    if (WordCount(measured[i]) == 0) continue;
    std::string rest = measured[i];
    PhotoPoint p;
    p.id = UpperCase(reader.NextToken(rest));
    const auto x = detail::ParseReal(reader.NextToken(rest));
    const auto y = detail::ParseReal(reader.NextToken(rest));
    if (!x || !y) break;
    p.x = *x;
    p.y = *y;
    data.points.push_back(p);
  }
  return data;
}

}  // namespace

RunFiles InteriorOrientationRunFiles(const InteriorOrientationInput& input) {
  RunFiles files = DataWithReport(input.measuredFile, ".out");
  files.addInput(input.fiducialFile);
  files.addOutput(OutputRole::Exchange, ChangeFileExt(input.measuredFile, ".res"));
  return files;
}

bool RunInteriorOrientation(Host& host, const InteriorOrientationInput& input,
                            std::string& reportPath) {
  if (2 * input.fiducials - 6 < 0) {
    host.message("Insufficient data for solution!\nYou must observe at least 3 fiducial/control "
                 "points.");
    return false;
  }
  const RunFiles files = InteriorOrientationRunFiles(input);
  const std::string report = files.output(OutputRole::Report);
  const std::string photo = files.output(OutputRole::Exchange);
  try {
    const auto measured = ReadPhotoInput(host, input.measuredFile);
    if (!measured) return false;
    const auto control = ReadPhotoInput(host, input.fiducialFile);
    if (!control) return false;
    if (!CheckRunFiles(host, files)) return false;
    const auto data = ReadData(input, measured->lines, control->lines, host);
    if (!data) return false;
    const AffineFit2D fit = FitAffine2D(data->fiducials);
    if (!fit.ok()) {
      host.message("Solution cannot be determined. Check data file for errors.");
      return false;
    }
    if (!WriteWholeFile(host.outputs(), report,
                        InteriorOrientationReport(ExtractFileName(report), *data, fit)) ||
        !WriteWholeFile(host.outputs(), photo,
                        InteriorOrientationPhotoFile(input.focalLength, *data, fit))) {
      host.message("Error in creating output file.");
      return false;
    }
  } catch (const std::bad_alloc&) {
    host.message("Insufficient memory to run adjustment.");
    return false;
  }
  reportPath = report;
  return true;
}

}  // namespace trv
