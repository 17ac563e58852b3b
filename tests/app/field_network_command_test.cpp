// The field network command on the main window's file road: the file dialog
// as the extra command table sets it up, the report with or without the
// statistical testing as the setting says, then "Save points as...".

#include <QTest>

#include <cmath>
#include <map>
#include <sstream>

#include "app/shell/command_table.h"
#include "app/shell/file_command.h"
#include "core/io/text_file.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// Stands in for the main window. Prompts and file dialogs go to the scripted host, and reports and
// opened documents are recorded by path instead of shown.
class RecordingShell : public ShellServices {
 public:
  test::ScriptedHost scripted;
  AppState appState;
  QWidget window;
  std::vector<std::string> reports;
  std::vector<std::string> opened;

  QWidget* mainWindow() override { return &window; }
  Host& host() override { return scripted; }
  AppState& state() override { return appState; }
  void showReport(const std::string& path) override { reports.push_back(path); }
  void openFile(const std::string& path) override { opened.push_back(path); }

  void run(const char* handler = kFieldNetworkHandler) {
    OpenDialogState dialog;
    // The handler is looked up twice: in the file-command table for the dialog set-up, and in the
    // command-action table for the computation. std::get throws if that action is not a
    // FileComputation.
    RunFileCommand(*FindFileCommand(handler), dialog, *this,
                   std::get<FileComputation>(*FindCommandAction(handler)));
  }
};

// name -> the fields after it, of a PNEZD file without quoted fields.
std::map<std::string, std::vector<std::string>> CsvRows(const std::string& text) {
  // Rows are keyed by the first field, so a repeated name keeps only its last row. The CR of a CR
  // LF line is dropped before splitting.
  std::map<std::string, std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
    // An empty line yields no fields and is skipped, so a trailing line end adds no row.
    if (!fields.empty()) rows[fields[0]] = {fields.begin() + 1, fields.end()};
  }
  return rows;
}

}  // namespace

class FieldNetworkCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // P3 of the hilly network as the independent numpy solution
  // (tests/data/adjust/field-hilly.expected) places it: E 5899.996672,
  // N 6150.001293, height 981.442768; P1 is held at its given position.
  void reportThenPointsWithTheStatisticsSetting() {
    // The whole command runs once per setting. The presence of the testing section in the report
    // is then the only thing expected to differ between passes.
    for (const bool statistics : {true, false}) {
      test::TempDir dir;
      const std::string data = dir.write(
          "hilly.fld", test::ReadBytes(TRIVANTA_SOURCE_DIR "/tests/data/adjust/field-hilly.fld"));
      RecordingShell shell;
      shell.appState.adjustmentStatistics = statistics;
      // The single Yes accepts the offer to save points. File names are used in order: the data
      // file for the open dialog, then the CSV for the save dialog.
      shell.scripted.answers = {Answer::Yes};
      shell.scripted.fileNames = {data, dir.file("hilly.csv")};
      shell.run();
      QCOMPARE(shell.scripted.fileRequests.front().helpTopic, 90);
      // The report is written beside the data file under its stem with ".RPT".
      QCOMPARE(shell.reports, std::vector<std::string>{dir.file("hilly.RPT")});
      QCOMPARE(test::ReadBytes(dir.file("hilly.RPT")).find("Statistical Testing") !=
                   std::string::npos,
               statistics);
      QCOMPARE(shell.scripted.log.back(), std::string("save: Save points as"));
      QCOMPARE(shell.scripted.fileRequests.back().defaultName, dir.file("hilly.csv"));
      auto rows = CsvRows(test::ReadBytes(dir.file("hilly.csv")));
      QCOMPARE(rows.size(), size_t{6});
      // Fields after the name follow PNEZD: northing, easting, height. The held point keeps its
      // given values as written, and P3's index 0 is checked against the northing.
      QCOMPARE(rows["P1"], (std::vector<std::string>{"5000", "5000", "412.3"}));
      QVERIFY(std::abs(std::stod(rows["P3"][0]) - 6150.001293) < 1e-4);
      QVERIFY(std::abs(std::stod(rows["P3"][1]) - 5899.996672) < 1e-4);
      QVERIFY(std::abs(std::stod(rows["P3"][2]) - 981.442768) < 1e-4);
    }
  }

  void noPointsAskedForAndFailedFiles() {
    test::TempDir dir;
    const std::string data =
        dir.write("free.fld", test::ReadBytes(TRIVANTA_EXAMPLES "/field-free-network.fld"));
    RecordingShell shell;
    // No declines the save, so the open dialog is the only file request.
    shell.scripted.answers = {Answer::No};
    shell.scripted.fileNames = {data};
    shell.run();
    QCOMPARE(shell.reports, std::vector<std::string>{dir.file("free.RPT")});
    QCOMPARE(shell.scripted.fileRequests.size(), size_t{1});  // no save dialog

    RecordingShell failed;
    failed.scripted.fileNames = {dir.write("bad.fld", "POINT A 0 0\nDIST A B 10\n")};
    failed.run();
    // A network that cannot be computed gives one message, no report and no save dialog after the
    // open dialog.
    QCOMPARE(failed.scripted.messages.size(), size_t{1});
    QVERIFY(failed.reports.empty());
    QCOMPARE(failed.scripted.fileRequests.size(), size_t{1});
  }

  // Import: the source, then the field file to write (offered beside it),
  // which opens as a document; a fault opens nothing and writes nothing.
  void importOpensTheFieldFile() {
    test::TempDir dir;
    const std::string source =
        dir.write("traverse.gsi", test::ReadBytes(TRIVANTA_EXAMPLES "/import-gsi.gsi"));
    RecordingShell shell;
    shell.scripted.fileNames = {source, dir.file("traverse.fld")};
    shell.run(kImportGsiHandler);
    // The import handler uses help topic 95, where the field network command uses 90. The topic
    // comes from the extra command table for each handler.
    QCOMPARE(shell.scripted.fileRequests.front().helpTopic, 95);
    QCOMPARE(shell.scripted.fileRequests.back().defaultName, dir.file("traverse.fld"));
    QCOMPARE(shell.opened, std::vector<std::string>{dir.file("traverse.fld")});
    QVERIFY(shell.reports.empty());
    // The marker is found between CR LF pairs, so the written field file uses CR LF line ends.
    QVERIFY(test::ReadBytes(dir.file("traverse.fld")).find("\r\nSET C\r\n") != std::string::npos);

    RecordingShell failed;
    failed.scripted.fileNames = {dir.write("bad.gsi", "110002+0000000B 21.104+04105484\n"),
                                 dir.file("bad.fld")};
    failed.run(kImportGsiHandler);
    // The message is compared word for word. No field file exists afterwards, so a failed import
    // creates nothing that could be opened as a document.
    QCOMPARE(failed.scripted.messages,
             std::vector<std::string>{"Line 1 of the GSI file: a measurement comes before any "
                                      "station block (words 84 to 88)."});
    QVERIFY(failed.opened.empty());
    QVERIFY(!FileExists(dir.file("bad.fld")));
  }
};

// QTEST_MAIN rather than the GUI-less form, because RecordingShell holds a QWidget, which needs a
// QApplication.
QTEST_MAIN(FieldNetworkCommandTest)
#include "field_network_command_test.moc"
