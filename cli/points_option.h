#pragma once
// --points FILE.csv|FILE.xml, taken by the commands that produce points: a
// copy of the points in a PNEZD (.csv) or LandXML 1.2 (.xml) exchange file,
// the format chosen by the extension.

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "core/io/run_files.h"
#include "exchange/landxml.h"
#include "exchange/exchange_point.h"

namespace trv::cli {

// The option's line for a command's usage text.
inline constexpr const char* kPointsOptionUsage =
    "  --points FILE   also write the points to FILE: PNEZD when it ends in .csv,\n"
    "                  LandXML 1.2 CgPoints when it ends in .xml\n";

// A usage error (its exit code) when --points names a file of no known
// format; nothing when the option is absent or good.
std::optional<int> CheckPointsOption(const CliContext& c);

// Checks the --plot picture (when named) and the --points file (when given)
// against the run's files and each other, before the run starts; false after
// the refusal.
bool CheckAddedOutputs(CliContext& c, RunFiles files, const std::string& plot);

// Writes the points to the --points file when one was given; false after the
// message when it could not be written.
bool WritePointsOption(CliContext& c, const std::vector<ExchangePoint>& points,
                       LengthUnit unit = LengthUnit::Meter);

}  // namespace trv::cli
