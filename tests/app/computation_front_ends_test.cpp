// The two front ends of a dialog computation file the same bytes: the same
// entries through the desktop dialog (a results file chosen on the first OK)
// and through trivanta-cli --output give one identical record, heading and
// record end included, for every described computation.

#include <QTest>

#include "app/dialogs/cogo/intersection_dialogs.h"
#include "app/dialogs/inverse/inverse_dialogs.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

struct Case {
  const char* command;
  ComputationDialog (*dialog)();
  Texts entry;
};

const Case kCases[] = {
    {"course-inverse", CourseInverseDialog, {{"X1", "0"}, {"Y1", "0"}, {"X2", "-100"}, {"Y2", "-100"}}},
    {"angle-inverse", AngleInverseDialog, {{"Y1", "100"}, {"X3", "100"}}},
    {"distance-distance", DistanceDistanceDialog,
     {{"X1", "0.5"}, {"Y1", "0"}, {"X2", "100.5"}, {"Y2", "0"}, {"D1", "60"}, {"D2", "80.25"}}},
    {"direction-direction", DirectionDirectionDialog,
     {{"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}, {"Z1D", "45"}, {"Z2D", "315"}}},
    {"angle-angle", AngleAngleDialog,
     {{"X1", "0"}, {"Y1", "0"}, {"XB1", "100"}, {"YB1", "0"}, {"X2", "100"}, {"Y2", "0"},
      {"XB2", "0"}, {"YB2", "0"}, {"A1D", "315"}, {"A2D", "45"}}},
    {"direction-distance", DirectionDistanceDialog,
     {{"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}, {"Z1D", "90"}, {"D", "50"}}},
    {"angle-distance", AngleDistanceDialog,
     {{"X1", "0"}, {"Y1", "0"}, {"XB1", "0"}, {"YB1", "100"}, {"X2", "100"}, {"Y2", "0"},
      {"A1D", "90"}, {"D2", "50"}}},
};

std::string FiledByDialog(const Case& c, test::TempDir& dir) {
  const std::string file = dir.file(std::string(c.command) + "-dialog.out");
  test::ScriptedHost host;
  host.fileNames = {file};
  host.resultCodes = {ResultClose};
  test::ScriptedForm form;
  FormValues entry;
  for (const auto& [name, text] : c.entry) entry.setText(name, text);
  entry.setChoice("FileBox", 1);
  form.entries = {entry};
  AppState state;
  const ComputationDialog dialog = c.dialog();
  DialogSession session = dialog.computation.start();
  RunComputationDialog(form, host, state, dialog, session);
  return test::ReadBytes(file);
}

std::string FiledByCli(const Case& c, test::TempDir& dir) {
  const std::string file = dir.file(std::string(c.command) + "-cli.out");
  std::string command = std::string(TRIVANTA_CLI) + " " + c.command;
  for (const auto& [name, text] : c.entry) command += " " + name + "=" + text;
  command += " --output '" + file + "' >/dev/null";
  if (test::RunCommand(command) != 0) return "exit code not 0";
  return test::ReadBytes(file);
}

}  // namespace

class ComputationFrontEndsTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogAndCommandFileTheSameBytes_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCases)); ++i) QTest::newRow(kCases[i].command) << i;
  }
  void dialogAndCommandFileTheSameBytes() {
    QFETCH(int, index);
    const Case& c = kCases[index];
    test::TempDir dir;
    const QByteArray dialog = QByteArray::fromStdString(FiledByDialog(c, dir));
    QVERIFY(!dialog.isEmpty());
    QCOMPARE(QByteArray::fromStdString(FiledByCli(c, dir)), dialog);
  }
};

QTEST_GUILESS_MAIN(ComputationFrontEndsTest)
#include "computation_front_ends_test.moc"
