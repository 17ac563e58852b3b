#include "cli/field_command.h"

#include <algorithm>
#include <cctype>

#include "core/results/results.h"

namespace trv::cli {

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}
}  // namespace

bool CheckFieldNames(const CliContext& c, const std::vector<std::string>& names) {
  for (const auto& [given, value] : c.args.fields) {
    const bool known = std::any_of(names.begin(), names.end(),
                                   [&](const std::string& n) { return SameName(n, given); });
    if (!known) {
      std::string list = FieldList(names);
      list.pop_back();
      UsageError(c, "unknown field '" + given + "'\n" + list);
      return false;
    }
  }
  if (!c.args.positional.empty()) {
    UsageError(c, "give the fields as NAME=VALUE, not '" + c.args.positional.front() + "'");
    return false;
  }
  return true;
}

int DeliverResult(CliContext& c, const std::string& caption, const std::string& text,
                  bool heading, std::string_view recordEnd) {
  c.state.resultText = text;
  c.host.showResults(caption, text);
  if (!c.args.has("output")) return ExitOk;
  if (!AppendResults(c.args.option("output"), text, heading, recordEnd)) {
    c.host.message("Unable to write to file.", MessageKind::Error, {});
    return ExitFailed;
  }
  return ExitOk;
}

std::string FieldList(const std::vector<std::string>& names) {
  std::string list = "Fields:";
  for (const auto& n : names) list += " " + n;
  return list + "\n";
}

}  // namespace trv::cli
