// The main window's clock on a screen of two device pixels per logical pixel:
// the bevel's whole border shows, clear of the window's edge, and the time
// keeps its distance from the right border.

#include <QApplication>
#include <QTest>

#include "tests/app/support/clock_panel_check.h"
#include "tests/app/support/shown_main_window.h"

using namespace trv;
using namespace trv::app;

class ClockPanelHighDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void clockPanelShowsItsWholeBorder() {
    test::ShownMainWindow main;
    QVERIFY(QTest::qWaitForWindowExposed(main.frame.get()));
    QCOMPARE(main.frame->devicePixelRatio(), 2.0);
    QCOMPARE(test::ClockPanelFaults(*main.frame), QString());
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  ClockPanelHighDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "clock_panel_hidpi_test.moc"
