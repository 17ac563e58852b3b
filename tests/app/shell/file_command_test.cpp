// The file road: how a command sets up the shared open-file dialog, what runs,
// and how the dialog is put back afterwards in every case.

#include <QTest>
#include <stdexcept>

#include "app/shell/file_command.h"
#include "tests/support/scripted_host.h"

using namespace trv;
using namespace trv::app;

namespace {

// Serves the shell interface from memory: file prompts go to the scripted host, each path passed
// to showReport is only appended to shown, and openFile does nothing, so a test can read back
// which reports a command asked to show.
class FakeShell : public ShellServices {
 public:
  test::ScriptedHost scripted;
  AppState appState;
  std::vector<std::string> shown;
  // No window is ever created here, since the tests run under QTEST_GUILESS_MAIN.
  QWidget* mainWindow() override { return nullptr; }
  Host& host() override { return scripted; }
  AppState& state() override { return appState; }
  void showReport(const std::string& path) override { shown.push_back(path); }
  void openFile(const std::string&) override {}
};

// Builds a computation that records the file name it receives in ran when ran is non-null, appends
// .OUT to that name and returns show; /data/net.dat comes back as /data/net.dat.OUT.
FileComputation WritesReport(bool show, std::vector<std::string>* ran = nullptr) {
  return [show, ran](ShellServices&, std::string& name) {
    if (ran) ran->push_back(name);
    // The name is changed through the reference, which is how the computation tells the caller
    // which report it wrote.
    name += ".OUT";
    return show;
  };
}

}  // namespace

class FileCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // The current document name becomes the prompt's default, and the scripted answer /data/net.dat
  // reaches the computation, whose renamed result is the one report shown.
  void horizontalAdjustmentOffersTheLastDocument() {
    FakeShell shell;
    shell.appState.currentFileName = "DOC3.dat";
    shell.scripted.fileNames = {"/data/net.dat"};
    OpenDialogState dialog;
    std::vector<std::string> ran;
    RunFileCommand(*FindFileCommand("HorizontalAdjustment1Click"), dialog, shell,
                   WritesReport(true, &ran));
    // fileRequests holds each prompt in the order made; at(0) throws if the command never asked
    // for a file.
    const FileRequest& asked = shell.scripted.fileRequests.at(0);
    QCOMPARE(asked.title, std::string(" Horizontal Least Squares Adjustment "));
    QCOMPARE(asked.defaultName, std::string("DOC3.dat"));
    QCOMPARE(asked.helpTopic, 17);
    QVERIFY(asked.mustExist);
    QCOMPARE(asked.filterIndex, 1);
    QCOMPARE(ran, (std::vector<std::string>{"/data/net.dat"}));
    QCOMPARE(shell.shown, (std::vector<std::string>{"/data/net.dat.OUT"}));
    // Put back: no title, topic 1, must-exist cleared; the chosen file stays the default.
    QCOMPARE(dialog.title, std::string());
    QCOMPARE(dialog.helpTopic, 1);
    QVERIFY(!dialog.mustExist);
    QCOMPARE(dialog.defaultName, std::string("/data/net.dat"));
  }

  // With show false the computation still runs, but nothing reaches showReport.
  void reportIsShownOnlyWhenTheComputationSaysSo() {
    FakeShell shell;
    shell.scripted.fileNames = {"/data/area.dat"};
    OpenDialogState dialog;
    RunFileCommand(*FindFileCommand("Area1Click"), dialog, shell, WritesReport(false));
    QVERIFY(shell.shown.empty());
  }

  // A default name already in the dialog wins over the current document name, and filter 2 is
  // reset to 1 for the prompt.
  void areaKeepsTheDefaultNameAndSetsFilterOne() {
    FakeShell shell;
    shell.appState.currentFileName = "DOC1.dat";
    OpenDialogState dialog;
    dialog.defaultName = "/survey/lot7.dat";
    dialog.filterIndex = 2;
    std::vector<std::string> ran;
    // No file names are scripted, so the prompt comes back without a file and the computation
    // never runs, yet the dialog is still put back.
    RunFileCommand(*FindFileCommand("Area1Click"), dialog, shell, WritesReport(true, &ran));  // cancelled
    const FileRequest& asked = shell.scripted.fileRequests.at(0);
    QCOMPARE(asked.defaultName, std::string("/survey/lot7.dat"));
    QCOMPARE(asked.filterIndex, 1);
    QCOMPARE(asked.helpTopic, 34);
    QVERIFY(ran.empty());
    QCOMPARE(dialog.title, std::string());
    QCOMPARE(dialog.helpTopic, 1);
  }

  // The pattern default *.out and filter 2 apply to the prompt only; afterwards the default is
  // cleared and the filter returns to 1, unlike the adjustment case where the chosen file stays as
  // default.
  void verticalCurveNotesLeaveNoPatternBehind() {
    FakeShell shell;
    shell.scripted.fileNames = {"/data/curve.out"};
    OpenDialogState dialog;
    RunFileCommand(*FindFileCommand("CurveDesign1Click"), dialog, shell, WritesReport(true));
    const FileRequest& asked = shell.scripted.fileRequests.at(0);
    QCOMPARE(asked.title, std::string(" Vertical Curve Notes "));
    QCOMPARE(asked.defaultName, std::string("*.out"));
    QCOMPARE(asked.filterIndex, 2);
    QCOMPARE(asked.helpTopic, 30);
    // Unlike the adjustment, this prompt does not require the chosen file to exist.
    QVERIFY(!asked.mustExist);
    QCOMPARE(dialog.defaultName, std::string());
    QCOMPARE(dialog.filterIndex, 1);
    QCOMPARE(dialog.helpTopic, 1);
    QCOMPARE(dialog.title, std::string());
  }

  // The exception leaves RunFileCommand unchanged, yet the dialog fields are already back at their
  // resting values, so the put-back happens on this exit path too.
  void dialogIsRestoredWhenTheComputationThrows() {
    FakeShell shell;
    shell.scripted.fileNames = {"/data/sun.dat"};
    OpenDialogState dialog;
    bool thrown = false;
    try {
      // The explicit bool return type lets a body that only throws still convert to
      // FileComputation.
      RunFileCommand(*FindFileCommand("N1SolarReduction1Click"), dialog, shell,
                     [](ShellServices&, std::string&) -> bool { throw std::runtime_error("x"); });
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(dialog.title, std::string());
    QCOMPARE(dialog.helpTopic, 1);
    QVERIFY(!dialog.mustExist);
    // No report is shown because the computation never returned.
    QVERIFY(shell.shown.empty());
  }
};

QTEST_GUILESS_MAIN(FileCommandTest)
#include "file_command_test.moc"
