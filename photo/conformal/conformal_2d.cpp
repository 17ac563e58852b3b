#include "photo/conformal/conformal_2d.h"

#include <cmath>
#include <filesystem>
#include <new>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_data.h"
#include "core/text/reader.h"
#include "photo/conformal/conformal_2d_data.h"
#include "photo/conformal/conformal_2d_report.h"

namespace trv {

namespace {

constexpr const char* kNoSolution = "Solution cannot be determined. Check data file for errors.";
constexpr const char* kWriting = "Error in writing results";

bool AllFinite(const ConformalFit2D& fit, const std::vector<Conformal2DPoint>& points) {
  for (std::size_t i = 0; i < fit.vX.size(); ++i)
    if (!std::isfinite(fit.vX[i]) || !std::isfinite(fit.vY[i])) return false;
  for (const auto& p : points) {
    const Transformed2D t = TransformConformal2D(fit, p.x, p.y);
    if (!std::isfinite(t.X) || !std::isfinite(t.Y) || !std::isfinite(t.sigmaX) ||
        !std::isfinite(t.sigmaY))
      return false;
  }
  return std::isfinite(fit.scale());
}

// The report names itself by its full path.
std::string FullPath(const std::string& path) {
  std::error_code error;
  const auto full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

}  // namespace

RunFiles Conformal2DRunFiles(const std::string& dataFile) {
  RunFiles files = DataWithReport(dataFile, ".PR2");
  files.addOutput(OutputRole::Coordinates, ChangeFileExt(dataFile, ".TRN"));
  return files;
}

bool RunConformal2D(Host& host, std::string& fileName) {
  const RunFiles files = Conformal2DRunFiles(fileName);
  const std::string reportPath = files.output(OutputRole::Report);
  const std::string coordinatesPath = files.output(OutputRole::Coordinates);
  try {
    std::vector<std::string> utf8Lines;
    const auto lines = ReadRunData(host, fileName, files, &utf8Lines);
    if (!lines) return false;
    const auto data = ReadConformal2DData(*lines, host, utf8Lines);
    if (!data) return false;
    const ConformalFit2D fit = FitConformal2D(data->control);
    if (!fit.ok()) {
      host.message(kNoSolution);
      return false;
    }
    const std::vector<Conformal2DPoint>* points = &data->points;
    if (!AllFinite(fit, *points) ||
        !WriteWholeFile(host.outputs(), reportPath,
                        Conformal2DReport(FullPath(reportPath), *data, fit, *points)) ||
        !WriteWholeFile(host.outputs(), coordinatesPath, Conformal2DTransformed(fit, *points))) {
      host.message(kWriting);
      return false;
    }
  } catch (const std::bad_alloc&) {
    host.message("Sorry, insufficient computer memory.");
    return false;
  }
  fileName = reportPath;
  return true;
}

}  // namespace trv
