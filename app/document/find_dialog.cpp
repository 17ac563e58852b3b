/*
 * Builds a small modeless dialog whose buttons only emit findNext, replaceOne and replaceAll. The
 * window that owns it reads the texts and the match-case box through the getters and does the
 * search itself. With withReplace false, the replace field and its two buttons are never made, so
 * replace_ stays null.
 */
#include "app/document/find_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trv::app {

FindDialog::FindDialog(bool withReplace, QWidget* parent) : QDialog(parent) {
  setWindowTitle(withReplace ? QStringLiteral("Replace") : QStringLiteral("Find"));
  // Modeless, so the document can still be edited and scrolled between searches.
  setModal(false);
  find_ = new QLineEdit;
  find_->setObjectName(QStringLiteral("FindText"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Fi&nd what:"), find_);
  if (withReplace) {
    replace_ = new QLineEdit;
    replace_->setObjectName(QStringLiteral("ReplaceText"));
    form->addRow(QStringLiteral("Re&place with:"), replace_);
  }
  matchCase_ = new QCheckBox(QStringLiteral("Match &case"));
  form->addRow(matchCase_);

  auto* buttons = new QVBoxLayout;
  auto* next = new QPushButton(QStringLiteral("&Find Next"));
  // The default button, so Enter in either field acts as Find Next.
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
  buttons->addWidget(next);
  if (withReplace) {
    auto* one = new QPushButton(QStringLiteral("&Replace"));
    auto* all = new QPushButton(QStringLiteral("Replace &All"));
    connect(one, &QPushButton::clicked, this, &FindDialog::replaceOne);
    connect(all, &QPushButton::clicked, this, &FindDialog::replaceAll);
    buttons->addWidget(one);
    buttons->addWidget(all);
  }
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  // The stretch keeps the button column packed at the top beside the form.
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

QString FindDialog::findText() const { return find_->text(); }
void FindDialog::setFindText(const QString& text) { find_->setText(text); }
// Null in a find-only dialog, which then reports an empty replacement.
QString FindDialog::replaceText() const { return replace_ ? replace_->text() : QString(); }
bool FindDialog::matchCase() const { return matchCase_->isChecked(); }

}  // namespace trv::app
