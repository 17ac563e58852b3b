// trivanta-cli horizontal-network FILE [--plot PICTURE] [--points FILE]
// [--no-statistics]: least squares adjustment of a horizontal network; the
// report is written beside FILE as ".OUT" (with its statistical testing
// section unless --no-statistics), the network with its error ellipses
// optionally drawn into a PNG, SVG or PDF picture, and the adjusted stations
// optionally written to a point exchange file.

#include <ostream>

#include "adjust/lsq_adjustment.h"
#include "adjust/network/network_plot.h"
#include "adjust/network/network_points.h"
#include "adjust/network/network_reader.h"
#include "cli/cli_command.h"
#include "cli/plot_option.h"
#include "cli/points_option.h"

namespace trv::cli {
namespace {

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) {
    return UsageError(c, "give one data file");
  }
  if (const auto usage = CheckPlotOption(c)) return *usage;
  if (const auto usage = CheckPointsOption(c)) return *usage;
  const std::string plot = c.args.option("plot");
  if (!CheckAddedOutputs(c, NetworkRunFiles(c.args.positional[0]), plot)) return ExitFailed;
  AdjustmentHooks hooks;
  hooks.statistics =
      c.args.has("no-statistics") ? StatisticsSection::Omitted : StatisticsSection::Appended;
  bool pointsWritten = true;
  hooks.networkAdjusted = [&](const AdjustedNetwork& adjusted) {
    pointsWritten = WritePointsOption(c, NetworkPoints(adjusted.network));
  };
  bool plotWritten = true;
  if (PlotWanted(c))
    hooks.showNetworkPlot = [&](const AdjustedNetwork& adjusted) {
      // The network viewer's first picture: ellipses 5000 times, names, distances.
      const auto scene = NetworkPlot(NetworkPlotDataFrom(adjusted), {});
      plotWritten = scene && WritePlotPicture(c, *scene);
    };
  std::string name = c.args.positional[0];
  if (!RunLsqAdjustment(c.host, name, true, hooks)) return ExitFailed;
  if (!pointsWritten) return ExitFailed;
  if (!plotWritten) {
    SayPlotNotWritten(c);
    return ExitFailed;
  }
  // A solution that did not converge keeps its report, and the run then
  // fails with the report's warning (core/io/run_outputs.h).
  c.out << name << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "horizontal-network",
    "Least squares adjustment of a horizontal network (distances, angles, azimuths)",
    "Usage: trivanta-cli horizontal-network FILE [--plot PICTURE] [--points FILE]\n"
    "       [--no-statistics]\n\n"
    "Adjusts the network of the data file FILE and writes the report beside it\n"
    "with the extension .OUT, then prints the report's path; when the iteration\n"
    "does not converge, the report's closing warning also goes to standard error\n"
    "and the exit status is 1. The report ends\n"
    "with its statistical testing: the chi-square test of the reference\n"
    "variance, redundancy numbers and standardized residuals, 95 % confidence\n"
    "and relative error ellipses, and the first suspect.\n\n"
    "  --no-statistics leave the statistical testing out of the report\n"
    "  --plot PICTURE  also draw the adjusted network into PICTURE, a .png, .svg\n"
    "                  or .pdf file (the extension chooses): the stations and\n"
    "                  their names, the distances, and the error ellipses\n"
    "                  exaggerated 5000 times\n"
    "  --points FILE   also write every station (the unknown ones as adjusted) to\n"
    "                  FILE: PNEZD when it ends in .csv, LandXML 1.2 CgPoints when\n"
    "                  it ends in .xml (see network-from-points for the way back)\n"
    "  --points-unit metre|foot|us-foot\n"
    "                  the length unit the LandXML file states (default metre)\n\n"
    "FILE: a title line; a line of counts (distances, angles, azimuths, control\n"
    "stations, all stations); one line per station (name, Easting, Northing;\n"
    "control stations first); then the distance lines (from, to, distance\n"
    "[, sigma]), the angle lines (backsight, occupied, foresight, degrees,\n"
    "minutes [, seconds] [, sigma in seconds]) and the azimuth lines (from, to,\n"
    "degrees, minutes [, seconds] [, sigma in seconds]).\n",
    {"plot", "points", "points-unit"},
    {"no-statistics"},
    Run,
}};

}  // namespace
}  // namespace trv::cli
