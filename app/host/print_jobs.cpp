/*
 * Keeps a session-wide record, created on first use, that ties each print source to its PDF.
 * PreparePrintJob reads the record, the dialog functions and NotePrinted write it, and
 * ConfirmPdfReplacement consults it. A job therefore goes through prepare, then a dialog or a
 * confirmation, then printing, then the note.
 */
#include "app/host/print_jobs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <map>

#include "app/host/text_codec.h"
#include "app/host/text_printer.h"

namespace trv::app {

namespace {

// Which PDF each source last printed to or chose, and which source wrote each
// PDF, for the whole session. Sources and PDFs by absolute file name.
struct PdfRecord {
  std::map<QString, QString> pdfOf;
  std::map<QString, QString> writerOf;
};

PdfRecord& Record() {
  static PdfRecord record;
  return record;
}

QString SourceKey(const PrintSource& source) {
  // A source without a file is keyed by its title, so untitled sources with the same title share
  // one PDF.
  return source.file.isEmpty() ? source.title : QFileInfo(source.file).absoluteFilePath();
}

QString SafeFileName(QString name) {
  for (QChar& c : name) {
    if (!c.isLetterOrNumber() && c != QChar(' ') && c != QChar('-') && c != QChar('_') &&
        c != QChar('.'))
      c = QChar('_');
  }
  // Example: "Run 3: totals" becomes "Run 3_ totals"; a name that is left blank becomes "print".
  return name.trimmed().isEmpty() ? QStringLiteral("print") : name.trimmed();
}

bool PrintsToPdf(const QPrinter& printer) {
  // The PDF format alone is not enough; an empty output name gives no file to record.
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QString Absolute(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

void RememberChoice(const QPrinter& printer, const PrintSource& source) {
  if (PrintsToPdf(printer)) Record().pdfOf[SourceKey(source)] = Absolute(printer.outputFileName());
}

}  // namespace

QString DefaultPdfFile(const PrintSource& source) {
  if (source.file.isEmpty()) return QDir::current().absoluteFilePath(SafeFileName(source.title) + ".pdf");
  const QFileInfo info(source.file);
  // completeBaseName drops only the last extension: "a.b.out" gives "a.b.pdf".
  return info.absoluteDir().absoluteFilePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

void PreparePrintJob(QPrinter& printer, const PrintSource& source) {
  printer.setDocName(source.title);
  // A real printer that PrinterChosen accepts is left as it is; otherwise the job is switched to
  // PDF, using the file last chosen for this source or else its default.
  if (printer.outputFormat() != QPrinter::PdfFormat && PrinterChosen(printer)) return;
  const auto chosen = Record().pdfOf.find(SourceKey(source));
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(chosen != Record().pdfOf.end() ? chosen->second : DefaultPdfFile(source));
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent, const PrintSource& source) {
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Only a confirmed dialog records the choice, and only when the choice is a PDF file.
  RememberChoice(printer, source);
  return true;
}

bool RunPrintSetupDialog(QPrinter& printer, QWidget* parent, const PrintSource& source) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print setup"));
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  RememberChoice(printer, source);
  return true;
}

bool ConfirmPdfReplacement(Host& host, const QPrinter& printer, const PrintSource& source) {
  if (!PrintsToPdf(printer)) return true;
  const QString pdf = Absolute(printer.outputFileName());
  if (!QFileInfo::exists(pdf)) return true;
  const auto writer = Record().writerOf.find(pdf);
  // A PDF that this source wrote earlier in the session is replaced without asking.
  if (writer != Record().writerOf.end() && writer->second == SourceKey(source)) return true;
  return host.ask("The PDF file " + ToCp1252(pdf) + " already exists.\rReplace it?", false) ==
         Answer::Yes;
}

QString NotePrinted(const QPrinter& printer, const PrintSource& source) {
  if (!PrintsToPdf(printer)) return {};
  const QString pdf = Absolute(printer.outputFileName());
  Record().writerOf[pdf] = SourceKey(source);
  // Both maps are updated, so the next job of this source defaults to the same file.
  Record().pdfOf[SourceKey(source)] = pdf;
  return pdf;
}

void SayWherePrinted(Host& host, const QPrinter& printer, const PrintSource& source) {
  const QString pdf = NotePrinted(printer, source);
  if (!pdf.isEmpty()) host.message("Printed to " + ToCp1252(pdf) + ".", MessageKind::Information);
}

}  // namespace trv::app
