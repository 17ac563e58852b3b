#pragma once
// A host for tests: records every message, question and window in order, and
// answers questions, file choices and the results window from a script. A
// computation called on its own finds a run open that puts each output in
// place as its writer closes it; a test of a whole run opens its own
// (RunOutputs), as the front ends do.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_outputs.h"

namespace trv::test {

class ScriptedHost : public Host {
 public:
  // Everything the computation showed, in order: "message: ...",
  // "ask: ...", "open: <title>", "save: <title>", "results: <caption>",
  // "clipboard: ...", "print: ...", "help: N".
  std::vector<std::string> log;
  std::vector<std::string> messages;  // message texts only, in order

  // Answers, taken front first; when a queue runs dry the default is used.
  std::deque<Answer> answers;
  Answer defaultAnswer = Answer::No;
  std::deque<std::optional<std::string>> fileNames;  // nullopt = cancel
  std::deque<int> resultCodes;
  int defaultResultCode = ResultClose;
  bool printSucceeds = true;

  std::map<std::string, std::string> settings;  // "group/key" -> value
  std::string clipboard;
  std::string printed;
  std::vector<FileRequest> fileRequests;
  std::vector<std::string> resultTexts;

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
  std::optional<std::string> nextFile(const char* what, const FileRequest& request);
  RunOutputs eachFile_{*this, RunOutputs::Commit::EachFile};
};

}  // namespace trv::test
