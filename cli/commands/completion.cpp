// trivanta-cli completion bash: a bash completion script made from the
// command table itself, so a command, option or field added to the program is
// completed without touching the script. It completes the command names,
// each command's options and NAME= fields, the commands after `help`, the
// encodings after --encoding, and file names elsewhere.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace trv::cli {
namespace {

// The values of --encoding, the option every command takes (the framework's,
// not in any command's option lists).
constexpr const char* kEncodings = "utf-8 cp1252";
constexpr const char* kShells = "bash";

// The words, empty ones left out, with prefix and suffix added to each,
// between blanks.
std::string Joined(const std::vector<std::string>& words, const std::string& prefix = "",
                   const std::string& suffix = "") {
  std::string text;
  for (const auto& w : words)
    if (!w.empty()) text += (text.empty() ? "" : " ") + prefix + w + suffix;
  return text;
}

std::vector<CliCommand> SortedCommands() {
  std::vector<CliCommand> commands = CliCommands();
  std::sort(commands.begin(), commands.end(),
            [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
  return commands;
}

// One `case` arm: the words offered after the command, and its options that
// take a value (followed by a file name).
std::string CaseArm(const CliCommand& c) {
  const std::string words = Joined({Joined(c.valueOptions, "--"), Joined(c.flagOptions, "--"),
                                    Joined(c.fields, "", "=")});
  return "    " + c.name + ") words='" + words + "' valued='" + Joined(c.valueOptions, "--") +
         "' ;;\n";
}

std::string BashScript() {
  const std::vector<CliCommand> commands = SortedCommands();
  std::vector<std::string> names = {"help"};
  for (const auto& c : commands) names.push_back(c.name);

  std::string script =
      "# bash completion for trivanta-cli, made by `trivanta-cli completion bash`.\n"
      "# Load it with: source <(trivanta-cli completion bash)\n"
      "_trivanta_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  local key=$prev command= i\n"
      "  # '=' breaks words: in NAME=VALUE and --option=VALUE the key is before it.\n"
      "  if [[ $cur == = ]]; then cur=; key=$prev\n"
      "  elif [[ $prev == = ]]; then key=${COMP_WORDS[COMP_CWORD-2]}\n"
      "  fi\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    case ${COMP_WORDS[i]} in\n"
      "      --encoding) [[ ${COMP_WORDS[i+1]} == = ]] && ((i++)); ((i++)) ;;\n"
      "      -*) ;;\n"
      "      *) command=${COMP_WORDS[i]}; break ;;\n"
      "    esac\n"
      "  done\n"
      "  if [[ $key == --encoding ]]; then\n"
      "    COMPREPLY=($(compgen -W '" + std::string(kEncodings) + "' -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  local words= valued= files=1\n"
      "  case $command in\n"
      "    '') words='" + Joined(names) + "' files= ;;\n"
      "    help) words='" + Joined(names) + "' files= ;;\n"
      "    completion) words='" + kShells + "' files= ;;\n";
  for (const auto& c : commands) {
    if (c.name != "completion") script += CaseArm(c);
  }
  script +=
      "  esac\n"
      "  if [[ -n $valued && \" $valued \" == *\" $key \"* ]]; then\n"
      "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  # A field's value: nothing to offer.\n"
      "  [[ $prev == = || $cur == = ]] && return\n"
      "  COMPREPLY=($(compgen -W \"$words --encoding\" -- \"$cur\"))\n"
      "  [[ -n $files && $cur != -* ]] && COMPREPLY+=($(compgen -f -- \"$cur\"))\n"
      "  if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]]; then compopt -o nospace; fi\n"
      "}\n"
      "complete -F _trivanta_cli trivanta-cli\n";
  return script;
}

int Run(CliContext& c) {
  if (c.args.positional.size() != 1 || c.args.positional[0] != kShells || !c.args.fields.empty())
    return UsageError(c, std::string("give the shell: ") + kShells);
  c.out << BashScript();
  return ExitOk;
}

const CliRegistrar command{{
    "completion",
    "Print a shell completion script",
    "Usage: trivanta-cli completion bash\n\n"
    "Prints a bash completion script for trivanta-cli's commands, their options\n"
    "and their fields. Load it in the running shell with\n"
    "  source <(trivanta-cli completion bash)\n"
    "or install it as /usr/share/bash-completion/completions/trivanta-cli.\n",
    {},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
