// The intersection dialogs on the dialog road: filed results with heading and
// record end (nothing filed for a Retry), the boxes cleared after a failed
// computation, direction-direction ending on failure, and the default
// stations filled in on entering the first angle.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/cogo/intersection_dialogs.h"
#include "app/dialogs/form/field_form.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

const std::string kHeading = "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";

FormValues Entry(std::vector<std::pair<std::string, std::string>> texts, bool file = false) {
  FormValues v;
  for (auto& [name, text] : texts) v.setText(name, text);
  v.setChoice("FileBox", file ? 1 : 0);
  return v;
}

// One use of the dialog in a session of its own.
std::string RunDialog(EntryForm& form, Host& host, AppState& state,
                      const ComputationDialog& dialog) {
  DialogSession session = dialog.computation.start();
  return RunComputationDialog(form, host, state, dialog, session);
}

}  // namespace

class IntersectionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void distanceDistanceFilesTwoRecords() {
    test::TempDir dir;
    const std::string file = dir.file("int.out");
    test::ScriptedHost host;
    host.fileNames = {file};
    host.resultCodes = {ResultClose, ResultRetry, ResultClose};
    test::ScriptedForm form;
    const auto stations = std::vector<std::pair<std::string, std::string>>{
        {"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}};
    auto with = [&](const char* d1, const char* d2) {
      auto texts = stations;
      texts.push_back({"D1", d1});
      texts.push_back({"D2", d2});
      return texts;
    };
    form.entries = {Entry(with("60", "80"), true), Entry(with("80", "60")),
                    Entry(with("80", "60"))};
    AppState state;
    QCOMPARE(RunDialog(form, host, state, DistanceDistanceDialog()), file);
    QCOMPARE(host.log[0], std::string("save:  Distance - Distance Intersection"));
    QCOMPARE(form.log, (std::vector<std::string>{"show", "clear: D1,D2", "show", "show",
                                                 "clear: D1,D2", "show"}));
    // 60-80-100 and 80-60-100 triangles: the points 36 and 64 east of station 1.
    auto record = [&](const char* d1, const char* d2, const char* x) {
      return kHeading + "     Station 1, (0, 0)\r\n     Distance 1: " + d1 +
             "\r\n\r\n     Station 2, (100, 0)\r\n     Distance 2: " + d2 +
             "\r\n\r\n     Intersections at \r\n          (" + x + ", -48.000)\r\n          (" +
             x + ", 48.000)\r\n\r\n" + "\r\n\r\n";
    };
    QCOMPARE(test::ReadBytes(file), record("60", "80", "36.000") + record("80", "60", "64.000"));
  }

  // Each problem's filed record: the heading, the result text as shown, then
  // its own record end (direction-direction none, angle-angle one line end,
  // the others two).
  void everyProblemFilesItsOwnRecordEnd() {
    using Dialog = ComputationDialog (*)();
    using Texts = std::vector<std::pair<std::string, std::string>>;
    const Texts s1s2 = {{"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}};
    auto plus = [](Texts texts, const Texts& more) {
      texts.insert(texts.end(), more.begin(), more.end());
      return texts;
    };
    struct Case {
      Dialog dialog;
      Texts entry;
      std::string recordEnd;
    };
    const Case cases[] = {
        {DirectionDirectionDialog, plus(s1s2, {{"Z1D", "45"}, {"Z2D", "315"}}), ""},
        {AngleAngleDialog,
         plus(s1s2, {{"XB1", "100"}, {"YB1", "0"}, {"XB2", "0"}, {"YB2", "0"},
                     {"A1D", "315"}, {"A2D", "45"}}),
         "\r\n"},
        {DirectionDistanceDialog, plus(s1s2, {{"Z1D", "90"}, {"D", "50"}}), "\r\n\r\n"},
        {AngleDistanceDialog,
         {{"X1", "0"}, {"Y1", "0"}, {"XB1", "0"}, {"YB1", "100"}, {"X2", "100"}, {"Y2", "0"},
          {"A1D", "90"}, {"D2", "50"}},
         "\r\n\r\n"},
    };
    for (const Case& c : cases) {
      test::TempDir dir;
      const std::string file = dir.file("int.out");
      test::ScriptedHost host;
      host.fileNames = {file};
      host.resultCodes = {ResultClose};
      test::ScriptedForm form;
      form.entries = {Entry(c.entry, true)};
      AppState state;
      QCOMPARE(RunDialog(form, host, state, c.dialog()), file);
      QVERIFY(host.messages.empty());
      QCOMPARE(test::ReadBytes(file), kHeading + state.resultText + c.recordEnd);
    }
  }

  void failedComputationClearsItsBoxes() {
    test::ScriptedHost host;
    test::ScriptedForm form;
    // Due east from (0,0); the circle of 2 about (10,10) misses the line.
    form.entries = {Entry({{"X1", "0"}, {"Y1", "0"}, {"X2", "10"}, {"Y2", "10"},
                           {"Z1D", "90"}, {"D", "2"}})};
    AppState state;
    QCOMPARE(RunDialog(form, host, state, DirectionDistanceDialog()), std::string());
    QCOMPARE(host.messages, std::vector<std::string>{"Sorry, a solution could not be determined."});
    QCOMPARE(form.log, (std::vector<std::string>{"show", "clear: Z1D,Z1M,Z1S,D", "focus: Z1D",
                                                 "show"}));
  }

  void directionDirectionEndsOnParallelLines() {
    test::ScriptedHost host;
    test::ScriptedForm form;
    form.entries = {Entry({{"X1", "0"}, {"Y1", "0"}, {"X2", "10"}, {"Y2", "0"},
                           {"Z1D", "10"}, {"Z2D", "190"}}),
                    Entry({{"X1", "never shown"}})};
    AppState state;
    RunDialog(form, host, state, DirectionDirectionDialog());
    QCOMPARE(form.log, std::vector<std::string>{"show"});
    QCOMPARE(host.messages,
             std::vector<std::string>{"Sorry, entered lines are parallel - no solution."});
  }

  void enteringTheFirstAngleFillsTheDefaultStations() {
    test::ScriptedHost host;
    const ComputationDialog dialog = AngleAngleDialog();
    FieldForm form(FormOf(dialog), host);
    InstallDefaultsOnEntry(form, dialog);
    form.setText("X1", "1");
    form.setText("Y1", "2");
    form.setText("XB1", "3");
    form.setText("YB1", "4");
    FormValues seen;
    QTimer::singleShot(20, &form, [&] {
      form.field("A1D")->setFocus();
      QApplication::processEvents();
      seen = form.values();
      form.reject();
    });
    form.execute();
    QCOMPARE(seen.text("X2"), std::string("3"));
    QCOMPARE(seen.text("Y2"), std::string("4"));
    QCOMPARE(seen.text("XB2"), std::string("1"));
    QCOMPARE(seen.text("YB2"), std::string("2"));
  }
};

QTEST_MAIN(IntersectionDialogTest)
#include "intersection_dialog_test.moc"
