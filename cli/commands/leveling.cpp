// trivanta-cli leveling FILE --weights distances|sigmas [--no-statistics]:
// least squares adjustment of a differential leveling network; the report is
// written beside FILE as ".OUT" (with its statistical testing section unless
// --no-statistics). The weighting has no default: it changes every result.

#include <ostream>

#include "adjust/lsq_adjustment.h"
#include "cli/cli_command.h"

namespace trv::cli {
namespace {

int Run(CliContext& c) {
  const std::string weights = c.args.option("weights");
  if (c.args.positional.size() != 1 || (weights != "distances" && weights != "sigmas"))
    return UsageError(c, "give one data file and --weights distances or --weights sigmas");
  // The answer to "Using distances for weighting?".
  c.host.answers = {weights == "distances" ? Answer::Yes : Answer::No};
  AdjustmentHooks hooks;
  hooks.statistics =
      c.args.has("no-statistics") ? StatisticsSection::Omitted : StatisticsSection::Appended;
  std::string name = c.args.positional[0];
  if (!RunLsqAdjustment(c.host, name, false, hooks)) return ExitFailed;
  c.out << name << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "leveling",
    "Least squares adjustment of a differential leveling network",
    "Usage: trivanta-cli leveling FILE --weights distances|sigmas [--no-statistics]\n\n"
    "Adjusts the leveling network of the data file FILE and writes the report\n"
    "beside it with the extension .OUT, then prints the report's path. The\n"
    "report ends with its statistical testing: the chi-square test of the\n"
    "reference variance (with --weights sigmas), redundancy numbers and\n"
    "standardized residuals, and the first suspect.\n\n"
    "--weights distances  the fourth value of an observation is its line length\n"
    "                     (weight 1/length)\n"
    "--weights sigmas     the fourth value is its standard deviation\n"
    "                     (weight 1/sigma^2)\n"
    "--no-statistics      leave the statistical testing out of the report\n\n"
    "FILE: a title line; a line of counts (benchmarks, all stations,\n"
    "observations); one line per benchmark (name, elevation); one line per\n"
    "observation (from, to, elevation difference to minus from [, value]).\n",
    {"weights"},
    {"no-statistics"},
    Run,
}};

}  // namespace
}  // namespace trv::cli
