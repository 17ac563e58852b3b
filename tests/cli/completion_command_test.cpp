// trivanta-cli completion bash: the script is valid bash, and sourced into a
// bash it completes what the command table holds — the commands (the same
// list `help` prints), each command's options and NAME= fields, the commands
// after `help` and the encodings after --encoding.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;

class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string script;
    ASSERT_EQ(test::RunCommand(kCli + " completion bash", &script), 0);
    scriptFile_ = dir_.write("trivanta-cli.bash", script);
    std::filesystem::create_directory(dir_.file("empty"));
  }

  // The completions bash offers for the command line `words` (the last word
  // being completed), one a line, run in an empty folder so no file names mix in.
  std::set<std::string> Complete(const std::string& words) {
    std::istringstream split(words + (words.back() == ' ' ? "''" : ""));
    std::string array, word;
    int count = 0;
    while (split >> word) {
      array += " " + word;
      ++count;
    }
    // compopt works only while bash itself is completing.
    const std::string program = "compopt() { :; }; source '" + scriptFile_ + "'; COMP_WORDS=(" +
                                array + "); COMP_CWORD=" + std::to_string(count - 1) +
                                "; _trivanta_cli; printf '%s\\n' \"${COMPREPLY[@]}\"";
    std::string out;
    const std::string run = "cd '" + dir_.file("empty") + "' && bash -c '" + Quoted(program) + "'";
    EXPECT_EQ(test::RunCommand(run, &out), 0) << words;
    std::set<std::string> offered;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) offered.insert(line);
    return offered;
  }

  static std::string Quoted(const std::string& text) {
    std::string quoted;
    for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted;
  }

  test::TempDir dir_;
  std::string scriptFile_;
};

TEST_F(Completion, ScriptIsValidBash) {
  std::string out;
  EXPECT_EQ(test::RunCommand("bash -n '" + scriptFile_ + "' 2>&1", &out), 0) << out;
}

TEST_F(Completion, OffersWhatTheCommandTableHolds) {
  struct Case {
    const char* what;
    const char* line;  // the command line, its last word being completed
    std::set<std::string> offered;
  };
  const Case cases[] = {
      {"a command by its start", "trivanta-cli course-", {"course-inverse"}},
      {"a command after --encoding", "trivanta-cli --encoding cp1252 magnetic-f",
       {"magnetic-field"}},
      {"the fields of a field command", "trivanta-cli course-inverse X", {"X1=", "X2="}},
      {"a field of a command with options of its own", "trivanta-cli magnetic-field LA",
       {"LAT="}},
      {"a command's option", "trivanta-cli course-inverse --o", {"--output"}},
      {"a flag option", "trivanta-cli horizontal-curve --c", {"--crd"}},
      {"the encodings", "trivanta-cli course-inverse --encoding ", {"utf-8", "cp1252"}},
      {"a command after help", "trivanta-cli help vertical-c",
       {"vertical-curve", "vertical-curve-design"}},
      {"the shell of completion, and the option of every command", "trivanta-cli completion ",
       {"bash", "--encoding"}},
      {"an unknown command's word", "trivanta-cli no-such-command X", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Complete(c.line), c.offered) << c.what << ": " << c.line;
}

// Every command `help` lists is offered as the first word, and nothing else
// but `help` and --encoding.
TEST_F(Completion, FirstWordIsEveryCommandOfHelp) {
  std::string overview;
  ASSERT_EQ(test::RunCommand(kCli + " help", &overview), 0);
  std::set<std::string> commands = {"--encoding"};
  std::istringstream lines(overview.substr(overview.find("Commands:\n")));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && !line.empty()) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    commands.insert(name);
  }
  EXPECT_GT(commands.size(), 30u);
  EXPECT_EQ(Complete("trivanta-cli "), commands);
}

}  // namespace
}  // namespace trv
