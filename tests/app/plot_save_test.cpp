// Save picture as... in the plot windows: the host's save dialog chooses the
// file, its extension the kind of picture; the user hears how it went.

#include <QImage>
#include <QPushButton>
#include <QTest>

#include "app/plots/ell_graph.h"
#include "app/plots/trav_graph.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"
#include "traverse/plot/station_plot.h"

using namespace trv;
using namespace trv::app;

namespace {

// A 100-unit square: station 1 at (25, 425).
PlotScene Square() { return TraversePlot({0, 100, 100, 0, 0}, {0, 0, 100, 100, 0}, true); }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

class PlotSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void savesThePictureAsPngSvgOrPdf() {
    test::TempDir dir;
    test::ScriptedHost host;
    host.fileNames = {dir.file("plot.png"), dir.file("plot.SVG"), dir.file("plot.pdf")};
    TTravGraph graph(Square(), host);
    QCOMPARE(graph.saveButton()->text(), QString("Save picture as..."));
    for (int i = 0; i < 3; ++i) QTest::mouseClick(graph.saveButton(), Qt::LeftButton);

    QCOMPARE(host.fileRequests.size(), size_t(3));
    const FileRequest& request = host.fileRequests[0];
    QCOMPARE(request.title, std::string("Save picture as"));
    QCOMPARE(request.filter, std::string("PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg|"
                                         "PDF document (*.pdf)|*.pdf"));
    QCOMPARE(request.defaultExtension, std::string("png"));
    QVERIFY(!request.mustExist);
    QCOMPARE(host.messages, (std::vector<std::string>{"Image is saved to " + dir.file("plot.png") + ".",
                                                      "Image is saved to " + dir.file("plot.SVG") + ".",
                                                      "Image is saved to " + dir.file("plot.pdf") + "."}));

    const std::string png = test::ReadBytes(dir.file("plot.png"));
    QCOMPARE(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    const QImage saved(QString::fromStdString(dir.file("plot.png")));
    QCOMPARE(saved.size(), QSize(567, 475));  // the picture as shown
    QCOMPARE(saved.pixelColor(25, 425), QColor(0, 0, 255));
    const std::string svg = test::ReadBytes(dir.file("plot.SVG"));
    QVERIFY(Contains(svg, "<svg"));
    QVERIFY(Contains(svg, "Traverse - Trivanta"));  // drawn as text, not outlines
    QCOMPARE(test::ReadBytes(dir.file("plot.pdf")).substr(0, 5), std::string("%PDF-"));
  }

  void networkNamesStayTextAndBadChoicesAreTold() {
    test::TempDir dir;
    test::ScriptedHost host;
    TEllGraph graph(host);
    NetworkPlotData data;
    data.stations = {{"M\xFChle", 1000, 1000, 0, 0, 0}, {"B", 1100, 1000, 0, 0.01, 0.005}};
    graph.setData(data);
    host.fileNames = {dir.file("net.svg"), dir.file("net.bmp"), dir.file("missing/net.png"),
                      std::nullopt};
    for (int i = 0; i < 4; ++i) QTest::mouseClick(graph.saveButton(), Qt::LeftButton);
    QCOMPARE(host.messages,
             (std::vector<std::string>{"Image is saved to " + dir.file("net.svg") + ".",
                                       "Pictures are saved as .png, .svg or .pdf files.",
                                       "Sorry, error writing picture to " +
                                           dir.file("missing/net.png") + "."}));
    QCOMPARE(host.fileRequests.size(), size_t(4));  // the cancelled choice says nothing
    QCOMPARE(host.fileRequests[0].defaultName, std::string("network.png"));
    const std::string svg = test::ReadBytes(dir.file("net.svg"));
    QVERIFY(Contains(svg, "M\xC3\xBChle"));
    QVERIFY(Contains(svg, "Ellipse scale exagerration 5000."));
    QCOMPARE(test::ReadBytes(dir.file("net.bmp")), std::string());
  }
};

QTEST_MAIN(PlotSaveTest)
#include "plot_save_test.moc"
