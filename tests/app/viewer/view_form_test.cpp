// The report viewer: what it shows, what it ignores, and its print layout.

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/viewer/view_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

class ViewFormTest : public QObject {
  Q_OBJECT

 private slots:
  void emptyOrMissingNameShowsNothing() {
    test::ScriptedHost host;
    test::TempDir dir;
    // An empty name and a missing file both leave the viewer hidden. The empty host log after both
    // runs shows that neither case asked the host anything.
    for (const std::string& name : {std::string(), dir.file("absent.OUT")}) {
      ViewForm viewer(host);
      viewer.execute(name);
      QVERIFY(!viewer.isVisible());
    }
    QVERIFY(host.log.empty());
  }

  void reportIsShownReadOnlyUnderALowerCaseCaption() {
    test::ScriptedHost host;
    test::TempDir dir;
    // The CR LF line ends come back as \n with the last one dropped, and the 0xB0 byte is shown as
    // the degree sign.
    const std::string path = dir.write("TRAV.OUT", "  Station  Angle\r\n  A  45\xB0" "00'\r\n");
    ViewForm viewer(host);
    viewer.execute(path);
    QVERIFY(viewer.isVisible());
    // The caption is the full path in lower case.
    QCOMPARE(viewer.windowTitle(), QString::fromStdString(path).toLower());
    QCOMPARE(viewer.viewMemo()->toPlainText(), QString::fromUtf8("  Station  Angle\n  A  45\u00B000'"));
    QVERIFY(viewer.viewMemo()->isReadOnly());
    QCOMPARE(viewer.viewMemo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(viewer.viewMemo()->font().pointSize(), 8);
  }

  void printedLinesAreIndentedTenSpaces() {
    test::ScriptedHost host;
    test::TempDir dir;
    ViewForm viewer(host);
    viewer.execute(dir.write("r.out", "first\r\n\r\nlast\r\n"));
    // Every line gets ten spaces in front and ends with \n, blank lines included.
    QCOMPARE(viewer.printText(), QString("          first\n          \n          last\n"));
  }

  void binaryFileIsRefusedWithAMessage() {
    test::ScriptedHost host;
    test::TempDir dir;
    // The explicit length of 9 keeps the NUL bytes in the content, which a plain C string would
    // cut off.
    const std::string path = dir.write("image.out", std::string("GIF89a\0\0\1", 9));
    ViewForm viewer(host);
    viewer.execute(path);
    QVERIFY(!viewer.isVisible());
    QCOMPARE(host.messages, (std::vector<std::string>{"File " + path + " is not a text file."}));
  }

  // It hides when another window of the program becomes active, but not for
  // a dialog of its own (its print dialog, a message).
  void hidesWhenAnotherWindowIsActivated() {
    test::ScriptedHost host;
    test::TempDir dir;
    QWidget main;
    main.show();
    ViewForm viewer(host, &main);
    viewer.execute(dir.write("r.out", "x\r\n"));
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QDialog own(&viewer);
    own.show();
    own.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&own));
    // The short wait gives any hide caused by the viewer's own dialog time to happen before the
    // check.
    QTest::qWait(20);
    QVERIFY(viewer.isVisible());
    own.close();
    // The desktop would hand activation back to the viewer when its dialog closes, so the test
    // does it by hand.
    viewer.activateWindow();  // back from its dialog, as the desktop does
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // QTRY_VERIFY polls until the viewer hides or the wait times out, since the hide follows the
    // activation event.
    QTRY_VERIFY(!viewer.isVisible());
  }

  void buttonsSitAroundThePanelsMiddle() {
    test::ScriptedHost host;
    ViewForm viewer(host);
    viewer.resize(600, 400);
    viewer.show();
    // The close button's left edge sits at the middle of its parent.
    QCOMPARE(viewer.closeButton()->x(), viewer.closeButton()->parentWidget()->width() / 2);
    // The print button is placed left of it by 60 plus a 10-pixel gap: a 580-wide parent puts
    // close at 290 and print at 220.
    QCOMPARE(viewer.printButton()->x(), viewer.closeButton()->x() - 60 - 10);
  }
};

QTEST_MAIN(ViewFormTest)
#include "view_form_test.moc"
