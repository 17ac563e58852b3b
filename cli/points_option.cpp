/*
 * Validates and writes the --points exchange file. CheckPointsOption checks the extension and the
 * --points-unit word before the run, CheckAddedOutputs checks the plot and points names against
 * the run's files, and WritePointsOption writes the points afterwards. An empty --points value
 * counts as no file.
 */
#include "cli/points_option.h"

#include "exchange/point_file.h"

namespace trv::cli {

namespace {
constexpr const char* kOption = "points";
constexpr const char* kUnitOption = "points-unit";

// A file's coordinates carry no unit of their own (a network file may be in
// metres or feet), so the surveyor can state it for the LandXML Units element.
std::optional<LengthUnit> NamedUnit(const std::string& word) {
  // Words are matched exactly as written, so "Metre" is refused by CheckPointsOption.
  if (word == "metre" || word == "meter") return LengthUnit::Meter;
  if (word == "foot" || word == "feet") return LengthUnit::Foot;
  if (word == "us-foot" || word == "us-feet") return LengthUnit::USSurveyFoot;
  return std::nullopt;
}
}  // namespace

std::optional<int> CheckPointsOption(const CliContext& c) {
  if (c.args.has(kOption) && !PointFileFormatOf(c.args.option(kOption)))
    return UsageError(c, std::string("--points needs a file name ending in ") +
                             kPointFileExtensions);
  if (c.args.has(kUnitOption) && !NamedUnit(c.args.option(kUnitOption)))
    return UsageError(c, "--points-unit is metre, foot or us-foot");
  return std::nullopt;
}

// The files are taken by value, so adding the plot leaves the caller's set untouched. The plot is
// added before the points are checked, so the --points name is also checked against the --plot
// name.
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
  // The fallback to `unit` is reached only for an unknown word, which CheckPointsOption has
  // already refused.
  if (c.args.has(kUnitOption)) unit = NamedUnit(c.args.option(kUnitOption)).value_or(unit);
  if (path.empty() || WritePointFile(c.host.outputs(), path, points, unit)) return true;
  c.host.message(PointFileWriteProblem(path), MessageKind::Error, {});
  return false;
}

}  // namespace trv::cli
