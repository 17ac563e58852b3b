// trivanta-cli field-network FILE [--plot PICTURE] [--points FILE]
// [--no-statistics] [--preanalysis]: least squares adjustment of a
// field-observation file (direction sets, slope distances with zenith angles,
// free networks), in the plane or, with a FRAME record, in 3D; the
// report is written beside FILE as ".RPT", the network with its error
// ellipses optionally drawn into a PNG, SVG or PDF picture (a 3D survey in
// plan), and the adjusted points optionally written to a point exchange file.

#include <ostream>

#include "adjust/control/control_adjustment.h"
#include "adjust/control/control_plan.h"
#include "adjust/field/field_adjustment.h"
#include "adjust/field/field_reader.h"
#include "cli/cli_command.h"
#include "cli/plot_option.h"
#include "cli/points_option.h"

namespace trv::cli {
namespace {

// The 3D mode: a FRAME record in the file.
int RunControl(CliContext& c, std::string name, StatisticsSection statistics) {
  AdjustedControlSurvey adjusted;
  if (!RunControlSurvey(name, c.host, adjusted, statistics, c.args.has("preanalysis")))
    return ExitFailed;
  if (c.args.has("points")) {
    const auto points = ControlSurveyPoints(adjusted);
    if (!points) {
      c.host.message("The points are written in a grid: name a ZONE in the field file.");
      return ExitFailed;
    }
    if (!WritePointsOption(c, *points, ControlPointsUnit(adjusted.network))) return ExitFailed;
  }
  if (PlotWanted(c)) {
    NetworkPlotOptions options;
    options.azimuths = true;
    if (!WritePlotOption(c, NetworkPlot(ControlPlotData(adjusted.network, adjusted.solution), options)))
      return ExitFailed;
  }
  c.out << name << '\n';
  return ExitOk;  // one that did not converge fails with its warning (core/io/run_outputs.h)
}

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) return UsageError(c, "give one field file");
  if (const auto usage = CheckPlotOption(c)) return *usage;
  if (const auto usage = CheckPointsOption(c)) return *usage;
  const std::string plot = c.args.option("plot");
  if (!CheckAddedOutputs(c, FieldNetworkRunFiles(c.args.positional[0]), plot)) return ExitFailed;
  std::string name = c.args.positional[0];
  const auto statistics =
      c.args.has("no-statistics") ? StatisticsSection::Omitted : StatisticsSection::Appended;
  if (c.args.has("preanalysis") || IsControlSurveyFile(name)) return RunControl(c, name, statistics);
  AdjustedFieldNetwork adjusted;
  if (!RunFieldNetwork(name, c.host, adjusted, statistics)) return ExitFailed;
  if (!WritePointsOption(c, FieldNetworkPoints(adjusted), FieldPointsUnit(adjusted.network)))
    return ExitFailed;
  if (PlotWanted(c)) {
    NetworkPlotOptions options;
    options.azimuths = true;
    if (!WritePlotOption(c, NetworkPlot(FieldPlotData(adjusted), options))) return ExitFailed;
  }
  c.out << name << '\n';
  return ExitOk;  // one that did not converge fails with its warning (core/io/run_outputs.h)
}

const CliRegistrar registrar{{
    "field-network",
    "Least squares adjustment of field observations (direction sets, slope distances, free networks)",
    "Usage: trivanta-cli field-network FILE [--plot PICTURE] [--points FILE]\n"
    "       [--no-statistics] [--preanalysis]\n\n"
    "Adjusts the field-observation file FILE (.fld) in the plane, and its heights\n"
    "in 1D, and writes the report beside it with the extension .RPT, then prints\n"
    "the report's path; when the iteration does not converge, the report's\n"
    "closing warning also goes to standard error and the exit status is 1.\n"
    "With no coordinate held the network is free: inner\n"
    "constraints over the DATUM points (all points when none are named).\n"
    "A file with a FRAME record is a 3D control survey (GNSS vectors with\n"
    "terrestrial observations, on the ellipsoid or in a local frame): see the\n"
    "help page \"3D control survey\".\n\n"
    "  --preanalysis   3D: the precisions the planned network will reach (the\n"
    "                  observations at their values from the given coordinates)\n"
    "  --no-statistics leave the statistical testing out of the report\n"
    "  --plot PICTURE  also draw the adjusted network into PICTURE, a .png, .svg\n"
    "                  or .pdf file: the points and their names, distances and\n"
    "                  directions or azimuths as lines, the error ellipses\n"
    "                  exaggerated 5000 times; a 3D survey in plan (grid\n"
    "                  coordinates in its ZONE, x and y in a local frame)\n"
    "  --points FILE   also write every point (the unknown ones as adjusted, with\n"
    "                  its height as elevation when heights were adjusted) to\n"
    "                  FILE: PNEZD when it ends in .csv, LandXML 1.2 CgPoints when\n"
    "                  it ends in .xml\n"
    "  --points-unit metre|foot|us-foot\n"
    "                  the length unit the LandXML file states (default: the\n"
    "                  file's UNITS)\n\n"
    "FILE: one record a line, a keyword first (# starts a comment):\n"
    "  TITLE text                 UNITS METRES|FEET DEGREES|GONS\n"
    "  INSTRUMENT DIRECTION s ZENITH s AZIMUTH s DISTANCE c ppm CENTRING ci ct HEIGHT s\n"
    "  REFRACTION k               DATUM name ...\n"
    "  POINT name E N [H] [FIX=ENH]\n"
    "  DIST from to d [SD=s]      ANGLE back at fore a [SD=s]\n"
    "  AZIMUTH from to a [SD=s]   HDIFF from to dh [SD=s]\n"
    "  SLOPE from to s zenith [HI=h] [HT=h] [SD=s] [SDZ=s]\n"
    "  SET at / DIR to direction [SD=s] ... / END\n"
    "Angles D-M-S (87-43-48.5) or decimal degrees, or decimal gons; angular\n"
    "standard deviations in seconds, or mgon. See the help page for the details.\n",
    {"plot", "points", "points-unit"},
    {"no-statistics", "preanalysis"},
    Run,
}};

}  // namespace
}  // namespace trv::cli
