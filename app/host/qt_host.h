#pragma once
// The desktop program's host: message boxes, file dialogs, the results window,
// the clipboard, the printer, the settings store and the help viewer.
//
// Settings live in QSettings under organisation "Halvern Associates" and
// application "Trivanta"; a group ("Trivanta", "Map") is a QSettings group.
// File dialogs are set up by file_dialogs.h.

#include <QPointer>
#include <QStringList>
#include <memory>

#include "app/host/file_dialogs.h"
#include "core/host/host.h"

class QWidget;

namespace trv::app {

class HelpViewer;
class MsgForm;

class QtHost : public Host {
 public:
  explicit QtHost(QWidget* parent = nullptr);
  ~QtHost() override;

  // The window that dialogs are centred on (the main window).
  void setParentWidget(QWidget* parent) { parent_ = parent; }
  QWidget* parentWidget() const { return parent_; }

  std::optional<std::string> openFileName(const FileRequest& request) override;
  std::optional<std::string> saveFileName(const FileRequest& request) override;
  int showResults(const std::string& caption, const std::string& text) override;
  void copyToClipboard(const std::string& text) override;
  bool printText(const std::string& text) override;
  std::optional<std::string> readSetting(const std::string& group, const std::string& key) override;
  void writeSetting(const std::string& group, const std::string& key,
                    const std::string& value) override;
  void showHelp(int topic) override;

  // Opens the contents page (the Help menu's "&Help").
  void showHelpContents();
  HelpViewer* helpViewer() const;
  MsgForm* resultsWindow();

 protected:
  void showMessage(const std::string& text, MessageKind kind, const std::string& caption) override;
  Answer askQuestion(const std::string& text, bool withCancel,
                     const std::string& caption) override;

 private:
  std::optional<std::string> chooseFile(const FileRequest& request, bool forSaving);

  QPointer<QWidget> parent_;
  QPointer<HelpViewer> help_;
  QPointer<MsgForm> results_;
};

}  // namespace trv::app
