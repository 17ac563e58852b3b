// The dialog road: re-entry after a bad field, Retry, the results window's
// choices, and filing results in a file chosen on the first OK.

#include <QTest>

#include "app/dialogs/form/dialog_road.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// The heading put before printed and filed text, each of its two lines ending in CR LF.
const std::string kHeading = "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";

// One dialog entry: the X text, and FileBox set to 1 when the results should be filed.
FormValues Entry(const std::string& value, bool file = false) {
  FormValues v;
  v.setText("X", value);
  v.setChoice("FileBox", file ? 1 : 0);
  return v;
}

// A step that takes a number field: "bad" fails on X, anything else gives "X = value".
Outcome Step(Host& host, const FormValues& v) {
  if (v.text("X") == "bad") {
    host.message("Please re-enter X.", MessageKind::Error, {});
    // BadField names X, so the road puts focus on that field before it shows the dialog again.
    return Outcome::BadField("X");
  }
  return Outcome::Done("X = " + v.text("X") + "\r\nend");
}

}  // namespace

class DialogRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void badFieldShowsTheDialogAgainThenResultsEnd() {
    test::ScriptedHost host;
    test::ScriptedForm form;
    AppState state;
    // The third entry is never read: after the results window closes with the default Close, the
    // road ends.
    form.entries = {Entry("bad"), Entry("5"), Entry("never read")};
    DialogRoad road;
    road.resultsCaption = "Course Inverse";
    const std::string report =
        RunDialogRoad(form, host, state, road, [&](const FormValues& v) { return Step(host, v); });
    // The return is empty because nothing was filed. The last result text is kept in AppState
    // instead.
    QCOMPARE(report, std::string());
    QCOMPARE(form.log, (std::vector<std::string>{"show", "focus: X", "show"}));
    QCOMPARE(host.log, (std::vector<std::string>{"message: Please re-enter X.",
                                                 "results: Course Inverse"}));
    QCOMPARE(state.resultText, std::string("X = 5\r\nend"));
  }

  // Each code of the results window and what the road does with it.
  void resultsWindowChoices_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shows");      // times the dialog was shown
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("printed");
    // Only Retry shows the dialog a second time, with the second entry. Every other code ends the
    // road after one show.
    QTest::newRow("retry shows the entries again") << int(ResultRetry) << 2 << "" << "";
    QTest::newRow("clipboard copies the text exactly") << int(ResultClipboard) << 1 << "X = 1\r\nend" << "";
    // Printing adds the heading and a final CR LF. The clipboard gets the result text exactly as
    // computed.
    QTest::newRow("print prints heading and text") << int(ResultPrint) << 1 << ""
        << QString::fromStdString(kHeading + "X = 1\r\nend\r\n");
    QTest::newRow("close leaves") << int(ResultClose) << 1 << "" << "";
    QTest::newRow("title bar close leaves") << int(ResultClosedByTitleBar) << 1 << "" << "";
  }
  void resultsWindowChoices() {
    QFETCH(int, code);
    QFETCH(int, shows);
    QFETCH(QString, clipboard);
    QFETCH(QString, printed);
    test::ScriptedHost host;
    host.resultCodes = {code};  // then the default, Close
    test::ScriptedForm form;
    form.entries = {Entry("1"), Entry("1")};
    AppState state;
    DialogRoad road;
    RunDialogRoad(form, host, state, road, [&](const FormValues& v) { return Step(host, v); });
    QCOMPARE(static_cast<int>(form.log.size()), shows);
    QCOMPARE(QString::fromStdString(host.clipboard), clipboard);
    QCOMPARE(QString::fromStdString(host.printed), printed);
  }

  void filedResultsAreAppendedAndFieldsCleared() {
    test::TempDir dir;
    const std::string path = dir.write("results.out", "old contents\r\n");
    test::ScriptedHost host;
    host.fileNames = {path};
    test::ScriptedForm form;
    form.entries = {Entry("1", true), Entry("2", false)};  // the box counts on the first OK only
    AppState state;
    DialogRoad road;
    road.fileCheckBox = "FileBox";
    road.fileRequest.title = "Output file";
    road.fileRecordEnd = "\r\n\r\n";
    road.clearAfterFiling = {"X"};
    const std::string report =
        RunDialogRoad(form, host, state, road, [&](const FormValues& v) { return Step(host, v); });
    QCOMPARE(report, path);
    // The old contents are gone, so the chosen file is started anew on the first filing and later
    // records are appended. Each record is the heading, the text, then the record end directly
    // after it.
    QCOMPARE(test::ReadBytes(path), kHeading + "X = 1\r\nend\r\n\r\n" + kHeading +
                                        "X = 2\r\nend\r\n\r\n");
    // X is cleared after each filing and before the next show. The third show has no entry left
    // and is cancelled.
    QCOMPARE(form.log, (std::vector<std::string>{"show", "clear: X", "show", "clear: X", "show"}));
    // The save dialog is shown once only, on the first OK; the second record goes to the same
    // file.
    QCOMPARE(host.fileRequests.size(), size_t(1));
  }

  // What follows each filed text is the computation's: a line end unless it
  // says otherwise, possibly nothing at all.
  void recordEndFollowsEachFiledText_data() {
    QTest::addColumn<QString>("recordEnd");  // "default" leaves the road's own
    QTest::addColumn<QString>("filed");
    QTest::newRow("default line end") << "default" << "X = 1\r\nend\r\n";
    QTest::newRow("nothing") << "" << "X = 1\r\nend";
    QTest::newRow("empty line after") << "\r\n\r\n" << "X = 1\r\nend\r\n\r\n";
  }
  void recordEndFollowsEachFiledText() {
    QFETCH(QString, recordEnd);
    QFETCH(QString, filed);
    test::TempDir dir;
    test::ScriptedHost host;
    host.fileNames = {dir.file("results.out")};
    test::ScriptedForm form;
    form.entries = {Entry("1", true)};
    AppState state;
    DialogRoad road;
    road.fileCheckBox = "FileBox";
    // The heading is turned off so the file holds only the text and the record end.
    road.fileHeading = false;
    if (recordEnd != "default") road.fileRecordEnd = recordEnd.toStdString();
    RunDialogRoad(form, host, state, road, [&](const FormValues& v) { return Step(host, v); });
    QCOMPARE(test::ReadBytes(dir.file("results.out")), filed.toStdString());
  }

  void fileChosenButNothingFiledIsLeftAlone() {
    test::TempDir dir;
    const std::string path = dir.write("keep.dat", "surveyor's data\r\n");
    test::ScriptedHost host;
    host.fileNames = {path};
    test::ScriptedForm form;
    form.entries = {Entry("bad", true)};  // then the user cancels
    AppState state;
    DialogRoad road;
    road.fileCheckBox = "FileBox";
    const std::string report =
        RunDialogRoad(form, host, state, road, [&](const FormValues& v) { return Step(host, v); });
    QCOMPARE(report, std::string());
    // A file chosen on OK but never written to keeps its bytes; it is not truncated before the
    // first record is filed.
    QCOMPARE(test::ReadBytes(path), std::string("surveyor's data\r\n"));
  }

  void unwritableResultsFileSaysSoAndShowsNothing() {
    test::TempDir dir;
    test::ScriptedHost host;
    // The folder does not exist, so the first filing fails. The message is shown once, no results
    // window follows, and the road ends after one show.
    host.fileNames = {dir.file("no/such/folder/out.txt")};
    test::ScriptedForm form;
    form.entries = {Entry("1", true), Entry("2", true)};
    AppState state;
    DialogRoad road;
    road.fileCheckBox = "FileBox";
    const std::string report =
        RunDialogRoad(form, host, state, road, [&](const FormValues& v) { return Step(host, v); });
    QCOMPARE(report, std::string());
    QCOMPARE(host.messages, (std::vector<std::string>{"Unable to write to file."}));
    QCOMPARE(form.log, (std::vector<std::string>{"show"}));
  }

  // No solution: the road shows the message, then ends or clears and shows
  // the dialog again, the focus on the named field or the first one cleared.
  void noSolution_data() {
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("named");    // the field the computation names
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QStringList>("formLog");
    QTest::newRow("ends the dialog") << true << "" << QStringList{"A"} << QStringList{"show"};
    QTest::newRow("clears, focus on the first cleared")
        << false << "" << QStringList{"A", "B"}
        << QStringList{"show", "clear: A,B", "focus: A", "show"};
    QTest::newRow("focus on the named field, nothing cleared")
        << false << "B" << QStringList{} << QStringList{"show", "focus: B", "show"};
  }
  void noSolution() {
    QFETCH(bool, ends);
    QFETCH(QString, named);
    QFETCH(QStringList, cleared);
    QFETCH(QStringList, formLog);
    test::ScriptedHost host;
    test::ScriptedForm form;
    form.entries = {Entry("1")};
    AppState state;
    DialogRoad road;
    road.endOnNoSolution = ends;
    // Fields cleared when there is no solution. Their order decides which one gets the focus when
    // no field is named.
    for (const QString& name : cleared) road.clearAfterNoSolution.push_back(name.toStdString());
    RunDialogRoad(form, host, state, road, [&](const FormValues&) {
      // An empty name means the computation names no field.
      return Outcome::NoSolution("No solution.", named.toStdString());
    });
    std::vector<std::string> expected;
    for (const QString& line : formLog) expected.push_back(line.toStdString());
    QCOMPARE(form.log, expected);
    // The no-solution message is shown in every row, whether the road ends or shows the dialog
    // again.
    QCOMPARE(host.log, std::vector<std::string>{"message: No solution."});
  }
};

// No widget is created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(DialogRoadTest)
#include "dialog_road_test.moc"
