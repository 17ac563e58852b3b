// trivanta-cli radial FILE [--units feet|meters] [--elevations]
// [--curvature-refraction] [--script --scale N] [--plot PICTURE] [--points
// FILE]: radial survey notes reduced to a report (.OUT), a points file (.PTS)
// and a drawing script (.SCR) beside FILE, the radial plot to a picture and
// the points to a point exchange file.

#include <ostream>

#include "cli/cli_command.h"
#include "cli/plot_option.h"
#include "cli/points_option.h"
#include "traverse/field/option_number.h"
#include "traverse/field/radial_run.h"

namespace trv::cli {
namespace {

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) return UsageError(c, "give one data file");
  RadialOptions options;
  const std::string units = c.args.option("units", "meters");
  if (units != "feet" && units != "meters") return UsageError(c, "--units must be feet or meters");
  options.feet = units == "feet";
  options.elevations = c.args.has("elevations");
  options.curvatureRefraction = c.args.has("curvature-refraction");
  options.script = c.args.has("script");
  if (options.script) {
    const auto scale = ReadMapScale(c.host, c.args.option("scale"));
    if (!scale) return ExitUsage;
    options.scale = *scale;
  }
  if (const auto usage = CheckPlotOption(c)) return *usage;
  if (const auto usage = CheckPointsOption(c)) return *usage;
  const std::string plot = c.args.option("plot");
  const std::string& data = c.args.positional[0];
  if (!CheckAddedOutputs(c, RadialRunFiles(data, options.script), plot)) return ExitFailed;
  const RadialRun run = RunRadial(c.host, data, options);
  if (!run.showReport) return ExitFailed;
  const LengthUnit unit = options.feet ? LengthUnit::Foot : LengthUnit::Meter;
  if (!WritePointsOption(c, run.exchangePoints, unit)) return ExitFailed;
  if (PlotWanted(c) && run.complete && !WritePlotOption(c, RadialPlot(run.stations)))
    return ExitFailed;
  c.out << run.reportPath << '\n';
  return run.complete ? ExitOk : ExitFailed;
}

const CliRegistrar registrar{{
    "radial",
    "Radial survey reduction: coordinates and elevations from one set-up",
    "Usage: trivanta-cli radial FILE [--units feet|meters] [--elevations]\n"
    "       [--curvature-refraction] [--script --scale N] [--plot PICTURE]\n"
    "       [--points FILE]\n\n"
    "Reduces the radial survey notes of FILE and writes the report (.OUT) and\n"
    "the points file (.PTS) beside it, then prints the report's path.\n\n"
    "  --units U               feet or meters (the default): the unit of the\n"
    "                          curvature and refraction correction\n"
    "  --elevations            compute elevations\n"
    "  --curvature-refraction  add the earth curvature and refraction correction\n"
    "  --script                also write a drawing script (.SCR)\n"
    "  --scale N               the map scale's denominator, 1:N, with --script\n"
    "  --plot PICTURE          draw the points into PICTURE, a .png, .svg or .pdf\n"
    "                          file (the extension chooses)\n"
    "  --points FILE           also write the reduced points (with elevations when\n"
    "                          computed, and descriptions) to FILE: PNEZD when it\n"
    "                          ends in .csv, LandXML 1.2 CgPoints when it ends in\n"
    "                          .xml (its unit: foot with --units feet, else meter)\n"
    "  --points-unit metre|foot|us-foot\n"
    "                          the length unit the LandXML file states instead\n\n"
    "FILE: a title line; the set-up: station, X, Y, backsight azimuth (and with\n"
    "elevations the station elevation and instrument height); one line per\n"
    "point: name, slope distance, angle right from the backsight (and with\n"
    "elevations the vertical or zenith angle and the reflector height), then a\n"
    "description. Angles in degrees minutes seconds. When a point line is bad\n"
    "the exit code is 1 and the files of an earlier run are left as they were.\n"
    "See help topic 33.\n",
    {"units", "scale", "plot", "points", "points-unit"},
    {"elevations", "curvature-refraction", "script"},
    Run,
}};

}  // namespace
}  // namespace trv::cli
