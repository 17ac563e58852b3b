// trivanta-cli traverse FILE --kind K [--script] [--plot PICTURE] [--points
// FILE]: traverse computation and compass-rule balancing; the report is
// written beside FILE as ".OUT" (and the drawing script as ".SCR"), the plot
// to a PNG, SVG or PDF picture, the stations to a point exchange file.

#include <array>
#include <ostream>

#include "cli/cli_command.h"
#include "cli/plot_option.h"
#include "cli/points_option.h"
#include "traverse/plot/station_plot.h"
#include "traverse/traverse_points.h"
#include "traverse/traverse_run.h"

namespace trv::cli {
namespace {

// The --kind words, in the order of TraverseKind.
const std::array<const char*, kTraverseKindCount> kKindWords = {
    "link-bearings",    "link-azimuths",    "link-angles",
    "polygon-bearings", "polygon-azimuths", "polygon-angles"};

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) {
    return UsageError(c, "give one data file");
  }
  const std::string word = c.args.option("kind");
  int kind = -1;
  for (int i = 0; i < kTraverseKindCount; ++i)
    if (word == kKindWords[i]) kind = i;
  if (kind < 0) {
    return UsageError(c, "--kind must be one of link-bearings, link-azimuths, link-angles, "
                         "polygon-bearings, polygon-azimuths, polygon-angles");
  }
  if (const auto usage = CheckPlotOption(c)) return *usage;
  if (const auto usage = CheckPointsOption(c)) return *usage;
  const std::string plot = c.args.option("plot");
  if (!CheckAddedOutputs(c, TraverseRunFiles(c.args.positional[0], c.args.has("script")), plot))
    return ExitFailed;
  const TraverseRun run = RunTraverse(c.host, c.args.positional[0],
                                      static_cast<TraverseKind>(kind), c.args.has("script"));
  if (!run.ok) return ExitFailed;
  if (!WritePointsOption(c, TraversePoints(run))) return ExitFailed;
  if (PlotWanted(c) && !WritePlotOption(c, TraversePlot(run.x, run.y, run.polygon)))
    return ExitFailed;
  c.out << run.reportPath << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "traverse",
    "Traverse computation: angle balancing, compass rule, coordinates and area",
    "Usage: trivanta-cli traverse FILE --kind K [--script] [--plot PICTURE]\n"
    "       [--points FILE]\n\n"
    "Balances the traverse of the data file FILE and writes the report beside it\n"
    "with the extension .OUT, then prints the report's path.\n\n"
    "  --kind K        link-bearings, link-azimuths, link-angles, polygon-bearings,\n"
    "                  polygon-azimuths or polygon-angles\n"
    "  --script        also write a drawing script of the stations (.SCR)\n"
    "  --plot PICTURE  also draw the balanced traverse into PICTURE, a .png, .svg\n"
    "                  or .pdf file (the extension chooses)\n"
    "  --points FILE   also write the balanced stations, named 1 to n+1, to FILE:\n"
    "                  PNEZD when it ends in .csv, LandXML 1.2 CgPoints when it\n"
    "                  ends in .xml\n"
    "  --points-unit metre|foot|us-foot\n"
    "                  the length unit the LandXML file states (default metre)\n\n"
    "FILE: a title line; the number of courses (and for the angle kinds the\n"
    "turning sign, 1 or -1); for the angle kinds a line of the starting direction\n"
    "(a link traverse adds the first angle and the closing direction); one line\n"
    "per course: length and direction (or angle); the X Y of the first station,\n"
    "and for a link traverse the X Y of the last. Directions are azimuths\n"
    "(degrees minutes seconds) or bearings such as N 45 30 15 E. See help topic 9.\n",
    {"kind", "plot", "points", "points-unit"},
    {"script"},
    Run,
}};

}  // namespace
}  // namespace trv::cli
