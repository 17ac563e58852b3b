// trivanta-cli trilateration FILE [--output NAME]: photo coordinates of points
// located by distances measured from the fiducial marks, to a report (.OUT)
// and a points file (.PTS).

#include <ostream>

#include "cli/cli_command.h"
#include "photo/trilateration/trilateration.h"

namespace trv::cli {
namespace {

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) return UsageError(c, "give one observation file");
  if (c.args.has("output") && c.args.option("output").empty())
    return UsageError(c, "--output needs a file name");
  const TrilaterationInput input{c.args.positional[0], c.args.option("output")};
  if (!RunTrilateration(c.host, input)) return ExitFailed;
  c.out << TrilaterationRunFiles(input).output(OutputRole::Report) << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "trilateration",
    "Photo coordinates by trilateration: points located by distances from fiducials",
    "Usage: trivanta-cli trilateration FILE [--output NAME]\n\n"
    "Locates each point of the observation file FILE by the distances measured\n"
    "on the photo from its fiducial marks (two circles for a start, then least\n"
    "squares over every distance), writes the report (.OUT) and the points file\n"
    "(.PTS: the focal length, the number of located points, then id x y per\n"
    "located point: a photo file for space-resection) beside FILE under its\n"
    "name, then prints the report's path.\n\n"
    "  --output NAME  write the report as NAME with the extension .OUT and the\n"
    "                 points file as NAME with .PTS instead\n\n"
    "FILE: a title line; the focal length and the number of fiducials f; f lines\n"
    "id x y (the calibrated photo coordinates of the fiducials); then one line\n"
    "per point: its id and its distances to fiducials 1, 2, 3 ... in order, 0\n"
    "for a distance not measured. A point that cannot be located is reported as\n"
    "such and the run goes on; a bad value stops the run with exit code 1.\n"
    "See help topic 77.\n",
    {"output"},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
