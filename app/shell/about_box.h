#pragma once
// TAboutBox: the program's name, version and copyright, with an OK button.

#include <QDialog>

namespace trv::app {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace trv::app
