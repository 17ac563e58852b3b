// The main window's start (coefficient-file check, about box, placement,
// clock), its document commands and the question asked when it closes.

#include <cmath>

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QUrl>
#include <QWindow>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#include "app/document/child_form.h"
#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"
#include "app/shell/frame_form.h"
#include "app/viewer/view_form.h"
#include "tests/app/support/clock_panel_check.h"
#include "tests/support/scripted_host.h"
#include "core/io/text_file.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// Builds a FrameForm over a temporary program directory, a scripted host and fresh state; the
// clock function reads now through this, so a test moves the displayed time by changing now and
// calling tick. Starting two seconds before midnight on 28 February of a leap year lets two ticks
// reach 29 February.
struct Fixture {
  test::TempDir programDir;
  test::ScriptedHost host;
  AppState state;
  QDateTime now{QDate(2024, 2, 28), QTime(23, 59, 58)};
  // Declared last, so it is destroyed first, before the host, state and now that the frame and its
  // clock function refer to.
  std::unique_ptr<FrameForm> frame;

  explicit Fixture(bool withCoefficients = true, bool about = false) {
    // One byte of content is enough for these tests to count the coefficient file as present.
    if (withCoefficients) programDir.write("WMM2025.cof", "x");
    frame = std::make_unique<FrameForm>(
        host, state,
        FrameForm::Options{QString::fromStdString(programDir.path()), about, [this] { return now; }});
  }
};

}  // namespace

class FrameFormTest : public QObject {
  Q_OBJECT

 private slots:
  // Without the coefficient file, startUp raises exactly one message and hides the menu command,
  // while the toolbar button for magnetic field calculations stays visible.
  void missingCoefficientFilesHideTheMenuCommandOnly() {
    Fixture f(false);
    f.frame->startUp();
    QCOMPARE(f.host.messages, (std::vector<std::string>{
        "The coefficient files for the magnetic field parameters option\r are not in the same "
        "subdirectory as Trivanta.\r Please reinstall the software. This option has been disabled."}));
    QVERIFY(!f.frame->menuCommand("Magneticfieldparameterscomputations1Click")->isVisible());
    // The button is found by position in the toolbar list and confirmed by its tooltip.
    QAction* button = f.frame->toolCommands().at(21);
    QCOMPARE(button->toolTip(), QString("Magnetic field calculations"));
    QVERIFY(button->isVisible());
  }

  void coefficientFilesPresentSayNothing() {
    Fixture f(true);
    f.frame->startUp();
    QVERIFY(f.host.messages.empty());
    QVERIFY(f.frame->menuCommand("Magneticfieldparameterscomputations1Click")->isVisible());
  }

  // Shown with the main window and over it (a window of its own would end
  // up behind the main window shown after it).
  void aboutBoxShowsForThreeSecondsWithoutBlocking() {
    // The about box is built hidden by startUp and appears only once the frame is shown; it must
    // still be up 2.5 s later and be gone within 2 s after that.
    Fixture f(true, true);
    QElapsedTimer timer;
    timer.start();
    f.frame->startUp();
    // QPointer turns null if the box is deleted on closing, which the last check accepts as
    // closed.
    QPointer<QDialog> about = f.frame->startupAboutBox();
    QVERIFY(about && !about->isVisible());
    f.frame->show();
    QVERIFY(timer.elapsed() < 1000);  // start-up went on at once
    QTRY_VERIFY_WITH_TIMEOUT(about && about->isVisible(), 500);
    QVERIFY(about->windowHandle()->transientParent() == f.frame->windowHandle());
    // Centred on the frame to within 4 pixels of Manhattan distance.
    QVERIFY((about->geometry().center() - f.frame->geometry().center()).manhattanLength() <= 4);
    QTest::qWait(2500);
    QVERIFY(about && about->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!about || !about->isVisible(), 2000);
  }

  // Placement: 0.6 of the screen's size at 0.3 of it, rounded half to even.
  void placementFollowsTheScreen() {
    Fixture f;
    f.frame->startUp();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // std::nearbyint follows the default rounding mode, half to even, so 2.5 gives 2 and 3.5 gives
    // 4.
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    QCOMPARE(f.frame->size(), QSize(round(0.6 * screen.width()), round(0.6 * screen.height())));
    QCOMPARE(f.frame->pos(), QPoint(round(0.3 * screen.width()), round(0.3 * screen.height())));
    if (screen == QSize(800, 600)) {  // the offscreen screen, worked by hand
      // Size 0.6 × 800 = 480 and 0.6 × 600 = 360; corner 0.3 × 800 = 240 and 0.3 × 600 = 180.
      QCOMPARE(f.frame->geometry(), QRect(240, 180, 480, 360));
    }
  }

  // The first tick stays on 28 February, so the overwritten date text must survive while the time
  // moves on; the second tick crosses midnight and the leap day 29 February replaces it.
  void clockRewritesTheDateOnlyWhenItChanges() {
    Fixture f;
    f.frame->startUp();
    const QLocale locale = QLocale::system();
    QCOMPARE(f.frame->dateLabel()->text(), locale.toString(QDate(2024, 2, 28), QLocale::ShortFormat));
    QCOMPARE(f.frame->timeLabel()->text(), locale.toString(QTime(23, 59, 58), QLocale::LongFormat));
    f.frame->dateLabel()->setText("unchanged");
    f.now = f.now.addSecs(1);
    f.frame->tick();
    QCOMPARE(f.frame->dateLabel()->text(), QString("unchanged"));
    QCOMPARE(f.frame->timeLabel()->text(), locale.toString(QTime(23, 59, 59), QLocale::LongFormat));
    f.now = f.now.addSecs(1);
    f.frame->tick();
    QCOMPARE(f.frame->dateLabel()->text(), locale.toString(QDate(2024, 2, 29), QLocale::ShortFormat));
    // The bevel holds both labels: their widths and 15 more.
    QCOMPARE(f.frame->bevel()->width(),
             f.frame->dateLabel()->width() + f.frame->timeLabel()->width() + 15);
    // QRect::right() is the date label's last pixel column, hence the + 1 before the 9-pixel gap
    // to the time label.
    QCOMPARE(f.frame->timeLabel()->x(), f.frame->dateLabel()->geometry().right() + 1 + 9);
  }

  // The clock's labels fit their panel whatever the desktop's font size.
  void clockPanelHoldsTheDesktopsFont_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("9 points") << 9;
    QTest::newRow("20 points") << 20;
  }
  // The application font is changed before the fixture is built, so the labels and status bar size
  // themselves from it; the inner block destroys the frame before the font is restored.
  void clockPanelHoldsTheDesktopsFont() {
    QFETCH(int, points);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(points);
    QApplication::setFont(font);
    {
      Fixture f;
      f.frame->startUp();
      f.frame->show();
      const QRect inside = f.frame->bevel()->contentsRect();
      for (QLabel* label : {f.frame->dateLabel(), f.frame->timeLabel()}) {
        QVERIFY2(inside.contains(label->geometry()), qPrintable(label->objectName()));
      }
      // The bevel must not stand taller than the status bar, which itself is at least 24 pixels
      // high.
      QVERIFY(f.frame->bevel()->height() <= f.frame->statusBar()->height());
      QVERIFY(f.frame->statusBar()->height() >= 24);
    }
    QApplication::setFont(before);
  }

  // The bevel's whole border shows, clear of the window's edge, with the
  // time as far from its right border as the date from its left (at 2x in
  // clock_panel_hidpi_test).
  void clockPanelShowsItsWholeBorder() {
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    // Waits until the window is on screen, so the panel is measured as laid out there.
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    // An empty string means no fault was found; any text returned shows in the failure message.
    QCOMPARE(test::ClockPanelFaults(*f.frame), QString());
  }

  // Each New1Click names its document DOC<n>.dat from the counter and makes that name the current
  // file; after three documents the counter stands one past the last number used, at 4.
  void newDocumentsAreNumberedAndBecomeTheDefaultFile() {
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
      f.frame->runCommand("New1Click");
      names.push_back(f.state.currentFileName);
      // Cascaded, yet 0.7 of the area wide and 0.5 high (within a unit of rounding).
      const QSize area = f.frame->mdiArea()->size();
      const QSize size = f.frame->mdiArea()->activeSubWindow()->size();
      // A tolerance of one pixel, since 0.7 and 0.5 of the area need not be whole numbers.
      QVERIFY(std::abs(size.width() - area.width() * 0.7) <= 1);
      QVERIFY(std::abs(size.height() - area.height() * 0.5) <= 1);
    }
    QCOMPARE(names, (std::vector<std::string>{"DOC1.dat", "DOC2.dat", "DOC3.dat"}));
    QCOMPARE(f.frame->children().size(), size_t(3));
    QCOMPARE(f.frame->activeChild()->caption(), QString("DOC3.dat"));
    QCOMPARE(f.state.documentCounter, 4);

    // The next file command offers the last document.
    RegisterCommand("LeastSquaresFitofPoints1Click",
                    FileComputation{[](ShellServices&, std::string&) { return false; }});
    f.frame->runCommand("LeastSquaresFitofPoints1Click");
    QCOMPARE(f.host.fileRequests.back().defaultName, std::string("DOC3.dat"));
  }

  void activeDocumentBringsItsOwnFileAndEditMenus() {
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    // The menus of the extra command table stand after Programs.
    const int extraMenus = 1;  // Field Networks
    // Without a document the bar holds four menus plus the extra table's; an active document adds
    // Edit and puts its own File menu first.
    QCOMPARE(f.frame->menuBar()->actions().size(), 4 + extraMenus);
    f.frame->runCommand("New1Click");
    QStringList bar;
    for (QAction* a : f.frame->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar.takeAt(3), QStringLiteral("Field &Networks"));
    QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Programs", "&Window", "&Help"}));
    QCOMPARE(f.frame->menuBar()->actions().first()->menu(), f.frame->activeChild()->fileMenu());
    // Ctrl+N is the document's own while it is active.
    QVERIFY(f.frame->menuCommand("New1Click")->shortcut().isEmpty());
    // QTRY_COMPARE polls until the bar is back to five entries after the document closes.
    f.frame->activeChild()->closeByCommand();
    QTRY_COMPARE(f.frame->menuBar()->actions().size(), 4 + extraMenus);
    // Once no document is active, the frame's New command gets Ctrl+N back.
    QCOMPARE(f.frame->menuCommand("New1Click")->shortcut(), QKeySequence("Ctrl+N"));
  }

  // runCommand catches the exception, reports its text after a fixed prefix through the host's
  // messages, and still resets the open dialog's topic and title.
  void failingComputationIsReportedAndTheDialogRestored() {
    Fixture f;
    RegisterCommand("GPSbaselinevectorloop1Click",
                    FileComputation{[](ShellServices&, std::string&) -> bool {
                      throw std::runtime_error("loop table broken");
                    }});
    f.host.fileNames = {"/tmp/loop.dat"};
    f.frame->runCommand("GPSbaselinevectorloop1Click");
    QCOMPARE(f.host.messages.back(),
             std::string("The computation stopped with an error: loop table broken"));
    QCOMPARE(f.frame->openDialog().helpTopic, 1);
    QCOMPARE(f.frame->openDialog().title, std::string());
  }

  // Closing the program asks about each modified document; Cancel keeps it running.
  void closingAsksAboutModifiedDocuments() {
    // The document takes TRAV.DAT as its name from a path not yet on disk, and typing makes it
    // modified.
    test::TempDir work;
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    f.frame->runCommand("New1Click");
    ChildForm* doc = f.frame->activeChild();
    doc->parseFile(work.file("TRAV.DAT"));
    doc->memo()->insertPlainText("1 2 3");  // typed, so modified
    // Cancel leaves the frame visible, writes no file and writes no settings.
    f.host.answers = {Answer::Cancel};
    QVERIFY(!f.frame->close());
    QCOMPARE(f.host.log.back(), std::string("ask: Save changes to TRAV.DAT? "));
    QVERIFY(f.frame->isVisible());
    QVERIFY(!trv::FileExists(work.file("TRAV.DAT")));
    QVERIFY(f.host.settings.empty());  // nothing written back while it runs on

    // Yes saves the document, then the settings are written, shown by the untouched datum index
    // -1.
    f.host.answers = {Answer::Yes};
    QVERIFY(f.frame->close());
    // The typed text is saved with a CRLF line end added.
    QCOMPARE(test::ReadBytes(work.file("TRAV.DAT")), std::string("1 2 3\r\n"));
    QCOMPARE(f.host.settings["Trivanta/datum"], std::string("-1"));
  }

  // New, New, Open and Window > Cascade share one routine: every document
  // lies inside the area, none is squeezed, each one lower than the last.
  void cascadedDocumentsFitTheArea() {
    // Checked twice, after the documents open and again after Cascade1Click: every window lies
    // inside the viewport, is at least half its width and two fifths its height, sits lower than
    // the one before in creation order, and the last opened stays active.
    test::TempDir work;
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    f.frame->runCommand("New1Click");
    f.frame->runCommand("New1Click");
    // The scripted host answers Open's prompt with the TRAV.DAT just written.
    f.host.fileNames = {work.write("TRAV.DAT", "A 1\r\n")};
    f.frame->runCommand("Open1Click");
    for (int round = 0; round < 2; ++round) {
      if (round == 1) f.frame->runCommand("Cascade1Click");
      const QRect area = f.frame->mdiArea()->viewport()->rect();
      const QList<QMdiSubWindow*> subs = f.frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
      QCOMPARE(subs.size(), 3);
      for (QMdiSubWindow* sub : subs) {
        const QString name = sub->windowTitle();
        QVERIFY2(area.contains(sub->geometry()), qPrintable(name));
        QVERIFY2(sub->width() >= area.width() / 2 && sub->height() >= area.height() * 2 / 5,
                 qPrintable(name));
      }
      QVERIFY(subs[0]->y() < subs[1]->y() && subs[1]->y() < subs[2]->y());
      QCOMPARE(f.frame->mdiArea()->activeSubWindow(), subs[2]);
    }
  }

  // An import writes its field file and opens it as a document.
  void importOpensTheFieldFileAsADocument() {
    // The host answers two prompts in order: the XML copied from the examples directory, then the
    // field file to write; the result opens as the only document, holding the example's SET 413
    // line, and net.fld exists on disk.
    test::TempDir work;
    Fixture f;
    f.frame->startUp();
    f.host.fileNames = {work.write("net.xml", test::ReadBytes(TRIVANTA_EXAMPLES "/import-gama.xml")),
                        work.file("net.fld")};
    f.frame->runCommand(kImportGamaHandler);
    QCOMPARE(f.frame->children().size(), size_t(1));
    QVERIFY(f.frame->activeChild()->memo()->toPlainText().contains("\nSET 413\n"));
    QVERIFY(trv::FileExists(work.file("net.fld")));
  }

  // F1 on a highlighted menu item opens that command's topic.
  void helpKeyOnAHighlightedMenuItem() {
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    QAction* traverse = f.frame->menuCommand("TraverseComputations1Click");
    QMenu* menu = nullptr;
    // Searches every menu under the frame for the one holding the action, since only the action is
    // known.
    for (QMenu* m : f.frame->findChildren<QMenu*>()) {
      if (m->actions().contains(traverse)) menu = m;
    }
    QVERIFY(menu);
    menu->popup(QPoint(10, 10));
    menu->setActiveAction(traverse);
    QTest::keyClick(menu, Qt::Key_F1);
    // The logged topic must equal the action's helpTopic property, which the next check pins at 9;
    // the menu then closes.
    QCOMPARE(f.host.log.back(), "help: " + std::to_string(traverse->property("helpTopic").toInt()));
    QCOMPARE(f.host.log.back(), std::string("help: 9"));
    QVERIFY(!menu->isVisible());
  }

  // Opened files head the recent-files list in the settings, newest first;
  // a dropped file opens; the window's size and place come back next run.
  void recentFilesDropsAndThePlaceAreRemembered() {
    // Opening A, dropping B, then opening A again leaves A first and B second with the third slot
    // empty; closing saves the list and the geometry, and a second frame on the same host reads
    // both back.
    test::TempDir work;
    const std::string a = work.write("A.DAT", "1\r\n");
    const std::string b = work.write("B.DAT", "2\r\n");
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    QVERIFY(f.frame->openDocumentFile(a));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(QString::fromStdString(b))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.frame.get(), &enter);
    // The drag must be accepted on entering, or no drop follows.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.frame.get(), &drop);
    QCOMPARE(f.frame->children().size(), size_t(2));
    QCOMPARE(f.frame->activeChild()->caption(), QString::fromStdString(b));
    QVERIFY(f.frame->openDocumentFile(a));  // again: to the front, not twice
    QCOMPARE(f.host.settings["Recent/file1"], a);
    QCOMPARE(f.host.settings["Recent/file2"], b);
    QCOMPARE(f.host.settings["Recent/file3"], std::string());
    f.frame->setGeometry(QRect(30, 40, 500, 300));
    QVERIFY(f.frame->close());

    AppState state;
    // Built with no about box and an empty clock function, over fresh state but the same host
    // settings.
    FrameForm next(f.host, state, FrameForm::Options{QString::fromStdString(f.programDir.path()), false, {}});
    next.startUp();
    QCOMPARE(next.geometry(), QRect(30, 40, 500, 300));
    QCOMPARE(next.recentFiles().paths(), (std::vector<std::string>{a, b}));
  }

  // A file dropped anywhere on the window opens as a document; dropped on a
  // document's text it is not pasted there as an address.
  void droppedFilesOpenWhereverTheyLand_data() {
    // Three targets: the document area's viewport, the open document's text viewport and the line
    // edit inside its font size box.
    QTest::addColumn<QString>("target");
    QTest::newRow("document area") << "area";
    QTest::newRow("document text") << "text";
    QTest::newRow("font size box") << "size";
  }
  void droppedFilesOpenWhereverTheyLand() {
    QFETCH(QString, target);
    test::TempDir work;
    const std::string open = work.write("OPEN.DAT", "kept\r\n");
    const std::string dropped = work.write("area.dat", "Lot 7\r\n");
    Fixture f;
    f.frame->startUp();
    f.frame->show();
    ChildForm* doc = f.frame->openDocumentFile(open);
    QVERIFY(doc);
    QWidget* on = target == "area"   ? f.frame->mdiArea()->viewport()
                  : target == "text" ? doc->memo()->viewport()
                                     : static_cast<QWidget*>(doc->fontSizeBox()->lineEdit());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    // Text is set as well, so a widget that handled the drop as text would paste the address
    // instead of opening the file.
    data.setText(QUrl::fromLocalFile(QString::fromStdString(dropped)).toString());
    const QPoint at = on->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);  // never a move that deletes the file
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &drop);

    // The dropped file becomes a second, active document; the first keeps its text, stays
    // unmodified, its font size box still shows 10, and no message is raised.
    QCOMPARE(f.frame->children().size(), size_t(2));
    QCOMPARE(f.frame->activeChild()->caption(), QString::fromStdString(dropped));
    QCOMPARE(f.frame->activeChild()->memo()->toPlainText(), QString("Lot 7"));
    QCOMPARE(doc->memo()->toPlainText(), QString("kept"));
    QVERIFY(!doc->isModified());
    QCOMPARE(doc->fontSizeBox()->currentText(), QString("10"));
    QVERIFY(f.host.messages.empty());
  }

  // A dialog command that calls showReport makes the frame's viewer visible on that very file.
  void reportFromADialogCommandOpensTheViewer() {
    test::TempDir work;
    const std::string report = work.write("Course.OUT", "line 1\r\n");
    Fixture f;
    RegisterCommand("CourseInverse1Click",
                    DialogCommand{[report](ShellServices& shell) { shell.showReport(report); }});
    f.frame->runCommand("CourseInverse1Click");
    QVERIFY(f.frame->viewer()->isVisible());
    QCOMPARE(f.frame->viewer()->fileName(), report);
  }
};

QTEST_MAIN(FrameFormTest)
#include "frame_form_test.moc"
