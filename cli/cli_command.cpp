#include "cli/cli_command.h"

#include <algorithm>
#include <cctype>
#include <ostream>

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
  out << "\nExit status: 0 success, 1 the computation failed, 2 usage error.\n";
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
      if (Contains(command.valueOptions, name)) {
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

int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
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
  ConsoleHost host(out, err);
  AppState state;
  CliContext context{{}, host, state, out, err, command->name};
  std::string error;
  if (!ParseCliArgs(*command, {words.begin() + 1, words.end()}, context.args, error))
    return UsageError(context, error);
  return command->run(context);
}

}  // namespace trv::cli
