#pragma once
// The services a computation needs from its surroundings: messages, questions,
// file choices, the results window, clipboard, printing, settings and help.
// The desktop program, the command-line program and the tests each supply one.

#include <optional>
#include <stdexcept>
#include <string>

namespace trv {

class RunOutputs;

enum class MessageKind { Plain, Information, Warning, Error };

enum class Answer { Yes, No, Cancel };

// The results window's buttons, by the codes callers test for.
enum ResultCode : int {
  ResultClosedByTitleBar = 2,
  ResultRetry = 4,
  ResultPrint = 11,
  ResultClose = 12,
  ResultClipboard = 13,
};

// What an open or save dialog is set up with.
struct FileRequest {
  std::string title;
  std::string filter;        // "Data files (*.dat)|*.dat|All files (*.*)|*.*"
  int filterIndex = 1;       // 1-based, as the filter list counts
  std::string defaultName;
  std::string defaultExtension;  // without the dot
  bool mustExist = true;
  int helpTopic = 0;
  // A save dialog asks before a chosen file is replaced; off for a caller
  // that asks its own question (and may append rather than replace).
  bool confirmOverwrite = true;
};

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box with an OK button. The caption is the program's own
  // when empty.
  void message(const std::string& text, MessageKind kind = MessageKind::Plain,
               const std::string& caption = {}) {
    showMessage(text, kind, caption);
  }

  // A Yes/No question, or Yes/No/Cancel when withCancel is set.
  Answer ask(const std::string& text, bool withCancel = false, const std::string& caption = {}) {
    return askQuestion(text, withCancel, caption);
  }

  // A file to read (open) or write (save); nothing when the user cancels.
  virtual std::optional<std::string> openFileName(const FileRequest& request) = 0;
  virtual std::optional<std::string> saveFileName(const FileRequest& request) = 0;

  // Shows text in the modal results window and returns the ResultCode chosen.
  virtual int showResults(const std::string& caption, const std::string& text) = 0;

  virtual void copyToClipboard(const std::string& text) = 0;

  // Shows a print dialog and prints the lines as given (10-point fixed-pitch).
  // Returns false when the user cancelled or the printer failed.
  virtual bool printText(const std::string& text) = 0;

  // The persisted settings store: a value within a group ("Trivanta", "Map").
  virtual std::optional<std::string> readSetting(const std::string& group,
                                                 const std::string& key) = 0;
  virtual void writeSetting(const std::string& group, const std::string& key,
                            const std::string& value) = 0;

  virtual void showHelp(int topic) = 0;

  // The run-output set of the run in progress (core/io/run_outputs.h), which
  // every file a computation writes goes through. Writing with no run open is
  // a fault of the program.
  RunOutputs& outputs() {
    if (!outputs_) throw std::logic_error("a file was written outside a run");
    return *outputs_;
  }

 protected:
  // What message and ask do. The defaults live in the public wrappers only, so
  // an implementation can never declare different ones.
  virtual void showMessage(const std::string& text, MessageKind kind,
                           const std::string& caption) = 0;
  virtual Answer askQuestion(const std::string& text, bool withCancel,
                             const std::string& caption) = 0;

 private:
  friend class RunOutputs;  // opens and closes itself on the host
  RunOutputs* outputs_ = nullptr;
};

}  // namespace trv
