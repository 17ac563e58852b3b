#pragma once
// What the commands of dialog computations share: their fields come as
// name=value (names matched without regard to case), the result text goes to
// standard output, and --output FILE appends each result as the dialog's
// results file does.

#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_command.h"

namespace trv::cli {

// True when every name=value given names one of the fields; otherwise says
// which does not, on standard error.
bool CheckFieldNames(const CliContext& c, const std::string& command,
                     const std::vector<std::string>& names);

// Prints the result text and, with --output FILE, appends to that file the
// results heading (when wanted), the text and the record end. Returns the
// exit code: failure when the file could not be written.
int DeliverResult(CliContext& c, const std::string& caption, const std::string& text,
                  bool heading, std::string_view recordEnd);

// "FIELDS: X1 Y1 ..." for a command's usage text.
std::string FieldList(const std::vector<std::string>& names);

}  // namespace trv::cli
