// The framework of trivanta-cli: help and usage errors, the encoding in which
// results and messages are printed, and commands that throw. Commands of the
// tests' own run in process through RunCli.

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>

#include "cli/cli_command.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

using cli::TerminalEncoding;

const std::string kCli = TRIVANTA_CLI;

// Fails in the way its field "kind" names.
int Throws(cli::CliContext& c) {
  const std::string kind = c.args.field("kind");
  if (kind == "memory") throw std::bad_alloc();
  if (kind == "standard") throw std::runtime_error("grid file vanished");
  throw 42;
}

// A message and a result text with Windows-1252 characters: degree sign,
// plus-minus, the euro sign (0x80), an unassigned byte (0x81) and CR LF.
int Speaks(cli::CliContext& c) {
  c.host.message("45\xB0 \xB1" "0.5 \x80\x81\r\nnext");
  c.host.showResults("Result", "Azimuth: 225\xB0" "00'00.0\"\r\n");
  return cli::ExitOk;
}

const cli::CliRegistrar kThrows{{"test-throws", "Throws", "", {}, {}, Throws}};
const cli::CliRegistrar kSpeaks{{"test-speaks", "Speaks", "", {}, {}, Speaks}};

struct Outcome {
  int exit;
  std::string out, err;
};

Outcome RunInProcess(const std::vector<std::string>& words, TerminalEncoding localeEncoding) {
  std::ostringstream out, err;
  const int exit = cli::RunCli(words, out, err, localeEncoding);
  return {exit, out.str(), err.str()};
}

TEST(CliFramework, HelpListsCommandsAndUsageErrorsExitTwo) {
  std::string out;
  EXPECT_EQ(test::RunCommand(kCli + " help", &out), 0);
  EXPECT_NE(out.find("Usage: trivanta-cli COMMAND"), std::string::npos);
  EXPECT_NE(out.find("--encoding utf-8|cp1252"), std::string::npos);
  EXPECT_EQ(test::RunCommand(kCli + " 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " no-such-command 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " help no-such-command 2>/dev/null"), 2);
}

TEST(CliFramework, AnExceptionEndsTheCommandWithAMessageAndExitOne) {
  struct Case {
    const char* name;
    const char* kind;
    const char* message;
  };
  const Case cases[] = {
      {"out of memory", "memory", "trivanta-cli test-throws: out of memory\n"},
      {"standard exception", "standard", "trivanta-cli test-throws: internal error: grid file vanished\n"},
      {"anything else", "other", "trivanta-cli test-throws: internal error\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = RunInProcess({"test-throws", std::string("kind=") + c.kind}, TerminalEncoding::Utf8);
    EXPECT_EQ(run.exit, cli::ExitFailed);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
}

TEST(CliFramework, PrintsResultsAndMessagesInTheChosenEncoding) {
  // UTF-8 from the code page table: B0 -> U+00B0, B1 -> U+00B1, 80 -> U+20AC;
  // the unassigned 81 is a C1 control and is not printed.
  const std::string utf8Out = "Azimuth: 225\xC2\xB0" "00'00.0\"\n\n";
  const std::string utf8Err = "45\xC2\xB0 \xC2\xB1" "0.5 \xE2\x82\xAC\nnext\n";
  const std::string cp1252Out = "Azimuth: 225\xB0" "00'00.0\"\n\n";
  const std::string cp1252Err = "45\xB0 \xB1" "0.5 \x80\nnext\n";
  struct Case {
    const char* name;
    std::vector<std::string> words;
    TerminalEncoding locale;
    bool utf8;
  };
  const Case cases[] = {
      {"UTF-8 locale", {"test-speaks"}, TerminalEncoding::Utf8, true},
      {"CP1252 locale", {"test-speaks"}, TerminalEncoding::Cp1252, false},
      {"option before the command", {"--encoding", "cp1252", "test-speaks"}, TerminalEncoding::Utf8, false},
      {"option after the command", {"test-speaks", "--encoding", "CP1252"}, TerminalEncoding::Utf8, false},
      {"option with =", {"test-speaks", "--encoding=utf-8"}, TerminalEncoding::Cp1252, true},
      {"the later option wins", {"--encoding=utf-8", "test-speaks", "--encoding=cp1252"},
       TerminalEncoding::Utf8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = RunInProcess(c.words, c.locale);
    EXPECT_EQ(run.exit, cli::ExitOk);
    EXPECT_EQ(run.out, c.utf8 ? utf8Out : cp1252Out);
    EXPECT_EQ(run.err, c.utf8 ? utf8Err : cp1252Err);
  }
}

TEST(CliFramework, AnUnknownEncodingIsAUsageError) {
  const Outcome before = RunInProcess({"--encoding", "latin9", "test-speaks"}, TerminalEncoding::Utf8);
  EXPECT_EQ(before.exit, cli::ExitUsage);
  EXPECT_EQ(before.err, "trivanta-cli: unknown encoding 'latin9' (use utf-8 or cp1252)\n");
  const Outcome after = RunInProcess({"test-speaks", "--encoding=utf-16"}, TerminalEncoding::Utf8);
  EXPECT_EQ(after.exit, cli::ExitUsage);
  EXPECT_EQ(after.err.rfind("trivanta-cli test-speaks: unknown encoding 'utf-16' (use utf-8 or cp1252)\n", 0), 0u)
      << after.err;
  EXPECT_EQ(after.out, "");
  EXPECT_EQ(RunInProcess({"--encoding"}, TerminalEncoding::Utf8).exit, cli::ExitUsage);
}

TEST(CliFramework, TheLocaleCodesetChoosesTheEncoding) {
  struct Case {
    const char* codeset;
    TerminalEncoding encoding;
  };
  const Case cases[] = {
      {"UTF-8", TerminalEncoding::Utf8},          {"ANSI_X3.4-1968", TerminalEncoding::Utf8},
      {"KOI8-R", TerminalEncoding::Utf8},         {"CP1252", TerminalEncoding::Cp1252},
      {"ISO-8859-1", TerminalEncoding::Cp1252},   {"ISO-8859-15", TerminalEncoding::Cp1252},
      {"ISO-8859-2", TerminalEncoding::Utf8},
  };
  for (const Case& c : cases) EXPECT_EQ(cli::EncodingOfCodeset(c.codeset), c.encoding) << c.codeset;
}

// The program itself under a UTF-8 locale: the degree sign of a result text is
// printed as UTF-8, or as byte 176 when asked for Windows-1252; the results file
// keeps byte 176 either way.
TEST(CliFramework, DegreeSignOnAUtf8Terminal) {
  test::TempDir dir;
  const std::string file = dir.file("inverse.out");
  const std::string command =
      "LC_ALL=C.UTF-8 " + kCli + " course-inverse X1=0 Y1=0 X2=-100 Y2=-100 --output '" + file + "'";
  std::string out;
  ASSERT_EQ(test::RunCommand(command, &out), 0);
  EXPECT_NE(out.find("     Azimuth: 225\xC2\xB0" "00'00.0\"\n"), std::string::npos) << out;
  ASSERT_EQ(test::RunCommand(command + " --encoding cp1252", &out), 0);
  EXPECT_NE(out.find("     Azimuth: 225\xB0" "00'00.0\"\n"), std::string::npos) << out;
  EXPECT_EQ(out.find('\xC2'), std::string::npos) << out;
  const std::string filed = test::ReadBytes(file);
  EXPECT_NE(filed.find("     Azimuth: 225\xB0" "00'00.0\"\r\n"), std::string::npos);
  EXPECT_EQ(filed.find('\xC2'), std::string::npos);
}

}  // namespace
}  // namespace trv
