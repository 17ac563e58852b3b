// The network viewer: the controls redraw the picture at once with the items
// and colours chosen; the horizontal adjustment command shows it after a
// solution, before the report.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/plots/ell_graph.h"
#include "app/shell/file_command.h"
#include "core/numeric/geometry.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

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

// A main window that notes, in order, each showing of its network viewer
// (closing it at once) and each report handed to the viewer.
class RecordingShell : public ShellServices {
 public:
  test::ScriptedHost scripted;
  AppState appState;
  QWidget window;
  std::vector<std::string> events;

  RecordingShell() {
    closer_.setInterval(10);
    QObject::connect(&closer_, &QTimer::timeout, [this] {
      auto* graph = window.findChild<TEllGraph*>("EllGraph");
      if (!graph || !graph->isVisible()) return;
      events.push_back("plot: " + std::to_string(Count(graph->image(), kNavy) > 0));
      graph->accept();
    });
    closer_.start();
  }
  QWidget* mainWindow() override { return &window; }
  Host& host() override { return scripted; }
  AppState& state() override { return appState; }
  // The report noted in the host's log too, to show what came before it.
  void showReport(const std::string& path) override {
    events.push_back("report: " + path);
    scripted.log.push_back("report: " + path);
  }
  void openFile(const std::string& path) override { events.push_back("open: " + path); }

  void runHorizontalAdjustment(const std::string& dataFile) {
    scripted.fileNames = {dataFile};
    OpenDialogState dialog;
    RunFileCommand(*FindFileCommand("HorizontalAdjustment1Click"), dialog, *this,
                   std::get<FileComputation>(*FindCommandAction("HorizontalAdjustment1Click")));
  }

 private:
  QTimer closer_;
};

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

    // The next network is drawn, not hidden behind the last picture: the
    // unreadable exaggeration starts again at 5000.
    // Here B lies 100 units north of A, at (50, 50), its ellipse pointing east
    // (t = 90 degrees): the tip 175 pixels east, at (225, 50).
    NetworkPlotData next;
    next.stations = {{"A", 1000, 1000, 0, 0, 0}, {"B", 1000, 1100, kPi / 2, 0.01, 0.005}};
    graph.setData(next);
    QCOMPARE(graph.ellipseScaleBox()->text(), QString("5000"));
    QCOMPARE(graph.image().pixelColor(225, 50), kRed);
    QVERIFY(graph.image().pixelColor(400, 225) != kRed);
  }

  void solvedNetworkShowsThePlotThenTheReport() {
    test::TempDir dir;
    const std::string data =
        dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
    RecordingShell shell;
    shell.runHorizontalAdjustment(data);
    QCOMPARE(shell.events,
             (std::vector<std::string>{"plot: 1", "report: " + dir.file("net.OUT")}));
    QCOMPARE(shell.scripted.messages, std::vector<std::string>{});
  }

  // "Save points as..." comes before the report, so that its question never
  // stands over the report: the stations, the unknown ones as adjusted
  // (19802.346 north for OAK, as the report prints it).
  void solvedNetworkOffersItsPointsBeforeTheReport() {
    test::TempDir dir;
    const std::string data =
        dir.write("net.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat"));
    RecordingShell shell;
    shell.scripted.answers = {Answer::Yes};
    shell.scripted.fileNames = {data, dir.file("net.xml")};
    OpenDialogState dialog;
    RunFileCommand(*FindFileCommand("HorizontalAdjustment1Click"), dialog, shell,
                   std::get<FileComputation>(*FindCommandAction("HorizontalAdjustment1Click")));
    QCOMPARE(shell.events,
             (std::vector<std::string>{"plot: 1", "report: " + dir.file("net.OUT")}));
    const std::vector<std::string> tail(shell.scripted.log.end() - 3, shell.scripted.log.end());
    QCOMPARE(tail, (std::vector<std::string>{
                       "ask: Save the points in a point file (PNEZD .csv or LandXML .xml)?",
                       "save: Save points as", "report: " + dir.file("net.OUT")}));
    QCOMPARE(shell.scripted.fileRequests.back().defaultName, dir.file("net.csv"));
    const std::string xml = test::ReadBytes(dir.file("net.xml"));
    QVERIFY(xml.find("<CgPoint name=\"OAK\">19802.346") != std::string::npos);
    QVERIFY(xml.find("<CgPoint name=\"HILLTOP\">20756.318 12483.561</CgPoint>") !=
            std::string::npos);
  }

  void failedAdjustmentShowsNeitherPlotNorReport() {
    test::TempDir dir;
    const std::string data = dir.write("bad.dat", "t\n1 0 0 1 3\n");
    RecordingShell shell;
    shell.runHorizontalAdjustment(data);
    QVERIFY(!shell.scripted.messages.empty());
    QCOMPARE(shell.events, std::vector<std::string>{});
  }
};

QTEST_MAIN(PlotNetworkTest)
#include "plot_network_test.moc"
