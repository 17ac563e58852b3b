#pragma once
// TAboutBox: the program's name, version and copyright, with an OK button.

#include <QDialog>

namespace trv::app {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

 protected:
  // Centred on the main window once it is shown, else on the screen (the
  // about box at start comes before the main window).
  void showEvent(QShowEvent* event) override;
};

}  // namespace trv::app
