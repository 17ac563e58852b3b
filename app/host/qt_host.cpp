/*
 * Implements the host's messages, questions, file choice, results, clipboard, printing, settings
 * and help with Qt widgets. Each dialog it raises is parented through DialogParent, so it sits
 * over whichever modal dialog is on top. The help viewer and the results window are made on first
 * use and kept for the host's life.
 */
#include "app/host/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>

#include "app/help/help_viewer.h"
#include "app/host/file_dialogs.h"
#include "app/host/fonts.h"
#include "app/host/text_codec.h"
#include "app/host/print_jobs.h"
#include "app/host/session_printer.h"
#include "app/host/text_printer.h"
#include "app/host/dialog_rules.h"
#include "app/results/msg_form.h"

namespace trv::app {

namespace {

QString Title(const std::string& caption) {
  // An empty caption falls back to the program's name.
  return caption.empty() ? QStringLiteral("Trivanta") : FromCp1252(caption);
}

}  // namespace

QtHost::QtHost(QWidget* parent) : parent_(parent) {}

QtHost::~QtHost() {
  // Windows made without a parent are this host's to delete.
  if (help_ && !help_->parent()) delete help_;
  if (results_ && !results_->parent()) delete results_;
}

void QtHost::showMessage(const std::string& text, MessageKind kind, const std::string& caption) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if (kind == MessageKind::Information) icon = QMessageBox::Information;
  if (kind == MessageKind::Warning) icon = QMessageBox::Warning;
  if (kind == MessageKind::Error) icon = QMessageBox::Critical;
  QMessageBox box(icon, Title(caption), MessageText(text), QMessageBox::Ok, DialogParent(parent_));
  box.exec();
}

Answer QtHost::askQuestion(const std::string& text, bool withCancel, const std::string& caption) {
  auto buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Question, Title(caption), MessageText(text), buttons,
                  DialogParent(parent_));
  // Escape answers Cancel when there is a Cancel button, otherwise No.
  box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result, such as closing the box, is treated like Escape.
    default: return withCancel ? Answer::Cancel : Answer::No;
  }
}

std::optional<std::string> QtHost::chooseFile(const FileRequest& request, bool forSaving) {
  QFileDialog dialog(DialogParent(parent_));
  SetUpFileDialog(dialog, request, forSaving, [this](int topic) { showHelp(topic); });
  // A cancelled dialog or an empty selection gives no name; otherwise the first selected file is
  // returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PathToStd(dialog.selectedFiles().first());
}

std::optional<std::string> QtHost::openFileName(const FileRequest& request) {
  return chooseFile(request, false);
}

std::optional<std::string> QtHost::saveFileName(const FileRequest& request) {
  return chooseFile(request, true);
}

MsgForm* QtHost::resultsWindow() {
  if (!results_) results_ = new MsgForm(this, parent_);
  return results_;
}

int QtHost::showResults(const std::string& caption, const std::string& text) {
  // The results belong to the dialog that computed them when it is still open.
  MsgForm* form = resultsWindow();
  QWidget* owner = DialogParent(parent_);
  // Passing the current flags keeps the form a separate window; setParent alone would reset them
  // and embed the form in the dialog.
  if (owner != form && owner != form->parentWidget()) form->setParent(owner, form->windowFlags());
  return form->showResults(caption, text);
}

void QtHost::copyToClipboard(const std::string& text) {
  QApplication::clipboard()->setText(FromCp1252(text));
}

bool QtHost::printText(const std::string& text) {
  QPrinter& printer = SessionPrinter();
  // The job is named after the computation whose results it prints.
  QWidget* from = DialogParent(parent_);
  // No file is given, so the PDF defaults to the title in the current folder.
  const PrintSource source{from ? from->windowTitle() : QStringLiteral("Trivanta"), {}};
  PreparePrintJob(printer, source);
  if (!RunPrintDialog(printer, from, source)) return false;
  const PrintOutcome outcome = PrintTextStream(printer, FixedFont(10), FromCp1252(text));
  // A failed job is reported through message and counts as not printed.
  if (outcome != PrintOutcome::Printed) {
    message(PrintProblem(outcome, printer), MessageKind::Error, {});
    return false;
  }
  SayWherePrinted(*this, printer, source);
  return true;
}

std::optional<std::string> QtHost::readSetting(const std::string& group, const std::string& key) {
  // Keys are group/key paths in the program's settings store.
  QSettings settings(QStringLiteral("Halvern Associates"), QStringLiteral("Trivanta"));
  const QString path = QString::fromStdString(group + "/" + key);
  if (!settings.contains(path)) return std::nullopt;
  const QVariant value = settings.value(path);
  // A hand-edited value with a bare comma reads back as a list.
  if (value.typeId() == QMetaType::QStringList) {
    // The list is joined again with commas, so the caller gets back the text as written.
    return ToCp1252(value.toStringList().join(QChar(',')));
  }
  return ToCp1252(value.toString());
}

void QtHost::writeSetting(const std::string& group, const std::string& key,
                          const std::string& value) {
  QSettings settings(QStringLiteral("Halvern Associates"), QStringLiteral("Trivanta"));
  settings.setValue(QString::fromStdString(group + "/" + key), FromCp1252(value));
  settings.sync();
}

void QtHost::showHelp(int topic) {
  // A window of its own, never a child of a dialog or the main window, so that
  // no modal dialog blocks it.
  if (!help_) help_ = new HelpViewer;
  help_->showTopic(topic);
}

void QtHost::showHelpContents() { showHelp(1); }

// Null until help has first been shown.
HelpViewer* QtHost::helpViewer() const { return help_.data(); }

}  // namespace trv::app
