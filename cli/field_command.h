#pragma once
// What the commands of dialog computations share: their fields come as
// name=value (names matched without regard to case), the result text goes to
// standard output, and --output FILE appends each result as the dialog's
// results file does.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_command.h"
#include "core/text/dialog_fields.h"

namespace trv::cli {

// True when every argument is a name=value naming one of the fields;
// otherwise a usage error on standard error says which is not.
bool CheckFieldNames(const CliContext& c, const std::vector<std::string>& names);

template <class Fields, std::size_t N>
std::vector<std::string> FieldNames(const NamedField<Fields> (&table)[N]) {
  std::vector<std::string> names;
  for (const auto& f : table) names.push_back(f.name);
  return names;
}

// A computation's field struct filled from the command's name=value fields.
template <class Fields, std::size_t N>
Fields FieldsFromArgs(const CliContext& c, const NamedField<Fields> (&table)[N]) {
  return FieldsFrom(table, [&c](const char* name) { return c.args.field(name); });
}

// Prints the result text and, with --output FILE, appends to that file the
// results heading (when wanted), the text and the record end. Returns the
// exit code: failure when the file could not be written.
int DeliverResult(CliContext& c, const std::string& caption, const std::string& text,
                  bool heading, std::string_view recordEnd);

// The whole command of a dialog computation: checks the field names, fills
// the field struct and runs the computation's steps (their messages go to
// standard error), then delivers the result text, or fails.
template <class Fields, std::size_t N, class Steps>
int RunFieldCommand(CliContext& c, const NamedField<Fields> (&table)[N], Steps&& steps,
                    const std::string& caption, bool heading, std::string_view recordEnd) {
  if (!CheckFieldNames(c, FieldNames(table))) return ExitUsage;
  const std::optional<std::string> text = steps(FieldsFromArgs(c, table));
  if (!text) return ExitFailed;
  return DeliverResult(c, caption, *text, heading, recordEnd);
}

// "Fields: X1 Y1 ..." and a line end, for a command's usage text.
std::string FieldList(const std::vector<std::string>& names);

}  // namespace trv::cli
