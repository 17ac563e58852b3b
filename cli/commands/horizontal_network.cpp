// trivanta-cli horizontal-network FILE: least squares adjustment of a
// horizontal network; the report is written beside FILE as ".OUT".

#include <ostream>

#include "adjust/lsq_adjustment.h"
#include "cli/cli_command.h"

namespace trv::cli {
namespace {

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) {
    c.err << "trivanta-cli horizontal-network: give one data file\n"
             "See: trivanta-cli help horizontal-network\n";
    return ExitUsage;
  }
  std::string name = c.args.positional[0];
  if (!RunLsqAdjustment(c.host, name, true)) return ExitFailed;
  c.out << name << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "horizontal-network",
    "Least squares adjustment of a horizontal network (distances, angles, azimuths)",
    "Usage: trivanta-cli horizontal-network FILE\n\n"
    "Adjusts the network of the data file FILE and writes the report beside it\n"
    "with the extension .OUT, then prints the report's path.\n\n"
    "FILE: a title line; a line of counts (distances, angles, azimuths, control\n"
    "stations, all stations); one line per station (name, Easting, Northing;\n"
    "control stations first); then the distance lines (from, to, distance\n"
    "[, sigma]), the angle lines (backsight, occupied, foresight, degrees,\n"
    "minutes [, seconds] [, sigma in seconds]) and the azimuth lines (from, to,\n"
    "degrees, minutes [, seconds] [, sigma in seconds]).\n",
    {},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
