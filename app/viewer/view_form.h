#pragma once
// TViewForm, the report viewer: a report file shown read-only in an 8-point
// fixed-pitch font on cream, with Print and Close. It does not block the
// command that opened it, and it hides itself when another window of the
// program becomes active (its own print dialog and messages excepted).

#include <QWidget>
#include <string>

#include "core/host/host.h"

class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace trv::app {

class ViewForm : public QWidget {
  Q_OBJECT

 public:
  explicit ViewForm(Host& host, QWidget* parent = nullptr);

  // Shows the file when it exists; an empty or missing name does nothing.
  void execute(const std::string& fileName);
  // Loads the file and sets the caption to its name in lower case. False (and
  // a message) for a file that is not readable text.
  bool showFile(const std::string& fileName);
  // The lines as printed: each after a 10-space indent, each ended by a line end.
  QString printText() const;

  const std::string& fileName() const { return fileName_; }
  QPlainTextEdit* viewMemo() const { return memo_; }
  QPushButton* printButton() const { return printBtn_; }
  QPushButton* closeButton() const { return closeBtn_; }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void printReport();
  void closeUnlessOwnDialog();
  void placeButtons();

  Host& host_;
  std::string fileName_;
  QPlainTextEdit* memo_;
  QFrame* panel_;
  QPushButton* printBtn_;
  QPushButton* closeBtn_;
};

}  // namespace trv::app
