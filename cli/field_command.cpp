#include "cli/field_command.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "cli/datum_option.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "core/results/results.h"

namespace trv::cli {

namespace {

// The computation behind each field command, by command name.
std::map<std::string, const DialogComputation*>& Computations() {
  static std::map<std::string, const DialogComputation*> computations;
  return computations;
}

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Prints the result text and, with --output FILE, appends to that file the
// results heading (when the computation files one), the text and the record
// end. Fails when the file could not be written.
int DeliverResult(CliContext& c, const DialogComputation& computation, const std::string& text) {
  c.state.resultText = text;
  c.host.showResults(computation.caption, text);
  if (!c.args.has("output")) return ExitOk;
  if (!AppendResults(c.host.outputs(), c.args.option("output"), text, computation.fileHeading,
                     computation.recordEnd)) {
    c.host.message("Unable to write to file.", MessageKind::Error, {});
    return ExitFailed;
  }
  return ExitOk;
}

int RunFieldCommand(CliContext& c) { return RunDialogComputation(c, *Computations().at(c.command)); }

}  // namespace

bool CheckChoices(const CliContext& c, const std::vector<ChoiceField>& choices) {
  for (const auto& choice : choices) {
    const std::string given = c.args.field(choice.name);
    if (ChoiceIndex(choice, given) >= 0) continue;
    std::string list;
    for (const auto& k : choice.keywords) list += (list.empty() ? "" : "|") + k;
    UsageError(c, choice.name + " is one of " + list + ", not '" + given + "'");
    return false;
  }
  return true;
}

int RunDialogComputation(CliContext& c, const DialogComputation& computation) {
  if (!CheckFieldNames(c, computation.fields)) return ExitUsage;
  if (!CheckChoices(c, computation.choices)) return ExitUsage;
  FieldTexts texts;
  for (const auto& name : computation.fields) texts.set(name, c.args.field(name));
  return RunComputation(c, computation, texts);
}

int RunComputation(CliContext& c, const DialogComputation& computation, FieldTexts texts,
                   const RunFiles& inputs) {
  if (c.args.has("output") &&
      !CheckAddedOutput(c.host, inputs, OutputRole::Results, c.args.option("output")))
    return ExitFailed;
  if (computation.fillDefaults) computation.fillDefaults(texts);
  if (computation.startOn) {
    if (const int code = LoadDatum(c, kDatumGrs80); code != ExitOk) return code;
  }
  DialogSession session =
      computation.startOn ? computation.startOn(c.state.currentEllipse) : computation.start();
  const Outcome outcome = session.run(texts, c.host);
  switch (outcome.kind) {
    case Outcome::Kind::Done:
      return DeliverResult(c, computation, outcome.text);
    case Outcome::Kind::NoSolution:
      c.host.message(outcome.message, MessageKind::Plain, {});
      break;
    case Outcome::Kind::BadField:
      break;  // its messages are out already
  }
  return ExitFailed;
}

FieldCommand::FieldCommand(const DialogComputation& computation, std::string name,
                           std::string summary, std::string usage) {
  Computations()[name] = &computation;
  std::vector<std::string> options;
  if (computation.filesResults) options.push_back("output");
  if (computation.startOn) {
    options.insert(options.end(), DatumOptions().begin(), DatumOptions().end());
    usage += "\n" + DatumUsage("GRS 80");
  }
  CliRegistrar{CliCommand{std::move(name), std::move(summary),
                          std::move(usage) + "\n" + FieldList(computation.fields),
                          std::move(options), {}, RunFieldCommand, computation.fields,
                          &computation}};
}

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

std::string FieldList(const std::vector<std::string>& names) {
  std::string list = "Fields:";
  for (const auto& n : names) list += " " + n;
  return list + "\n";
}

}  // namespace trv::cli
