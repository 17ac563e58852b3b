#pragma once
// The host of the command-line program: messages go to standard error, questions
// are answered from options (or a stated default), file choices come from the
// command line, and the results window prints the result text on standard output.
// Messages, questions and result texts are printed in the terminal's encoding.
// Settings live only for the run, so a batch run never touches the desktop's.

#include <deque>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "cli/terminal_encoding.h"
#include "core/host/host.h"

namespace trv::cli {

class ConsoleHost : public Host {
 public:
  ConsoleHost(std::ostream& out, std::ostream& err, TerminalEncoding encoding)
      : out_(out), err_(err), encoding_(encoding) {}

  std::deque<Answer> answers;  // answers to questions, front first
  Answer defaultAnswer = Answer::No;
  std::deque<std::string> fileNames;  // answers to file choices, front first
  int messageCount = 0;

  std::optional<std::string> openFileName(const FileRequest& request) override;
  std::optional<std::string> saveFileName(const FileRequest& request) override;
  int showResults(const std::string& caption, const std::string& text) override;
  void copyToClipboard(const std::string& text) override;
  bool printText(const std::string& text) override;
  std::optional<std::string> readSetting(const std::string& group, const std::string& key) override;
  void writeSetting(const std::string& group, const std::string& key,
                    const std::string& value) override;
  void showHelp(int topic) override;

 protected:
  void showMessage(const std::string& text, MessageKind kind, const std::string& caption) override;
  Answer askQuestion(const std::string& text, bool withCancel,
                     const std::string& caption) override;

 private:
  std::optional<std::string> nextFile();
  std::ostream& out_;
  std::ostream& err_;
  TerminalEncoding encoding_;
  std::map<std::string, std::string> settings_;
};

}  // namespace trv::cli
