// The rules every dialog follows when shown: modal to its own window (a
// dialog without a parent stays modal to the program), wide enough for its
// caption, and the about box centred on the main window.

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include "app/host/dialog_rules.h"
#include "app/shell/about_box.h"

using namespace trv::app;

namespace {
// Runs the dialog with exec() and reports its modality while it is up.
Qt::WindowModality ModalityWhileShown(QDialog& dialog) {
  Qt::WindowModality seen = Qt::NonModal;
  QTimer::singleShot(0, &dialog, [&] {
    seen = dialog.windowHandle() ? dialog.windowHandle()->modality() : Qt::NonModal;
    dialog.reject();
  });
  dialog.exec();
  return seen;
}
}  // namespace

class DialogRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallDialogRules(*QCoreApplication::instance()); }

  void modalToItsOwnWindow_data() {
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<int>("modality");
    QTest::newRow("with a parent: its window only") << true << int(Qt::WindowModal);
    QTest::newRow("without: the whole program") << false << int(Qt::ApplicationModal);
  }
  void modalToItsOwnWindow() {
    QFETCH(bool, withParent);
    QFETCH(int, modality);
    QMainWindow main;
    main.show();
    QDialog dialog(withParent ? &main : nullptr);
    QCOMPARE(int(ModalityWhileShown(dialog)), modality);
    QCOMPARE(int(ModalityWhileShown(dialog)), modality);  // and again when reused
  }

  void wideEnoughForItsCaption() {
    QMainWindow main;
    main.show();
    QDialog dialog(&main);
    dialog.setWindowTitle(" Two Dimensional Conformal Coordinate Transformation ");
    dialog.resize(120, 80);
    dialog.show();
    QVERIFY(dialog.width() >= CaptionWidth(dialog));
    QVERIFY(CaptionWidth(dialog) > 300);
  }

  void aboutBoxIsCentredOnTheMainWindow() {
    QMainWindow main;
    main.setGeometry(100, 80, 600, 400);
    main.show();
    AboutBox about(&main);
    about.show();
    const QPoint offset = about.frameGeometry().center() - main.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
  }
};

QTEST_MAIN(DialogRulesTest)
#include "dialog_rules_test.moc"
