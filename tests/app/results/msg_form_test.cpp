// The results window: each button's code, the title bar's, and the text shown.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/results/msg_form.h"
#include "core/host/host.h"

using namespace trv;
using namespace trv::app;

class MsgFormTest : public QObject {
  Q_OBJECT

 private slots:
  void buttonsGiveTheirCodes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("retry") << "retry" << int(ResultRetry);
    QTest::newRow("clipboard") << "clip" << int(ResultClipboard);
    QTest::newRow("print") << "print" << int(ResultPrint);
    QTest::newRow("close") << "close" << int(ResultClose);
    QTest::newRow("title bar") << "titlebar" << int(ResultClosedByTitleBar);
    QTest::newRow("escape key") << "escape" << int(ResultClosedByTitleBar);
  }
  void buttonsGiveTheirCodes() {
    QFETCH(QString, button);
    MsgForm form(nullptr);
    QString shownText;
    QTimer::singleShot(0, &form, [&] {
      shownText = form.displayText()->text();
      if (button == "retry") form.retryButton()->click();
      if (button == "clip") form.clipButton()->click();
      if (button == "print") form.printButton()->click();
      if (button == "close") form.closeButton()->click();
      if (button == "titlebar") form.close();
      if (button == "escape") QTest::keyClick(&form, Qt::Key_Escape);
    });
    const int code = form.showResults("Course Inverse", "Azimuth 45\xB0\r\nDistance 100.00");
    QTEST(code, "code");
    QCOMPARE(form.windowTitle(), QString("Course Inverse"));
    QCOMPARE(shownText, QString::fromUtf8("Azimuth 45\u00B0\nDistance 100.00"));
  }

  void captionsAndHints() {
    MsgForm form(nullptr);
    QCOMPARE(form.windowTitle(), QString("Computation Resuts"));
    QCOMPARE(form.clipButton()->text(), QString("Clip&board"));
    QCOMPARE(form.printButton()->toolTip(), QString("Send screen to printer"));
    QCOMPARE(form.closeButton()->toolTip(), QString("Leave screen"));
    QCOMPARE(form.retryButton()->toolTip(), QString("Return to data entry screen"));
    QVERIFY(form.displayText()->font().fixedPitch());
  }
};

QTEST_MAIN(MsgFormTest)
#include "msg_form_test.moc"
