// The course inverse dialog driven offscreen: a bad field shows its two
// messages and the dialog again with the entries kept; Retry returns to the
// entries; a closed result is filed with its heading and the fields cleared.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "app/dialogs/form/field_form.h"
#include "app/dialogs/inverse/inverse_dialogs.h"
#include "tests/support/form_script.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

using test::FormScript;

// Puts Latin-1 text into the named field of the form, read as a QLineEdit, the way a user's typing
// would leave it before a button is pressed.
void Type(FieldForm& form, const char* name, const char* text) {
  qobject_cast<QLineEdit*>(form.field(name))->setText(QString::fromLatin1(text));
}

// Reads a field back, so that a later step of the script can record what the dialog kept or
// cleared when it was shown again.
QString Text(FieldForm& form, const char* name) {
  return qobject_cast<QLineEdit*>(form.field(name))->text();
}

// Clicks one standard button of the form's button box, ending that showing of the dialog the way a
// user would.
void Press(FieldForm& form, QDialogButtonBox::StandardButton which) {
  form.findChild<QDialogButtonBox*>()->button(which)->click();
}

}  // namespace

class InverseDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Trace: "12a" fails to parse, so the save request (checked first) is followed by two messages
  // and the dialog again; the valid entries give a result, the host answers Retry and the entries
  // return; Ok gives the same result again, the host answers Close, and it is filed.
  void badFieldRetryAndFiledResult() {
    test::TempDir dir;
    const std::string file = dir.file("inverse.out");
    test::ScriptedHost host;
    host.fileNames = {file};
    // Taken in order, one for each result shown: the first sends the dialog back with its entries,
    // the second closes it.
    host.resultCodes = {ResultRetry, ResultClose};
    AppState state;
    const ComputationDialog dialog = CourseInverseDialog();
    FieldForm form(FormOf(dialog), host);
    QCOMPARE(form.windowTitle(), QString("Inverse between two points"));

    // Each is captured at the start of the step after the event it checks, while the form is
    // showing again.
    QString keptAfterBadField, keptAfterRetry, clearedAfterFiling;
    // Each lambda runs at one showing of the form, in order; finished() below proves that all four
    // showings happened.
    FormScript script(form, {
        [&] {
          Type(form, "X1", "12a");
          qobject_cast<QCheckBox*>(form.field("FileBox"))->setChecked(true);
          Press(form, QDialogButtonBox::Ok);
        },
        [&] {
          keptAfterBadField = Text(form, "X1");
          Type(form, "X1", "0");
          Type(form, "Y1", "");  // an empty field counts as 0
          Type(form, "X2", "-100");
          Type(form, "Y2", "-100");
          Press(form, QDialogButtonBox::Ok);
        },
        [&] {
          keptAfterRetry = Text(form, "X2");
          Press(form, QDialogButtonBox::Ok);
        },
        [&] {
          clearedAfterFiling = Text(form, "X2");
          Press(form, QDialogButtonBox::Cancel);
        },
    });
    DialogSession session = dialog.computation.start();
    // Returns the path of the file that was filed and shown, compared with the chosen file name
    // below.
    const std::string shown = RunComputationDialog(form, host, state, dialog, session);
    QVERIFY(script.finished());

    QCOMPARE(keptAfterBadField, QString("12a"));
    QCOMPARE(keptAfterRetry, QString("-100"));
    QCOMPARE(clearedAfterFiling, QString());
    QCOMPARE(shown, file);
    // Five entries: the save request, the two messages for the bad field, and one entry for each
    // of the two results shown.
    QCOMPARE(host.log.size(), size_t(5));
    QCOMPARE(host.log[0], std::string("save: File for Inverse Station Coordinates"));
    QVERIFY(host.log[1].rfind("message: Double expected in read", 0) == 0);
    QCOMPARE(host.log[2], std::string("message: Enter X coordinate of first station."));
    QCOMPARE(host.log[3], std::string("results: Course Inverse"));
    QCOMPARE(host.log[4], std::string("results: Course Inverse"));

    // From (0,0) to (-100,-100): distance sqrt(100² + 100²) = 141.421; the line runs south-west,
    // so the azimuth is 225° and the bearing S45°W.
    const std::string result =
        "     Occupied station coordinates: (0.000,0.000)\r\n"
        "     Sighted station coordinates: (-100.000,-100.000)\r\n\r\n"
        "     Distance: 141.421\r\n"
        "     Azimuth: 225\xB0" "00'00.0\"\r\n"
        "     Bearing: S45\xB0" "00'00.0\"W\r\n\r\n";
    QCOMPARE(state.resultText, result);
    // The file holds a two-line heading, then the result, then one more CRLF.
    QCOMPARE(test::ReadBytes(file), "          Trivanta for Windows\r\n"
                                    "          ~~~~~~~~~~~~~~~~~~~~\r\n" + result + "\r\n");
  }

  // Here the file holds only the result and its CRLF, with no heading, unlike the course inverse.
  void angleInverseFilesWithoutHeading() {
    test::TempDir dir;
    const std::string file = dir.file("angles.out");
    test::ScriptedHost host;
    host.fileNames = {file};
    AppState state;
    const ComputationDialog dialog = AngleInverseDialog();
    FieldForm form(FormOf(dialog), host);
    FormScript script(form, {
        [&] {
          // Only Y1 and X3 are set; the remaining coordinate fields are left empty.
          Type(form, "Y1", "100");
          Type(form, "X3", "100");
          qobject_cast<QCheckBox*>(form.field("FileBox"))->setChecked(true);
          Press(form, QDialogButtonBox::Ok);
        },
        [&] { Press(form, QDialogButtonBox::Cancel); },
    });
    DialogSession session = dialog.computation.start();
    QCOMPARE(RunComputationDialog(form, host, state, dialog, session), file);
    QCOMPARE(host.log[0], std::string("save: Output File for Angle Inverse"));
    // The save request for the angle inverse asks for filter index 2.
    QCOMPARE(host.fileRequests[0].filterIndex, 2);
    QCOMPARE(test::ReadBytes(file), state.resultText + "\r\n");
    QVERIFY(state.resultText.find("     Clockwise Angle: 90\xB0" "00'00.0\"") != std::string::npos);
  }
};

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(InverseDialogTest)
#include "inverse_dialog_test.moc"
