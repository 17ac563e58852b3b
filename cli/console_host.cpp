#include "cli/console_host.h"

#include <ostream>

namespace trv::cli {

void ConsoleHost::showMessage(const std::string& text, MessageKind, const std::string&) {
  ++messageCount;
  err_ << ForTerminal(text, encoding_) << '\n';
}

Answer ConsoleHost::askQuestion(const std::string& text, bool, const std::string&) {
  Answer a = defaultAnswer;
  if (!answers.empty()) {
    a = answers.front();
    answers.pop_front();
  }
  err_ << ForTerminal(text, encoding_) << ' '
       << (a == Answer::Yes ? "Yes" : a == Answer::No ? "No" : "Cancel") << '\n';
  return a;
}

std::optional<std::string> ConsoleHost::nextFile() {
  if (fileNames.empty()) return std::nullopt;
  std::string name = fileNames.front();
  fileNames.pop_front();
  return name;
}

std::optional<std::string> ConsoleHost::openFileName(const FileRequest&) { return nextFile(); }
std::optional<std::string> ConsoleHost::saveFileName(const FileRequest&) { return nextFile(); }

int ConsoleHost::showResults(const std::string&, const std::string& text) {
  out_ << ForTerminal(text, encoding_) << '\n';
  return ResultClose;
}

void ConsoleHost::copyToClipboard(const std::string&) {}

bool ConsoleHost::printText(const std::string&) { return false; }

std::optional<std::string> ConsoleHost::readSetting(const std::string& group,
                                                    const std::string& key) {
  auto it = settings_.find(group + "/" + key);
  if (it == settings_.end()) return std::nullopt;
  return it->second;
}

void ConsoleHost::writeSetting(const std::string& group, const std::string& key,
                               const std::string& value) {
  settings_[group + "/" + key] = value;
}

void ConsoleHost::showHelp(int) {}

}  // namespace trv::cli
