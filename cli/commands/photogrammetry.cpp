// trivanta-cli interior-orientation, space-resection and space-intersection:
// the photogrammetric chain from comparator measurements through the ".res"
// photo files and the ".INT" orientation files to the ".GRD" ground points.

#include <ostream>

#include "cli/cli_command.h"
#include "cli/points_option.h"
#include "core/io/file_names.h"
#include "core/text/number_grammar.h"
#include "photo/orientation/interior_orientation.h"
#include "photo/orientation/space_intersection.h"
#include "photo/orientation/space_resection.h"

namespace trv::cli {
namespace {

int RunInterior(CliContext& c) {
  const auto& files = c.args.positional;
  if (files.empty() || files.size() > 2)
    return UsageError(c, "give the measured file and optionally the fiducial file");
  InteriorOrientationInput input;
  input.measuredFile = files[0];
  input.fiducialFile = files.size() == 2 ? files[1] : ChangeFileExt(files[0], ".fid");
  if (c.args.hasField("FOCAL")) {
    const auto f = detail::ParseReal(c.args.field("FOCAL"));
    if (!f || !(*f > 0)) return UsageError(c, "FOCAL must be a focal length above 0");
    input.focalLength = *f;
  }
  if (c.args.hasField("COUNT")) {
    const auto n = detail::ParseReal(c.args.field("COUNT"));
    if (!n || *n != static_cast<int>(*n) || *n < 0 || *n > 1000)
      return UsageError(c, "COUNT must be the whole number of fiducials");
    input.fiducials = static_cast<int>(*n);
  }
  std::string report;
  if (!RunInteriorOrientation(c.host, input, report)) return ExitFailed;
  c.out << report << '\n';
  return ExitOk;
}

// The report named by --output with ".OUT" (the exchange file beside it).
std::string ReportName(const CliContext& c) {
  return ChangeFileExt(c.args.option("output"), ".OUT");
}

int RunResection(CliContext& c) {
  if (c.args.positional.size() != 2 || !c.args.has("output"))
    return UsageError(c, "give the photo file, the control file and --output NAME");
  const SpaceResectionInput input{c.args.positional[0], c.args.positional[1], ReportName(c)};
  if (!RunSpaceResection(c.host, input)) return ExitFailed;
  c.out << input.reportFile << '\n';
  return ExitOk;
}

int RunIntersection(CliContext& c) {
  if (c.args.positional.size() != 2 || !c.args.has("output"))
    return UsageError(c, "give the left and right photo files and --output NAME");
  const SpaceIntersectionInput input{c.args.positional[0], c.args.positional[1], ReportName(c)};
  if (const auto usage = CheckPointsOption(c)) return *usage;
  if (!CheckAddedOutputs(c, SpaceIntersectionRunFiles(input), {})) return ExitFailed;
  std::vector<ExchangePoint> ground;
  if (!RunSpaceIntersection(c.host, input, &ground)) return ExitFailed;
  if (!WritePointsOption(c, ground)) return ExitFailed;
  c.out << input.reportFile << '\n';
  return ExitOk;
}

const CliRegistrar interior{{
    "interior-orientation",
    "Interior orientation: measured photo coordinates to the fiducial system (affine)",
    "Usage: trivanta-cli interior-orientation FILE [FIDUCIALS] [FOCAL=153.742] [COUNT=8]\n\n"
    "Fits a six-parameter affine transformation from the first COUNT lines of the\n"
    "measured file FILE (id, x, y and optionally sigma x, sigma y) to the calibrated\n"
    "fiducial coordinates of FIDUCIALS (id, X, Y; default FILE with .fid),\n"
    "transforms the later points of FILE, writes the report beside FILE with the\n"
    "extension .out and the photo file for space-resection with .res (the focal\n"
    "length FOCAL, the number of points, then id X Y [sigma X sigma Y]), then\n"
    "prints the report's path. See help topic 78.\n",
    {},
    {},
    RunInterior,
}};

const CliRegistrar resection{{
    "space-resection",
    "Space resection: exterior orientation of a photo from control points",
    "Usage: trivanta-cli space-resection PHOTO CONTROL --output NAME\n\n"
    "Solves the camera station XL, YL, ZL and the rotations omega, phi, kappa of\n"
    "the photo file PHOTO (a .res from interior-orientation or a .PTS from\n"
    "trilateration: focal length, number of points, then id x y [sigma x\n"
    "sigma y]) from its points found in the\n"
    "control file CONTROL (id X Y Z; at least 3), writes the report as NAME with\n"
    "the extension .OUT and, for space-intersection, the orientation and the\n"
    "points without control as NAME with .INT, then prints the report's path.\n"
    "See help topic 79.\n",
    {"output"},
    {},
    RunResection,
}};

const CliRegistrar intersection{{
    "space-intersection",
    "Space intersection: ground coordinates of points on two oriented photos",
    "Usage: trivanta-cli space-intersection LEFT RIGHT --output NAME [--points FILE]\n\n"
    "Intersects the points common to the orientation files LEFT and RIGHT (.INT\n"
    "files from space-resection) by least squares, writes the report as NAME with\n"
    "the extension .OUT and the ground coordinates (id X Y Z) as NAME with .GRD,\n"
    "then prints the report's path. See help topic 80.\n\n"
    "  --points FILE   also write the ground points (Y as northing, X as easting,\n"
    "                  Z as elevation) to FILE: PNEZD when it ends in .csv,\n"
    "                  LandXML 1.2 CgPoints when it ends in .xml\n"
    "  --points-unit metre|foot|us-foot\n"
    "                  the length unit the LandXML file states (default metre)\n",
    {"output", "points", "points-unit"},
    {},
    RunIntersection,
}};

}  // namespace
}  // namespace trv::cli
