// The traverse plot window: what the user sees in the picture (stations,
// numbers, the scale bar), and the Copy Image and Print Image buttons.

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "app/plots/image_output.h"
#include "app/plots/scene_painter.h"
#include "app/plots/trav_graph.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"
#include "traverse/plot/station_plot.h"

using namespace trv;
using namespace trv::app;

namespace {

const QColor kBlue(0, 0, 255);

// A 100-unit square: stations at (25, 425), (425, 425), (425, 25), (25, 25).
PlotScene Square() { return TraversePlot({0, 100, 100, 0, 0}, {0, 0, 100, 100, 0}, true); }

// Texts the user can see: each changes some pixels of the picture within a
// box at its position.
int VisibleTexts(const PlotScene& scene) {
  PlotScene bare = scene;
  bare.texts.clear();
  const QImage with = SceneImage(scene), without = SceneImage(bare);
  int visible = 0;
  for (const auto& t : scene.texts) {
    bool changed = false;
    for (int y = t.y; y < t.y + 16 && !changed; ++y)
      for (int x = t.x; x < t.x + 8 * static_cast<int>(t.text.size()) && !changed; ++x)
        if (with.valid(x, y) && with.pixel(x, y) != without.pixel(x, y)) changed = true;
    if (changed) ++visible;
  }
  return visible;
}

}  // namespace

class PlotStationTest : public QObject {
  Q_OBJECT

 private slots:
  void pictureShowsStationsNumbersAndScaleBar() {
    const PlotScene scene = Square();
    const QImage image = SceneImage(scene);
    QCOMPARE(image.size(), QSize(567, 475));
    // Four numbers, the bar's caption and the title, all readable.
    QCOMPARE(VisibleTexts(scene), 6);
    // The corners of the square are drawn in blue.
    for (const QPoint p : {QPoint(25, 425), QPoint(425, 425), QPoint(425, 25), QPoint(25, 25)})
      QCOMPARE(image.pixelColor(p), kBlue);
    // The scale bar runs 100 units (400 pixels) from x = 10 along y = 10.
    for (int x = 10; x <= 400; x += 30) QCOMPARE(image.pixelColor(x, 10), kBlue);
    QCOMPARE(image.pixelColor(402, 10), QColor(Qt::white));
  }

  void coincidentStationsStillDrawAPicture() {
    const PlotScene scene = TraversePlot({5, 5}, {5, 5}, false);
    const QImage image = SceneImage(scene);
    QCOMPARE(image.pixelColor(100, 10), kBlue);  // a bar of 100 pixels at one pixel a unit
    QCOMPARE(VisibleTexts(scene), 4);            // "1", "2", caption and title
  }

  void windowOffersItsButtonsAndCopiesThePicture() {
    test::ScriptedHost host;
    TTravGraph graph(Square(), host);
    QCOMPARE(graph.windowTitle(), QString("Graphics viewer"));
    QCOMPARE(graph.copyButton()->text(), QString("Copy Image"));
    QCOMPARE(graph.copyButton()->toolTip(), QString("Copy image to clipboard."));
    QCOMPARE(graph.printButton()->toolTip(),
             QString("Send image to your default Windows printer."));
    QCOMPARE(graph.closeButton()->toolTip(), QString("Close to see computations."));
    QTest::mouseClick(graph.copyButton(), Qt::LeftButton);
    QCOMPARE(host.messages, std::vector<std::string>{"Image is copied to clipboard."});
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(567, 475));
    QCOMPARE(copied.pixelColor(25, 425), kBlue);
  }

  void printsThePictureAsOnePageOrSaysItCouldNot() {
    test::TempDir dir;
    const QImage image = SceneImage(Square());
    {
      test::ScriptedHost host;
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(dir.file("plot.pdf")));
      QVERIFY(PrintImage(host, printer, image, TraversePrintSquare, {"Graphics viewer", "plot"}));
      // A PDF file is no printer: the message names it.
      QCOMPARE(host.messages, std::vector<std::string>{"Image printed to " + dir.file("plot.pdf") + "."});
      QCOMPARE(test::ReadBytes(dir.file("plot.pdf")).substr(0, 4), std::string("%PDF"));
    }
    {
      test::ScriptedHost host;
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(dir.file("missing/plot.pdf")));
      QVERIFY(!PrintImage(host, printer, image, TraversePrintSquare, {"Graphics viewer", "plot"}));
      QCOMPARE(host.messages, std::vector<std::string>{"Sorry, error writing to printer."});
    }
  }

  // A page 4960 pixels wide (8.27 in at 600 dpi).
  void printSquaresFollowThePageWidth() {
    QCOMPARE(TraversePrintSquare(4960), QRect(620, 620, 2790, 2790));  // w = 620, 4.5 w
    QCOMPARE(NetworkPrintSquare(4960), QRect(583, 583, 2332, 2332));   // d = 583, to 5 d
  }
};

QTEST_MAIN(PlotStationTest)
#include "plot_station_test.moc"
