/*
 * Handles --plot in two stages: CheckPlotOption refuses a name whose extension gives no picture
 * format before work starts, and WritePlotOption writes the finished scene through the host's
 * outputs or reports the failure. PlotWanted and WritePlotPicture go by the format the name's
 * extension gives.
 */
#include "cli/plot_option.h"

#include <string>

#include "core/plot/plot_format.h"
#include "plot_output/plot_file.h"

namespace trv::cli {

namespace {
constexpr const char* kOption = "plot";
}

std::optional<int> CheckPlotOption(const CliContext& c) {
  if (c.args.has(kOption) && !PlotFormatOf(c.args.option(kOption)))
    return UsageError(c, std::string("--plot needs a file name ending in ") + kPlotFileExtensions);
  return std::nullopt;
}

bool PlotWanted(const CliContext& c) { return PlotFormatOf(c.args.option(kOption)).has_value(); }

bool WritePlotPicture(const CliContext& c, const PlotScene& scene) {
  const std::string path = c.args.option(kOption);
  const auto format = PlotFormatOf(path);
  // The format is looked up again, so a name of no format gives false here with no message.
  return format && WritePlotFile(c.host.outputs(), scene, path, *format);
}

void SayPlotNotWritten(CliContext& c) {
  c.host.message("The plot could not be written to " + c.args.option(kOption) + ".",
                 MessageKind::Error, {});
}

bool WritePlotOption(CliContext& c, const std::optional<PlotScene>& scene) {
  // A scene that could not be drawn and a failed write end in the same message.
  if (scene && WritePlotPicture(c, *scene)) return true;
  SayPlotNotWritten(c);
  return false;
}

}  // namespace trv::cli
