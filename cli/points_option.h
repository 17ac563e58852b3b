#pragma once
// --points FILE.csv|FILE.xml, taken by the commands that produce points: a
// copy of the points in a PNEZD (.csv) or LandXML 1.2 (.xml) exchange file,
// the format chosen by the extension. --points-unit states the length unit
// of a LandXML file where the computation's data do not say it.

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "core/io/run_files.h"
#include "exchange/landxml.h"
#include "exchange/exchange_point.h"

namespace trv::cli {

// A usage error (its exit code) when --points names a file of no known
// format or --points-unit names no unit; nothing when both are absent or good.
std::optional<int> CheckPointsOption(const CliContext& c);

// Checks the --plot picture (when named) and the --points file (when given)
// against the run's files and each other, before the run starts; false after
// the refusal.
bool CheckAddedOutputs(CliContext& c, RunFiles files, const std::string& plot);

// Writes the points to the --points file when one was given, in the unit
// --points-unit states or else in `unit`; false after the message when it
// could not be written.
bool WritePointsOption(CliContext& c, const std::vector<ExchangePoint>& points,
                       LengthUnit unit = LengthUnit::Meter);

}  // namespace trv::cli
