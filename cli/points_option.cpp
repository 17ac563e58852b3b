#include "cli/points_option.h"

#include "exchange/point_file.h"

namespace trv::cli {

namespace {
constexpr const char* kOption = "points";
}

std::optional<int> CheckPointsOption(const CliContext& c) {
  if (c.args.has(kOption) && !PointFileFormatOf(c.args.option(kOption)))
    return UsageError(c, std::string("--points needs a file name ending in ") +
                             kPointFileExtensions);
  return std::nullopt;
}

bool CheckAddedOutputs(CliContext& c, RunFiles files, const std::string& plot) {
  if (!plot.empty()) {
    if (!CheckAddedOutput(c.host, files, OutputRole::Plot, plot)) return false;
    files.addOutput(OutputRole::Plot, plot);
  }
  const std::string points = c.args.option(kOption);
  return points.empty() || CheckAddedOutput(c.host, files, OutputRole::PointExport, points);
}

bool WritePointsOption(CliContext& c, const std::vector<ExchangePoint>& points, LengthUnit unit) {
  const std::string path = c.args.option(kOption);
  if (path.empty() || WritePointFile(path, points, unit)) return true;
  c.host.message(PointFileWriteProblem(path), MessageKind::Error, {});
  return false;
}

}  // namespace trv::cli
