// Print jobs name themselves: a document, a report or a picture printed to a
// PDF file goes beside its own file under its own name, with its own title,
// never into the PDF of the job before; a PDF that another job wrote is
// replaced only after asking; and the user is told where it went. The print
// set-up's button does not claim to print.

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/document/child_form.h"
#include "app/host/print_jobs.h"
#include "app/host/session_printer.h"
#include "app/viewer/view_form.h"
#include "tests/app/support/shown_main_window.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// The document title a PDF carries, as Qt writes it: a string of UTF-16
// with its byte-order mark, brackets and backslashes escaped.
QString PdfTitle(const std::string& pdf) {
  const size_t at = pdf.find("/Title (");
  if (at == std::string::npos) return {};
  std::string bytes;
  for (size_t i = at + 8; i < pdf.size() && pdf[i] != ')'; ++i) {
    if (pdf[i] == '\\') ++i;
    bytes += pdf[i];
  }
  if (bytes.size() < 2 || bytes.compare(0, 2, "\xfe\xff") != 0) return QString::fromLatin1(bytes);
  QString title;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    title += QChar((static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]));
  return title;
}

// The session's printer set on a PDF file, as a print dialog would leave it.
void PrintToPdf(const std::string& file) {
  SessionPrinter().setOutputFormat(QPrinter::PdfFormat);
  SessionPrinter().setOutputFileName(QString::fromStdString(file));
}

// Confirms the next print dialog once it is up.
void ConfirmPrintDialog() {
  QTimer::singleShot(0, [] {
    QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
    qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())->accept();
  });
}

}  // namespace

class PrintJobsTest : public QObject {
  Q_OBJECT

 private slots:
  void pdfIsNamedAfterWhatItPrints_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("data file") << "/survey/area.dat" << "/survey/area.pdf";
    QTest::newRow("report") << "/survey/TRAV.OUT" << "/survey/TRAV.pdf";
    QTest::newRow("two dots") << "/survey/lot.7.dat" << "/survey/lot.7.pdf";
  }
  void pdfIsNamedAfterWhatItPrints() {
    QFETCH(QString, file);
    QFETCH(QString, pdf);
    QCOMPARE(DefaultPdfFile({"title", file}), pdf);
  }

  // Printed one after the other on the same printer, each document gets a
  // PDF of its own, beside it, with its own title, and the user hears where.
  void eachDocumentPrintsToItsOwnPdf() {
    test::TempDir work;
    PrintToPdf(work.file("doc-print.pdf"));  // where the last job went
    test::ShownMainWindow f;
    for (const std::string name : {"traverse", "area"}) {
      ChildForm* doc = f.frame->openDocumentFile(work.write(name + ".dat", "1 2 3\r\n"));
      doc->runCommand("Print1Click");
      const std::string pdf = work.file(name + ".pdf");
      QCOMPARE(f.host.messages.back(), "Printed to " + pdf + ".");
      QCOMPARE(PdfTitle(test::ReadBytes(pdf)), QString::fromStdString(work.file(name + ".dat")));
    }
    QVERIFY(!QFile::exists(QString::fromStdString(work.file("doc-print.pdf"))));
    QCOMPARE(f.host.messages.size(), size_t(2));  // no question asked
  }

  // A PDF of that name that this document did not write stays unless the
  // user says to replace it; one it wrote itself is replaced unasked.
  void aPdfThatAnotherJobWroteIsReplacedOnlyWhenAllowed() {
    test::TempDir work;
    const std::string pdf = work.write("lot.pdf", "someone else's");
    PrintToPdf(pdf);
    test::ShownMainWindow f;
    ChildForm* doc = f.frame->openDocumentFile(work.write("lot.dat", "1 2 3\r\n"));
    const std::string question = "ask: The PDF file " + pdf + " already exists.\rReplace it?";
    f.host.answers = {Answer::No};
    doc->runCommand("Print1Click");
    QCOMPARE(f.host.log.back(), question);
    QCOMPARE(test::ReadBytes(pdf), std::string("someone else's"));

    f.host.answers = {Answer::Yes};
    doc->runCommand("Print1Click");
    QCOMPARE(f.host.log.end()[-2], question);
    QCOMPARE(f.host.log.back(), "message: Printed to " + pdf + ".");
    QCOMPARE(test::ReadBytes(pdf).substr(0, 4), std::string("%PDF"));

    const size_t asked = f.host.log.size();
    doc->runCommand("Print1Click");  // its own PDF now
    QCOMPARE(f.host.log.size(), asked + 1);
    QCOMPARE(f.host.log.back(), "message: Printed to " + pdf + ".");
  }

  // The report viewer offers the report's PDF in its print dialog and gives
  // the job the report's name, not the title of the job before.
  void reportPrintsUnderItsOwnName() {
    test::TempDir work;
    PrintToPdf(work.file("doc-print.pdf"));
    SessionPrinter().setDocName("area.dat");
    test::ScriptedHost host;
    ViewForm viewer(host);
    viewer.execute(work.write("TRAV.OUT", "  Station  Angle\r\n"));
    ConfirmPrintDialog();
    viewer.printButton()->click();
    const std::string pdf = work.file("TRAV.pdf");
    QCOMPARE(host.messages, std::vector<std::string>{"Printed to " + pdf + "."});
    QCOMPARE(PdfTitle(test::ReadBytes(pdf)), QString("TRAV.OUT"));
  }

  // Print setup chooses where and on what the next jobs print; its button
  // says so rather than "Print".
  void printSetupConfirmsWithOk() {
    test::TempDir work;
    test::ShownMainWindow f;
    ChildForm* doc = f.frame->openDocumentFile(work.write("lot.dat", "1\r\n"));
    QString button;
    QTimer::singleShot(0, [&button] {
      QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      QCOMPARE(dialog->windowTitle(), QString("Print setup"));
      button = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
      dialog->reject();
    });
    doc->runCommand("PrintSetup1Click");
    QCOMPARE(button, QString("OK"));
  }
};

QTEST_MAIN(PrintJobsTest)
#include "print_jobs_test.moc"
