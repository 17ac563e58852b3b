#pragma once
// The command framework of trivanta-cli. Each command lives in its own file under
// cli/commands/ and registers itself with a static CliRegistrar.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "cli/console_host.h"
#include "core/computation/dialog_computation.h"
#include "core/state/app_state.h"

namespace trv::cli {

enum ExitCode : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

struct CliArgs {
  std::vector<std::string> positional;        // plain words, in order (file names)
  std::map<std::string, std::string> fields;  // name=value, names as typed
  std::map<std::string, std::string> options; // --name value / --name=value; flags map to ""

  bool has(const std::string& option) const { return options.count(option) != 0; }
  std::string option(const std::string& name, const std::string& fallback = {}) const;
  // A field by name, matched without regard to case; empty when absent.
  std::string field(const std::string& name) const;
  bool hasField(const std::string& name) const;
};

struct CliContext {
  CliArgs args;
  ConsoleHost& host;
  AppState& state;
  std::ostream& out;
  std::ostream& err;
  std::string command;  // the command's name, for its messages
};

// A usage error of the running command: "trivanta-cli NAME: why" and where to
// read its usage, on standard error. Returns ExitUsage.
int UsageError(const CliContext& c, const std::string& why);

// The end of a command that wrote its report: the report's path on standard
// output and ExitOk; when the report ends in a warning that its solution may
// be bad (an iteration that did not converge), that warning also goes to
// standard error and the exit status is ExitFailed, so that a script notices.
int ReportWritten(CliContext& c, const std::string& report, const std::string& warning = {});

struct CliCommand {
  std::string name;
  std::string summary;                   // one line for `trivanta-cli help`
  std::string usage;                     // the inputs, for `trivanta-cli help NAME`
  std::vector<std::string> valueOptions; // options that take a value (without "--")
  std::vector<std::string> flagOptions;  // options that stand alone (without "--")
  int (*run)(CliContext&) = nullptr;
  std::vector<std::string> fields = {};  // the NAME=VALUE fields it takes, for completion
  // The dialog computation whose fields these are, with their declared
  // domains; none for a command that is not one.
  const DialogComputation* computation = nullptr;
};

std::vector<CliCommand>& CliCommands();
const CliCommand* FindCliCommand(const std::string& name);

struct CliRegistrar {
  explicit CliRegistrar(CliCommand command);
};

// Splits argv (after the command name) by the command's option lists and the
// --encoding option that every command takes. On a usage error returns false
// with the reason in `error`.
bool ParseCliArgs(const CliCommand& command, const std::vector<std::string>& words,
                  CliArgs& args, std::string& error);

// Runs a whole command line (without the program's name), printing in the
// given encoding unless --encoding says otherwise; returns the exit code. An
// exception out of a command ends it with "trivanta-cli NAME: ..." on standard
// error and ExitFailed.
int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
           TerminalEncoding encoding);

}  // namespace trv::cli
