#pragma once
// TMsgForm, the results window: a dialog computation's result text in a
// fixed-pitch font under a row of four buttons. It only reports the button
// pressed (a trv::ResultCode); the caller carries out the choice.

#include <QDialog>
#include <string>

#include "core/host/host.h"

class QLabel;
class QPushButton;

namespace trv::app {

class MsgForm : public QDialog {
  Q_OBJECT

 public:
  explicit MsgForm(Host* host, QWidget* parent = nullptr);

  // ShowResults: shows the text modally under the caption; returns the code.
  int showResults(const std::string& caption, const std::string& text);

  QPushButton* retryButton() const { return retry_; }
  QPushButton* clipButton() const { return clip_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* closeButton() const { return close_; }
  QLabel* displayText() const { return display_; }

 public slots:
  // The title bar's close and Escape leave like Close, under their own code.
  void reject() override;

 private:
  Host* host_;
  QPushButton* retry_;
  QPushButton* clip_;
  QPushButton* print_;
  QPushButton* close_;
  QLabel* display_;
};

}  // namespace trv::app
