// trivanta-cli horizontal-network FILE [--plot PNG]: least squares adjustment
// of a horizontal network; the report is written beside FILE as ".OUT", and
// the network with its error ellipses optionally drawn into a PNG picture.

#include <ostream>

#include "adjust/lsq_adjustment.h"
#include "adjust/network_plot.h"
#include "adjust/network_reader.h"
#include "cli/cli_command.h"

namespace trv::cli {
namespace {

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) {
    return UsageError(c, "give one data file");
  }
  const std::string plot = c.args.option("plot");
  if (c.args.has("plot") && plot.empty()) {
    return UsageError(c, "--plot needs the name of a PNG file");
  }
  if (!plot.empty() && !CheckAddedOutput(c.host, NetworkRunFiles(c.args.positional[0]),
                                         OutputRole::Plot, plot))
    return ExitFailed;
  AdjustmentHooks hooks;
  bool plotWritten = true;
  if (!plot.empty())
    hooks.showNetworkPlot = [&](const AdjustedNetwork& adjusted) {
      plotWritten = WriteNetworkPlotPng(adjusted, plot);
    };
  std::string name = c.args.positional[0];
  if (!RunLsqAdjustment(c.host, name, true, hooks)) return ExitFailed;
  if (!plotWritten) {
    c.host.message("The plot could not be written to " + plot + ".", MessageKind::Error, {});
    return ExitFailed;
  }
  c.out << name << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "horizontal-network",
    "Least squares adjustment of a horizontal network (distances, angles, azimuths)",
    "Usage: trivanta-cli horizontal-network FILE [--plot PNG]\n\n"
    "Adjusts the network of the data file FILE and writes the report beside it\n"
    "with the extension .OUT, then prints the report's path.\n\n"
    "  --plot PNG   also draw the adjusted network into the picture PNG: the\n"
    "               stations and their names, the distances, and the error\n"
    "               ellipses exaggerated 5000 times\n\n"
    "FILE: a title line; a line of counts (distances, angles, azimuths, control\n"
    "stations, all stations); one line per station (name, Easting, Northing;\n"
    "control stations first); then the distance lines (from, to, distance\n"
    "[, sigma]), the angle lines (backsight, occupied, foresight, degrees,\n"
    "minutes [, seconds] [, sigma in seconds]) and the azimuth lines (from, to,\n"
    "degrees, minutes [, seconds] [, sigma in seconds]).\n",
    {"plot"},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
