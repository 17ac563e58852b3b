// Document windows inside the main window: opening, the save question,
// saving, find and replace through their dialogs, and the edit commands.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QTextBlock>
#include <QTextEdit>

#include "app/document/child_form.h"
#include "app/document/find_dialog.h"
#include "app/shell/frame_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

struct Fixture {
  test::TempDir dir;
  test::ScriptedHost host;
  AppState state;
  FrameForm frame{host, state, {QString::fromStdString(dir.path()), false, {}}};

  Fixture() { frame.show(); }

  ChildForm* open(const std::string& name, const std::string& bytes) {
    host.fileNames = {dir.write(name, bytes)};
    frame.openDocument();
    return frame.activeChild();
  }
};

void Type(ChildForm* doc, const QString& text) { doc->memo()->insertPlainText(text); }

}  // namespace

class ChildFormTest : public QObject {
  Q_OBJECT

 private slots:
  void openShowsTheFileUnderItsFullPath() {
    Fixture f;
    ChildForm* doc = f.open("TRAV.DAT", "A 1\r\nB 2\r\n");
    QVERIFY(doc);
    QCOMPARE(doc->memo()->toPlainText(), QString("A 1\nB 2"));
    QCOMPARE(doc->caption(), QString::fromStdString(f.dir.file("TRAV.DAT")));
    QCOMPARE(f.state.currentFileName, f.dir.file("TRAV.DAT"));
    QVERIFY(!doc->isModified());
    QCOMPARE(doc->memo()->textCursor().position(), 0);
  }

  void unusableFileOpensNoWindow() {
    Fixture f;
    f.host.fileNames = {f.dir.file("missing.dat"), f.dir.write("pic.dat", std::string("\x89PNG\0\0", 6))};
    f.frame.openDocument();
    f.frame.openDocument();
    QVERIFY(f.frame.children().empty());
    QCOMPARE(f.host.messages, (std::vector<std::string>{
        "File " + f.dir.file("missing.dat") + " was not found.",
        "File " + f.dir.file("pic.dat") + " is not a text file."}));
    QCOMPARE(f.state.currentFileName, std::string());
  }

  void saveQuestionAnswers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("cancel keeps the window and the changes") << int(Answer::Cancel) << true << QByteArray("A 1\r\n");
    QTest::newRow("no discards the changes") << int(Answer::No) << false << QByteArray("A 1\r\n");
    QTest::newRow("yes saves, then closes") << int(Answer::Yes) << false << QByteArray("X A 1\r\n");
  }
  void saveQuestionAnswers() {
    QFETCH(int, answer);
    QFETCH(bool, open);
    QFETCH(QByteArray, onDisk);
    Fixture f;
    ChildForm* doc = f.open("TRAV.DAT", "A 1\r\n");
    Type(doc, "X ");
    f.host.answers = {static_cast<Answer>(answer)};
    doc->closeByCommand();
    QApplication::processEvents();
    QCOMPARE(f.host.log.back(), std::string("ask: Save changes to TRAV.DAT? "));
    QCOMPARE(f.frame.children().size(), size_t(open ? 1 : 0));
    if (open) QVERIFY(doc->isModified());
    QCOMPARE(QByteArray::fromStdString(test::ReadBytes(f.dir.file("TRAV.DAT"))), onDisk);
  }

  void closeBoxAsksTooButUnchangedDocumentsCloseQuietly() {
    Fixture f;
    ChildForm* doc = f.open("a.dat", "1\r\n");
    Type(doc, "2");
    f.host.answers = {Answer::Cancel};
    QVERIFY(!f.frame.mdiArea()->currentSubWindow()->close());
    QCOMPARE(f.host.log.size(), size_t(2));  // the open dialog, the question
    doc->memo()->document()->setModified(false);
    QVERIFY(f.frame.mdiArea()->currentSubWindow()->close());
    QCOMPARE(f.host.log.size(), size_t(2));
  }

  void newDocumentIsSavedInTheStartingFolder() {
    Fixture f;
    f.frame.runCommand("New1Click");
    ChildForm* doc = f.frame.activeChild();
    Type(doc, "1 2");
    QVERIFY(doc->save());
    const std::string expected = QDir(f.frame.workingFolder()).filePath("DOC1.dat").toStdString();
    QCOMPARE(test::ReadBytes(expected), std::string("1 2\r\n"));
    std::remove(expected.c_str());
  }

  // A new document's made-up name may name a file left by an earlier run:
  // its first save asks before replacing that file.
  void firstSaveOfANewDocumentAsksBeforeReplacing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("doc1");
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("yes replaces it, keeping a backup") << int(Answer::Yes) << QByteArray("new\r\n") << QByteArray();
    QTest::newRow("no saves under another name") << int(Answer::No) << QByteArray("old\r\n") << QByteArray("new\r\n");
    QTest::newRow("cancel saves nothing") << int(Answer::Cancel) << QByteArray("old\r\n") << QByteArray();
  }
  void firstSaveOfANewDocumentAsksBeforeReplacing() {
    QFETCH(int, answer);
    QFETCH(QByteArray, doc1);
    QFETCH(QByteArray, other);
    test::TempDir start;
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(start.path()));
    {
      Fixture f;
      const std::string doc1Path = start.write("DOC1.dat", "old\r\n");
      f.frame.runCommand("New1Click");
      ChildForm* doc = f.frame.activeChild();
      Type(doc, "new");
      f.host.answers = {static_cast<Answer>(answer)};
      f.host.fileNames = {start.file("other.dat")};
      QCOMPARE(doc->save(), answer != int(Answer::Cancel));
      QCOMPARE(f.host.log.front(), "ask: File " + doc1Path + " already exists.\rReplace it? (No saves under another name.)");
      QCOMPARE(QByteArray::fromStdString(test::ReadBytes(doc1Path)), doc1);
      QCOMPARE(QByteArray::fromStdString(test::ReadBytes(start.file("other.dat"))), other);
      if (answer == int(Answer::Yes)) {
        QCOMPARE(test::ReadBytes(start.file("DOC1.BAK")), std::string("old\r\n"));
        Type(doc, "er");  // once it is the document's own file, saves go on quietly
        QVERIFY(doc->save());
        QCOMPARE(f.host.log.size(), size_t(1));
      }
    }
    QDir::setCurrent(before);
  }

  void saveAsRenamesTheDocument() {
    Fixture f;
    ChildForm* doc = f.open("TRAV.DAT", "A\r\n");
    Type(doc, "B");
    f.host.fileNames = {f.dir.file("copy.dat")};
    QVERIFY(doc->saveAs());
    const FileRequest& asked = f.host.fileRequests.back();
    QCOMPARE(asked.title, std::string("Save File"));
    QCOMPARE(asked.filterIndex, 2);
    QCOMPARE(asked.defaultExtension, std::string(".DAT"));
    QCOMPARE(doc->caption(), QString("copy.dat"));
    QCOMPARE(f.state.currentFileName, f.dir.file("copy.dat"));
    QCOMPARE(test::ReadBytes(f.dir.file("copy.dat")), std::string("BA\r\n"));
    QCOMPARE(test::ReadBytes(f.dir.file("TRAV.DAT")), std::string("A\r\n"));
  }

  void failedSaveSaysSoAndKeepsTheChanges() {
    Fixture f;
    ChildForm* doc = f.open("TRAV.DAT", "A\r\n");
    Type(doc, "B");
    doc->parseFile(f.dir.file("gone/TRAV.DAT"));
    QVERIFY(!doc->save());
    QVERIFY(doc->isModified());
    QCOMPARE(f.host.messages.back(), "Unable to save " + f.dir.file("gone/TRAV.DAT") +
                                         ". The file on disk is unchanged.");
  }

  // Print goes to the shared printer without a dialog: here PDF, as chosen
  // in Print setup on a machine with no printer installed; the document's
  // own PDF, beside it, and the user is told where.
  void printsToAPdfFileThroughTheSharedPrinter() {
    Fixture f;
    ChildForm* doc = f.open("TRAV.DAT", "A 1\r\nB 2\r\n");
    QPrinter& printer = f.frame.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(f.dir.file("print.pdf")));
    doc->runCommand("Print1Click");
    QCOMPARE(f.host.messages, std::vector<std::string>{"Printed to " + f.dir.file("TRAV.pdf") + "."});
    QCOMPARE(test::ReadBytes(f.dir.file("TRAV.pdf")).substr(0, 5), std::string("%PDF-"));
  }

  // With nowhere to print chosen, Print shows the setup first; cancelled,
  // nothing is printed and nothing is said.
  void printWithNothingChosenAsksWhereFirst() {
    Fixture f;
    ChildForm* doc = f.open("TRAV.DAT", "A 1\r\n");
    f.frame.printer().setOutputFormat(QPrinter::PdfFormat);
    f.frame.printer().setOutputFileName(QString());
    QString title;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = nullptr;
      QTRY_VERIFY(dialog = QApplication::activeModalWidget());
      title = dialog->windowTitle();
      dialog->close();
    });
    doc->runCommand("Print1Click");
    QCOMPARE(title, QString("Print setup"));
    QVERIFY(f.host.messages.empty());
  }

  void findSelectsEachMatchThenSaysItWasNotFound() {
    Fixture f;
    ChildForm* doc = f.open("f.dat", "12345\r\nxab ab\r\n");
    doc->findText();
    FindDialog* dialog = doc->findDialog();
    QVERIFY(dialog && dialog->isVisible());
    dialog->setFindText("ab");
    QList<int> starts;
    for (int i = 0; i < 2; ++i) {
      doc->findNext();
      starts << doc->memo()->textCursor().selectionStart();
      QCOMPARE(doc->memo()->textCursor().selectedText(), QString("ab"));
    }
    QCOMPARE(starts, (QList<int>{7, 10}));  // the second line starts at 6
    doc->findNext();
    QCOMPARE(f.host.messages, (std::vector<std::string>{"String \"ab\" was not found."}));
    doc->findNext();  // over again from the top
    QCOMPARE(doc->memo()->textCursor().selectionStart(), 7);
  }

  void emptyDocumentHasNothingToSearch() {
    Fixture f;
    f.frame.runCommand("New1Click");
    ChildForm* doc = f.frame.activeChild();
    doc->findText();
    doc->replace();
    QCOMPARE(f.host.messages, (std::vector<std::string>{"No text to search", "No text to search/replace."}));
    QVERIFY(!doc->findDialog());
  }

  void replaceAllThroughTheDialog() {
    Fixture f;
    ChildForm* doc = f.open("r.dat", "1 1\r\n2\r\n");
    doc->replace();
    doc->findDialog()->setFindText("1");
    doc->findDialog()->replaceEdit()->setText("11");
    doc->replaceAll();
    QCOMPARE(doc->memo()->toPlainText(), QString("11 11\n2"));
    QVERIFY(doc->isModified());
    doc->memo()->undo();
    QCOMPARE(doc->memo()->toPlainText(), QString("1 1\n2"));
  }

  void editMenuFollowsTheSelectionAndClipboard() {
    Fixture f;
    ChildForm* doc = f.open("e.dat", "abc\r\n");
    QApplication::clipboard()->clear();
    emit doc->editMenu()->aboutToShow();
    QVERIFY(!doc->action("Cut1Click")->isEnabled());
    QVERIFY(!doc->action("Copy1Click")->isEnabled());
    QVERIFY(!doc->action("Delete1Click")->isEnabled());
    QVERIFY(!doc->action("Paste1Click")->isEnabled());
    doc->runCommand("SelectAll1Click");
    doc->runCommand("Copy1Click");  // as its tool button, whatever the menu showed
    emit doc->editMenu()->aboutToShow();
    QVERIFY(doc->action("Cut1Click")->isEnabled());
    QVERIFY(doc->action("Paste1Click")->isEnabled());
    QCOMPARE(QApplication::clipboard()->text(), QString("abc"));
    doc->runCommand("Delete1Click");
    QCOMPARE(doc->memo()->toPlainText(), QString());
    emit doc->editMenu()->aboutToShow();
    QVERIFY(!doc->action("Delete1Click")->isEnabled());
    emit doc->editMenu()->aboutToHide();  // the keys work again once the menu is closed
    QVERIFY(doc->action("Delete1Click")->isEnabled());
  }

  void alignmentWrapAndFontSize() {
    Fixture f;
    ChildForm* doc = f.open("e.dat", "abc\r\n");
    doc->action("Right1Click")->trigger();
    QCOMPARE(doc->memo()->document()->defaultTextOption().alignment(), Qt::AlignRight);
    QVERIFY(doc->action("Right1Click")->isChecked());
    QVERIFY(!doc->action("Left1Click")->isChecked());
    doc->action("WrapIt")->trigger();
    QCOMPARE(doc->memo()->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(doc->memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    doc->fontSizeBox()->setEditText("abc");
    emit doc->fontSizeBox()->textActivated("abc");
    QCOMPARE(doc->memo()->font().pointSize(), 1);
    doc->fontSizeBox()->setEditText("14");
    emit doc->fontSizeBox()->textActivated("14");
    QCOMPARE(doc->memo()->font().pointSize(), 14);
  }

  void documentKeysWorkFromTheKeyboard() {
    Fixture f;
    f.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    QTest::keyClick(&f.frame, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.frame.children().size(), size_t(1));
    ChildForm* doc = f.frame.activeChild();
    QTRY_VERIFY(doc->memo()->hasFocus());
    QTest::keyClicks(doc->memo(), "1 2 3");
    QTest::keyClick(doc->memo(), Qt::Key_N, Qt::ControlModifier);  // the document's own New
    QCOMPARE(f.frame.children().size(), size_t(2));
    QCOMPARE(f.state.currentFileName, std::string("DOC2.dat"));
  }
};

QTEST_MAIN(ChildFormTest)
#include "child_form_test.moc"
