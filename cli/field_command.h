#pragma once
// The commands of dialog computations, each set up from its library
// description: the fields come as name=value (names matched without regard
// to case, defaults filled in as the dialog does), the result text goes to
// standard output, and --output FILE appends each result as the dialog's
// results file does. Each call starts a session of its own, so nothing a
// dialog remembers carries over from one call to the next.
//
//   const FieldCommand courseInverse{CourseInverse(), "course-inverse",
//       "Distance, azimuth and bearing between two stations",
//       "Usage: trivanta-cli course-inverse X1=E Y1=N X2=E Y2=N [--output FILE]\n"
//       "...\n"};   // the description's field list follows, after an empty line

#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "core/computation/dialog_computation.h"
#include "core/io/run_files.h"
#include "core/text/dialog_fields.h"

namespace trv::cli {

// Registers the command NAME for a dialog computation. A computation on an
// ellipsoid (startOn) also takes the datum options (cli/datum_option.h),
// GRS 80 by default.
struct FieldCommand {
  FieldCommand(const DialogComputation& computation, std::string name, std::string summary,
               std::string usage);
};

// Runs a dialog computation on the fields of the command line and delivers
// its result; the exit code.
int RunDialogComputation(CliContext& c, const DialogComputation& computation);

// Runs one session of the computation on the field texts (its defaults
// filled in) and delivers the outcome as a field command does: the result
// text on standard output (and appended to --output FILE), a failure's message
// on standard error. For commands whose arguments are not the fields
// themselves. `inputs` names the files the computation reads, which --output
// must not be.
int RunComputation(CliContext& c, const DialogComputation& computation, FieldTexts texts,
                   const RunFiles& inputs = {});

// True when every argument is a name=value naming one of the fields;
// otherwise a usage error on standard error says which is not.
bool CheckFieldNames(const CliContext& c, const std::vector<std::string>& names);

// True when every radio group's field, when given, names one of its
// keywords; otherwise a usage error on standard error says which does not.
bool CheckChoices(const CliContext& c, const std::vector<ChoiceField>& choices);

// "Fields: X1 Y1 ..." and a line end, for a command's usage text.
std::string FieldList(const std::vector<std::string>& names);

}  // namespace trv::cli
