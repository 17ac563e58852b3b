/*
 * Plays the Host part from scripts that a test fills in beforehand. Each call first appends a
 * tagged entry to log, so a test can check the order of everything shown, and then answers from
 * the front of its queue, falling back to the matching default once the queue is empty. Shown
 * message texts also go to messages. File requests are kept in fileRequests. Settings live in one
 * flat map keyed by group and key joined with "/".
 */
#include "tests/support/scripted_host.h"

namespace trv::test {

void ScriptedHost::showMessage(const std::string& text, MessageKind, const std::string&) {
  log.push_back("message: " + text);
  messages.push_back(text);
}

Answer ScriptedHost::askQuestion(const std::string& text, bool, const std::string&) {
  log.push_back("ask: " + text);
  // An empty queue gives defaultAnswer every time, so a test that queues nothing gets No to each
  // question unless it changes the default.
  if (answers.empty()) return defaultAnswer;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

// Open and save share this one fileNames queue, so a test lists names in the order the dialogs are
// asked, whatever their kind; a nullopt entry is used up and returned as a cancel.
std::optional<std::string> ScriptedHost::nextFile(const char* what, const FileRequest& request) {
  log.push_back(std::string(what) + ": " + request.title);
  fileRequests.push_back(request);
  if (fileNames.empty()) return std::nullopt;
  auto name = fileNames.front();
  fileNames.pop_front();
  return name;
}

std::optional<std::string> ScriptedHost::openFileName(const FileRequest& request) {
  return nextFile("open", request);
}

std::optional<std::string> ScriptedHost::saveFileName(const FileRequest& request) {
  return nextFile("save", request);
}

int ScriptedHost::showResults(const std::string& caption, const std::string& text) {
  log.push_back("results: " + caption);
  resultTexts.push_back(text);
  if (resultCodes.empty()) return defaultResultCode;
  const int code = resultCodes.front();
  resultCodes.pop_front();
  return code;
}

void ScriptedHost::copyToClipboard(const std::string& text) {
  log.push_back("clipboard");
  clipboard = text;
}

bool ScriptedHost::printText(const std::string& text) {
  log.push_back("print");
  // A failing print is still logged, but its text is not added to printed, so printed holds only
  // text that was reported as printed.
  if (printSucceeds) printed += text;
  return printSucceeds;
}

std::optional<std::string> ScriptedHost::readSetting(const std::string& group,
                                                     const std::string& key) {
  // Because the key is a plain join, group "a/b" with key "c" and group "a" with key "b/c" read
  // and write the same entry.
  auto it = settings.find(group + "/" + key);
  if (it == settings.end()) return std::nullopt;
  return it->second;
}

void ScriptedHost::writeSetting(const std::string& group, const std::string& key,
                                const std::string& value) {
  settings[group + "/" + key] = value;
}

void ScriptedHost::showHelp(int topic) { log.push_back("help: " + std::to_string(topic)); }

}  // namespace trv::test
