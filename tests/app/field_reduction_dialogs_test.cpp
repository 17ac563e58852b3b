// The radial, stadia and forward commands on the desktop: the options'
// messages, the open and save dialogs, when the plot and the report are shown,
// and the course loop's Retry.

#include <QTest>

#include <filesystem>

#include "app/dialogs/form/field_form.h"
#include "app/dialogs/traverse/forward_form.h"
#include "app/dialogs/traverse/radial_form.h"
#include "app/dialogs/traverse/stadia_form.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

FormValues Radial(bool script, const std::string& scale) {
  // One entry of the radial dialog: units choice 1, the script box set or clear, and the map-scale
  // denominator as text.
  FormValues v;
  v.setChoice("UnitsGroup", 1);
  v.setChoice("AcadBox", script ? 1 : 0);
  v.setText("mstext", scale);
  return v;
}

}  // namespace

class FieldReductionDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogsOpenWithTheirDefaults() {
    test::ScriptedHost host;
    FieldForm radial(RadialFormDescription(), host);
    QCOMPARE(radial.windowTitle(), QString("Radial Survey Notes Reduction"));
    QCOMPARE(radial.values().choice("UnitsGroup"), 1);  // Meters
    FieldForm stadia(StadiaFormDescription(), host);
    QCOMPARE(stadia.values().text("ktext"), std::string("100"));
    QCOMPARE(stadia.values().text("dtext"), std::string("0.02"));
    FieldForm course(ForwardCourseDescription(), host);
    QCOMPARE(course.values().choice("Opt"), 1);  // Radial
  }

  void radialAsksForTheScaleAgainThenPlotsAndReports() {
    test::TempDir dir;
    test::ScriptedHost host;
    host.fileNames = {dir.write("n.dat", "n\nST 0 0 0 0 0\nQ 10 90 0 0\n")};
    test::ScriptedForm form;
    // "0" is not accepted as the scale denominator, so two entries are used. The first draws the
    // re-enter message and the second, "250", goes through.
    form.entries = {Radial(true, "0"), Radial(true, "250")};
    std::vector<size_t> plots;
    std::vector<std::string> reports;
    RunRadialCommand(form, host,
                     {[&](const RadialRun& run) { plots.push_back(run.stations.size()); },
                      [&](const std::string& r) { reports.push_back(r); }});
    // The message comes before the open dialog, so the scale is checked before any file is asked
    // for. The dialog title keeps its surrounding spaces.
    QCOMPARE(host.log, (std::vector<std::string>{
                           "message: Please re-enter the denominator of the map scale.",
                           "open:  Radial Survey Data Reduction "}));
    // form.log[1] is the step between the two shows, where focus moves to the scale field.
    QCOMPARE(form.log[1], std::string("focus: mstext"));
    // The plot callback runs once with two entries in run.stations. The report path is the data
    // file's stem with ".OUT".
    QCOMPARE(plots, std::vector<size_t>{2});
    QCOMPARE(reports, std::vector<std::string>{dir.file("n.OUT")});
  }

  // A bad point line fails the run: nothing is shown and no file is written.
  void radialBadPointFailsWithoutWritingAnything() {
    test::TempDir dir;
    test::ScriptedHost host;
    host.fileNames = {dir.write("n.dat", "n\nST 0 0 0 0 0\nA 10 0 0 0\nB x 0 0 0\n")};
    test::ScriptedForm form;
    form.entries = {Radial(false, "")};
    int plots = 0;
    std::vector<std::string> reports;
    RunRadialCommand(form, host, {[&](const RadialRun&) { ++plots; },
                                  [&](const std::string& r) { reports.push_back(r); }});
    QCOMPARE(plots, 0);
    QCOMPARE(reports.size(), size_t{0});
    QCOMPARE(test::LastReadStop(host.messages).message,
             std::string("Error in reading distance in point B"));
    QCOMPARE(test::LastReadStop(host.messages).line, 4);
    // Neither output file exists, so a point that fails part way through the file leaves no
    // partial output.
    QVERIFY(!std::filesystem::exists(dir.file("n.OUT")));
    QVERIFY(!std::filesystem::exists(dir.file("n.PTS")));
  }

  void stadiaReadsItsConstantsInOrder() {
    test::TempDir dir;
    test::ScriptedHost host;
    host.fileNames = {dir.write("s.dat", "s\nST 0 0 0 0 0 50 1.5\nA 1 1.5 0 0 0 0 0 0\n")};
    test::ScriptedForm form;
    FormValues bad;
    bad.setText("ktext", "100");
    // Only the C constant differs between the two entries. "zero" is not a number, so the dialog
    // shows again with focus on Ctext.
    bad.setText("Ctext", "zero");
    FormValues good = bad;
    good.setText("Ctext", "0");
    form.entries = {bad, good};
    std::vector<std::string> reports;
    RunStadiaCommand(form, host, [&](const std::string& r) { reports.push_back(r); });
    // The lines of this message are separated by a lone CR, not CR LF.
    QCOMPARE(host.messages.back(), std::string("Please re-enter stadia constant. Typically use:\r"
                                               "   0 - for theodolites\r   1 - for transits."));
    QCOMPARE(form.log[1], std::string("focus: Ctext"));
    QCOMPARE(host.fileRequests[0].title, std::string(" Stadia Data Reduction "));
    QCOMPARE(reports, std::vector<std::string>{dir.file("s.OUT")});
  }

  void forwardRetryDoesNotAdvanceTheTraverse() {
    test::ScriptedHost host;
    // One code per results window: Retry after the first course, then Close after each of the
    // other two.
    host.resultCodes = {ResultRetry, ResultClose, ResultClose};
    test::ScriptedForm setup;
    FormValues station;
    station.setText("X1", "1000");
    station.setText("Y1", "1000");
    setup.entries = {station};
    test::ScriptedForm course;
    FormValues east;
    east.setText("D", "100");
    east.setText("A1d", "90");
    east.setChoice("Opt", 0);  // traverse
    // Three identical entries, one for each time the course dialog is shown, the retried one
    // included.
    course.entries = {east, east, east};
    AppState state;
    std::vector<std::string> shown;
    RunForwardCommand(setup, course, host, state, [&](const std::string& f) { shown.push_back(f); });
    QCOMPARE(host.resultTexts.size(), size_t{3});
    // The retried course 1 is not taken: course 2 starts from the set-up again,
    // and course 3 from course 2's sighted station (back azimuth 270, + 90 = 0).
    QVERIFY(host.resultTexts[1].find("Course 2 Data") != std::string::npos);
    QVERIFY(host.resultTexts[1].find("Occupied station coordinates: (1,000.000,1,000.000)") !=
            std::string::npos);
    QVERIFY(host.resultTexts[2].find("Sighted station coordinates: (1,100.000,1,100.000)") !=
            std::string::npos);
    // No entry asks for filing, so the callback for a filed result never runs.
    QVERIFY(shown.empty());  // nothing was filed
  }
};

QTEST_MAIN(FieldReductionDialogsTest)
#include "field_reduction_dialogs_test.moc"
