#pragma once
// The modeless find and replace dialogs of a document window: a text to find,
// for replacing a text to put in, match case, and Find Next / Replace /
// Replace All. The search itself is the document window's.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace trv::app {

class FindDialog : public QDialog {
  Q_OBJECT

 public:
  FindDialog(bool withReplace, QWidget* parent);

  QString findText() const;
  void setFindText(const QString& text);
  QString replaceText() const;
  bool matchCase() const;

  QLineEdit* findEdit() const { return find_; }
  QLineEdit* replaceEdit() const { return replace_; }
  QCheckBox* matchCaseBox() const { return matchCase_; }

 signals:
  void findNext();
  void replaceOne();
  void replaceAll();

 private:
  QLineEdit* find_;
  QLineEdit* replace_ = nullptr;
  QCheckBox* matchCase_;
};

}  // namespace trv::app
