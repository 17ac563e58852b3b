// The network viewer: the controls redraw the picture at once with the items
// and colours chosen.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/plots/ell_graph.h"
#include "tests/support/scripted_host.h"

using namespace trv;
using namespace trv::app;

namespace {

// Control A and unknown B 100 units east; B's ellipse su = 0.01 is drawn
// 0.01 * 5000 * 3.5 = 175 pixels north and south of B at (400, 400).
NetworkPlotData TwoStations() {
  NetworkPlotData data;
  data.stations = {{"A", 1000, 1000, 0, 0, 0}, {"B", 1100, 1000, 0, 0.01, 0.005}};
  data.distances = {{0, 1}};
  data.angles = {{0, 1, 0}};
  return data;
}

int Count(const QImage& image, const QColor& color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == color) ++n;
  return n;
}

const QColor kNavy(0, 0, 128), kMaroon(128, 0, 0), kGray(128, 128, 128), kRed(255, 0, 0);

}  // namespace

class PlotNetworkTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheDefaultControls() {
    test::ScriptedHost host;
    TEllGraph graph(host);
    QCOMPARE(graph.windowTitle(), QString("Network viewer"));
    QCOMPARE(graph.ellipseColorBox()->currentText(), QString("Navy"));
    QCOMPARE(graph.ellipseScaleBox()->text(), QString("5000"));
    QVERIFY(graph.idPlotBox()->isChecked());
    QVERIFY(graph.distPlotBox()->isChecked());
    QVERIFY(!graph.angPlotBox()->isChecked());
    QVERIFY(!graph.azPlotBox()->isChecked());
  }

  void everyChangeRedrawsAtOnce() {
    test::ScriptedHost host;
    TEllGraph graph(host);
    graph.setData(TwoStations());
    QCOMPARE(graph.image().size(), QSize(450, 450));
    QCOMPARE(graph.image().pixelColor(400, 225), kNavy);  // the tip of B's ellipse
    QVERIFY(Count(graph.image(), kMaroon) > 300);          // the distance A-B
    const int grayText = Count(graph.image(), kGray);  // a few pixels of the smoothed names

    graph.distPlotBox()->setChecked(false);
    QCOMPARE(Count(graph.image(), kMaroon), 0);
    graph.angPlotBox()->setChecked(true);
    QVERIFY(Count(graph.image(), kGray) > grayText + 100);  // dashed sight lines
    graph.ellipseColorBox()->setCurrentText("Red");
    QCOMPARE(graph.image().pixelColor(400, 225), kRed);

    // Exaggeration 0 draws the ellipse at its true size (under a pixel here).
    graph.ellipseScaleBox()->setText("0");
    QVERIFY(graph.image().pixelColor(400, 225) != kRed);
    QVERIFY(Count(graph.image(), kRed) < 5);
    // A text that is not a whole number leaves the picture as it was.
    const QImage before = graph.image();
    graph.ellipseScaleBox()->setText("5x");
    QCOMPARE(graph.image(), before);
  }
};

QTEST_MAIN(PlotNetworkTest)
#include "plot_network_test.moc"
