// Help opened while a dialog waits for an answer (F1 in the results window, in
// a file dialog) is a window of its own that the dialog does not block, while
// the main window stays blocked as it should.

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "app/help/help_viewer.h"
#include "app/host/qt_host.h"
#include "app/host/dialog_rules.h"
#include "app/results/msg_form.h"

using namespace trv;
using namespace trv::app;

namespace {

// Which widgets the toolkit last told that a modal dialog blocks them.
class BlockedWatch : public QObject {
 public:
  QSet<QObject*> blocked;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked.insert(watched);
    if (event->type() == QEvent::WindowUnblocked) blocked.remove(watched);
    return false;
  }
};

struct Seen {
  bool helpShown = false;
  bool helpHasNoParent = false;
  bool helpBlocked = true;
  bool mainBlocked = false;
};

// Presses F1 in the modal dialog on top once it is up, looks at the windows,
// then closes the dialog.
void PressF1InTheDialogThenLook(QtHost& host, QWidget& main, BlockedWatch& watch, Seen& seen) {
  QTimer::singleShot(0, [&] {
    QWidget* dialog = nullptr;
    QTRY_VERIFY(dialog = QApplication::activeModalWidget());
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_F1);
    QApplication::processEvents();
    HelpViewer* help = host.helpViewer();
    seen.helpShown = help && help->isVisible();
    seen.helpHasNoParent = help && help->parentWidget() == nullptr && help->isWindow();
    seen.helpBlocked = help && watch.blocked.contains(help);
    seen.mainBlocked = watch.blocked.contains(&main);
    dialog->close();
  });
}

}  // namespace

class HelpUnderDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallDialogRules(*QCoreApplication::instance()); }

  void helpFromTheResultsWindow() {
    QMainWindow main;
    BlockedWatch watch;
    qApp->installEventFilter(&watch);
    main.show();
    QtHost host(&main);
    Seen seen;
    PressF1InTheDialogThenLook(host, main, watch, seen);
    host.showResults("Course Inverse", "result");
    QVERIFY(seen.helpShown);
    QVERIFY(seen.helpHasNoParent);
    QVERIFY(seen.mainBlocked);
    QVERIFY(!seen.helpBlocked);
  }

  void helpFromAFileDialog() {
    QMainWindow main;
    BlockedWatch watch;
    qApp->installEventFilter(&watch);
    main.show();
    QtHost host(&main);
    Seen seen;
    PressF1InTheDialogThenLook(host, main, watch, seen);
    FileRequest request;
    request.title = " Traverse Computations ";
    request.helpTopic = 9;
    QVERIFY(!host.openFileName(request));
    QVERIFY(seen.helpShown);
    QVERIFY(seen.helpHasNoParent);
    QVERIFY(seen.mainBlocked);
    QVERIFY(!seen.helpBlocked);
  }
};

QTEST_MAIN(HelpUnderDialogsTest)
#include "help_under_dialogs_test.moc"
