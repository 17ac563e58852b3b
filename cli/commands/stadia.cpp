// trivanta-cli stadia FILE [--k K] [--c C] [--max-discrepancy D]
// [--format interval|three-wire] [--script --scale N]: stadia shots reduced
// to a report (.OUT), a points file (.PTS) and a drawing script (.SCR).

#include <ostream>

#include "cli/cli_command.h"
#include "traverse/field/option_number.h"
#include "traverse/field/stadia_run.h"

namespace trv::cli {
namespace {

// A number option as the dialog reads its field: the message on failure.
bool ReadOption(CliContext& c, const std::string& name, const char* message, double& value) {
  if (!c.args.has(name)) return true;
  const auto v = ReadOptionNumber(c.host, c.args.option(name), message);
  if (v) value = *v;
  return v.has_value();
}

int Run(CliContext& c) {
  if (c.args.positional.size() != 1) return UsageError(c, "give one data file");
  StadiaOptions o;
  const std::string format = c.args.option("format", "interval");
  if (format != "interval" && format != "three-wire")
    return UsageError(c, "--format must be interval or three-wire");
  o.threeWire = format == "three-wire";
  o.script = c.args.has("script");
  namespace msg = stadia_messages;
  if (!ReadOption(c, "k", msg::kK, o.k) || !ReadOption(c, "c", msg::kC, o.c) ||
      !ReadOption(c, "max-discrepancy", msg::kDiscrepancy, o.maxDiscrepancy))
    return ExitUsage;
  if (o.script) {
    const auto scale = ReadMapScale(c.host, c.args.option("scale"));
    if (!scale) return ExitUsage;
    o.scale = *scale;
  }
  const StadiaRun run = RunStadia(c.host, c.args.positional[0], o);
  if (!run.ok) return ExitFailed;
  c.out << run.reportPath << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "stadia",
    "Stadia reduction: coordinates and elevations of stadia shots",
    "Usage: trivanta-cli stadia FILE [--k K] [--c C] [--max-discrepancy D]\n"
    "       [--format interval|three-wire] [--script --scale N]\n\n"
    "Reduces the stadia shots of FILE and writes the report (.OUT) and the\n"
    "points file (.PTS) beside it, then prints the report's path.\n\n"
    "  --k K                instrument factor (100)\n"
    "  --c C                stadia constant (0; about 1 for external-focusing transits)\n"
    "  --max-discrepancy D  largest allowed difference of the wire halves (0.02)\n"
    "  --format F           interval (rod interval and rod reading, the default)\n"
    "                       or three-wire (upper, middle and lower wires)\n"
    "  --script             also write a drawing script (.SCR)\n"
    "  --scale N            the map scale's denominator, 1:N, with --script\n\n"
    "FILE: a title line; the set-up: station, X, Y, backsight azimuth, elevation,\n"
    "instrument height; one line per shot: name, the rod interval and rod\n"
    "reading (or the three wires), the angle right from the backsight, the\n"
    "vertical or zenith angle, then a description. See help topic 25.\n",
    {"k", "c", "max-discrepancy", "format", "scale"},
    {"script"},
    Run,
}};

}  // namespace
}  // namespace trv::cli
