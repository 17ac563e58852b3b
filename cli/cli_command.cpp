#include "cli/cli_command.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <new>
#include <ostream>

#include "core/io/report_writer.h"

namespace trv::cli {

namespace {
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

void PrintOverview(std::ostream& out) {
  out << "Usage: trivanta-cli COMMAND [ARGUMENTS]\n"
         "       trivanta-cli help COMMAND\n\n"
         "Commands:\n";
  auto commands = CliCommands();
  std::sort(commands.begin(), commands.end(),
            [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
  size_t width = 4;
  for (const auto& c : commands) width = std::max(width, c.name.size());
  out << "  " << std::string("help") + std::string(width - 4 + 2, ' ')
      << "List the commands, or show one command's inputs\n";
  for (const auto& c : commands) {
    out << "  " << c.name << std::string(width - c.name.size() + 2, ' ') << c.summary << '\n';
  }
  out << "\nOption of every command, before or after its name:\n"
         "  --encoding utf-8|cp1252\n"
         "      How results, messages and questions are printed. By default the bytes\n"
         "      stay Windows-1252 when the locale's codeset is CP1252, ISO-8859-1 or\n"
         "      ISO-8859-15, and become UTF-8 otherwise. Control characters (the five\n"
         "      bytes Windows-1252 leaves unassigned among them) are not printed.\n"
         "      Reports and --output files are always written in Windows-1252.\n"
         "\nExit status: 0 success, 1 the computation failed, 2 usage error.\n";
}

// The option that every command takes, besides its own.
constexpr const char* kEncodingOption = "encoding";

std::string UnknownEncoding(const std::string& name) {
  return "unknown encoding '" + name + "' (use utf-8 or cp1252)";
}

// "trivanta-cli NAME: why" (or "trivanta-cli: why" before a command is known)
// on standard error, for a run that failed outside the computation's messages.
int Failure(std::ostream& err, const std::string& command, const std::string& why) {
  try {
    err << "trivanta-cli" << (command.empty() ? "" : " " + command) << ": " << why << '\n';
  } catch (...) {
    // Nothing more can be said; the exit status still tells.
  }
  return ExitFailed;
}
}  // namespace

std::string CliArgs::option(const std::string& name, const std::string& fallback) const {
  auto it = options.find(name);
  return it == options.end() ? fallback : it->second;
}

std::string CliArgs::field(const std::string& name) const {
  const std::string key = Lower(name);
  for (const auto& [k, v] : fields)
    if (Lower(k) == key) return v;
  return {};
}

bool CliArgs::hasField(const std::string& name) const {
  const std::string key = Lower(name);
  for (const auto& [k, v] : fields)
    if (Lower(k) == key) return true;
  return false;
}

int UsageError(const CliContext& c, const std::string& why) {
  c.err << "trivanta-cli " << c.command << ": " << why << "\nSee: trivanta-cli help " << c.command
        << "\n";
  return ExitUsage;
}

int ReportWritten(CliContext& c, const std::string& report, const std::string& warning) {
  c.out << report << '\n';
  if (warning.empty()) return ExitOk;
  c.host.message(warning);
  return ExitFailed;
}

std::vector<CliCommand>& CliCommands() {
  static std::vector<CliCommand> commands;
  return commands;
}

const CliCommand* FindCliCommand(const std::string& name) {
  for (const auto& c : CliCommands())
    if (c.name == name) return &c;
  return nullptr;
}

CliRegistrar::CliRegistrar(CliCommand command) { CliCommands().push_back(std::move(command)); }

bool ParseCliArgs(const CliCommand& command, const std::vector<std::string>& words,
                  CliArgs& args, std::string& error) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.size() > 2 && w.compare(0, 2, "--") == 0) {
      std::string name = w.substr(2);
      std::string value;
      const size_t eq = name.find('=');
      const bool inlineValue = eq != std::string::npos;
      if (inlineValue) {
        value = name.substr(eq + 1);
        name.erase(eq);
      }
      if (Contains(command.valueOptions, name) || name == kEncodingOption) {
        if (!inlineValue) {
          if (i + 1 >= words.size()) {
            error = "option --" + name + " needs a value";
            return false;
          }
          value = words[++i];
        }
        args.options[name] = value;
      } else if (Contains(command.flagOptions, name) && !inlineValue) {
        args.options[name] = "";
      } else {
        error = "unknown option --" + name;
        return false;
      }
    } else if (const size_t eq = w.find('='); eq != std::string::npos && eq > 0) {
      args.fields[w.substr(0, eq)] = w.substr(eq + 1);
    } else {
      args.positional.push_back(w);
    }
  }
  return true;
}

namespace {
// RunCli without its guard; commandName receives the command's name once known.
int RunWords(std::vector<std::string> words, std::ostream& out, std::ostream& err,
             TerminalEncoding encoding, std::string& commandName) {
  // --encoding before the command's name.
  const std::string flag = std::string("--") + kEncodingOption;
  while (!words.empty() && (words[0] == flag || words[0].rfind(flag + "=", 0) == 0)) {
    const bool separate = words[0] == flag;
    if (separate && words.size() < 2) {
      err << "trivanta-cli: option " << flag << " needs a value\n";
      return ExitUsage;
    }
    const std::string value = separate ? words[1] : words[0].substr(flag.size() + 1);
    words.erase(words.begin(), words.begin() + (separate ? 2 : 1));
    const auto chosen = ParseEncodingName(value);
    if (!chosen) {
      err << "trivanta-cli: " << UnknownEncoding(value) << '\n';
      return ExitUsage;
    }
    encoding = *chosen;
  }

  if (words.empty() || words[0] == "help" || words[0] == "--help" || words[0] == "-h") {
    if (words.size() >= 2) {
      const CliCommand* c = FindCliCommand(words[1]);
      if (!c) {
        err << "trivanta-cli: unknown command '" << words[1] << "'\n";
        return ExitUsage;
      }
      out << "trivanta-cli " << c->name << " - " << c->summary << "\n\n" << c->usage;
      if (!c->usage.empty() && c->usage.back() != '\n') out << '\n';
      return ExitOk;
    }
    PrintOverview(words.empty() ? err : out);
    return words.empty() ? ExitUsage : ExitOk;
  }
  const CliCommand* command = FindCliCommand(words[0]);
  if (!command) {
    err << "trivanta-cli: unknown command '" << words[0] << "' (try: trivanta-cli help)\n";
    return ExitUsage;
  }
  commandName = command->name;
  CliArgs args;
  std::string error;
  const bool parsed = ParseCliArgs(*command, {words.begin() + 1, words.end()}, args, error);
  if (parsed && args.has(kEncodingOption)) {
    const auto chosen = ParseEncodingName(args.option(kEncodingOption));
    if (!chosen) error = UnknownEncoding(args.option(kEncodingOption));
    encoding = chosen.value_or(encoding);
  }
  ConsoleHost host(out, err, encoding);
  AppState state;
  CliContext context{std::move(args), host, state, out, err, command->name};
  if (!error.empty()) return UsageError(context, error);
  return command->run(context);
}
}  // namespace

int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
           TerminalEncoding encoding) {
  std::string command;
  try {
    return RunWords(words, out, err, encoding, command);
  } catch (const std::bad_alloc&) {
    return Failure(err, command, "out of memory");
  } catch (const NotFiniteResult& e) {
    return Failure(err, command, e.what());
  } catch (const std::exception& e) {
    return Failure(err, command, std::string("internal error: ") + e.what());
  } catch (...) {
    return Failure(err, command, "internal error");
  }
}

}  // namespace trv::cli
