#pragma once
// --plot PICTURE, taken by the commands that draw their result: the picture is
// a PNG, SVG or PDF file, as its extension says.

#include <optional>

#include "cli/cli_command.h"
#include "core/plot/plot_scene.h"

namespace trv::cli {

// A usage error (its exit code) when --plot names a file of no picture
// format; nothing when the option is absent or good.
std::optional<int> CheckPlotOption(const CliContext& c);

// True when --plot names a picture to draw.
bool PlotWanted(const CliContext& c);

// Writes the scene to the --plot picture; false when it could not be written
// (no message: see SayPlotNotWritten).
bool WritePlotPicture(const CliContext& c, const PlotScene& scene);

// "The plot could not be written to PICTURE."
void SayPlotNotWritten(CliContext& c);

// Both of the above: the scene (nothing when it could not be drawn) written,
// or false after the message.
bool WritePlotOption(CliContext& c, const std::optional<PlotScene>& scene);

}  // namespace trv::cli
