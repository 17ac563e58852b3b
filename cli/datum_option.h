#pragma once
// The datum of a command that computes on an ellipsoid: --datum NAME, a text
// of the datum list (case, blanks and punctuation ignored: "grs80", "Clarke
// 1866"), or "Manual Entry" with --ellipse-name NAME --semi-major A
// --inverse-flattening F. The datum lives in the run's own state, so the
// desktop's stored datum is never touched.

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "core/ellipsoid/datum.h"

namespace trv::cli {

// The options a datum command takes (without "--").
const std::vector<std::string>& DatumOptions();

// The datum list index of a name; nothing when the list has no such entry.
std::optional<int> DatumByName(const std::string& name);

// The user's ellipsoid from the options, answered once (asking again means
// the answer was refused); nothing without --ellipse-name.
EllipseDialog EllipseFromOptions(const CliContext& c);

// For "Manual Entry": a usage error unless the three ellipsoid options are
// given and sound (the checks of the ellipsoid dialog), so that a refused
// ellipsoid never falls back to another datum unsaid. ExitOk otherwise.
int CheckUserEllipse(const CliContext& c, int datum);

// Makes --datum (or defaultDatum) the run's current datum. ExitOk, or the exit
// code of a usage error or of an ellipsoid that could not be had.
int LoadDatum(CliContext& c, int defaultDatum);

// The usage lines of the datum options, naming the default.
std::string DatumUsage(const std::string& defaultName);

}  // namespace trv::cli
