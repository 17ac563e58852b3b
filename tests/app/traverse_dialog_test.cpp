// The traverse command: the kind must be chosen, the open dialog's settings,
// and the plot and report only after a successful computation.

#include <QTest>

#include "app/dialogs/form/field_form.h"
#include "app/dialogs/traverse/trav_dlg.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// Builds one dialog entry from the traverse kind's radio index, where -1 means no kind is chosen,
// and the script box as 1 or 0.
FormValues Choice(int kind, bool script = false) {
  FormValues v;
  v.setChoice("TravGroup", kind);
  v.setChoice("ScriptBox", script ? 1 : 0);
  return v;
}

struct Shown {
  std::vector<size_t> plots;  // station counts
  std::vector<std::string> reports;
  // These are the two callbacks that RunTraverseCommand is given. The plot callback records the
  // run's count of x values and the report callback records the string it receives, so a test can
  // tell whether either was reached.
  TraverseCommandActions actions() {
    return {[this](const TraverseRun& run) { plots.push_back(run.x.size()); },
            [this](const std::string& report) { reports.push_back(report); }};
  }
};

}  // namespace

class TraverseDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogListsTheSixKindsWithNoneChosen() {
    test::ScriptedHost host;
    FieldForm form(TravDlgDescription(), host);
    QCOMPARE(form.windowTitle(), QString("Traverse Computations"));
    // An index of -1 shows that no kind is chosen when the form opens.
    QCOMPARE(form.values().choice("TravGroup"), -1);
    QCOMPARE(form.values().checked("ScriptBox"), false);
    QCOMPARE(TravDlgDescription().fields[0].options[0], std::string("Link Traverse with  bearings"));
    QCOMPARE(TravDlgDescription().helpTopic, 9);
  }

  void aKindMustBeChosenThenThePlotAndTheReportFollow() {
    test::TempDir dir;
    // The file holds a name line, a course count of 4 and four course lines, then a closing line.
    const std::string data = dir.write("lot.dat", "lot\n4\n100 0 0 0\n100 90 0 0\n100 180 0 0\n"
                                                   "100.02 270 0 0\n0 0\n");
    test::ScriptedHost host;
    host.fileNames = {data};
    test::ScriptedForm form;
    // The first entry chooses no kind and is answered with the message, and the form is then shown
    // again. The second entry picks kind 4 with the script box checked.
    form.entries = {Choice(-1), Choice(4, true)};
    Shown shown;
    RunTraverseCommand(form, host, shown.actions());
    QCOMPARE(host.log, (std::vector<std::string>{
                           "message: You must select one of the six types of traverses.",
                           "open: Polygon Traverse File"}));
    QCOMPARE(host.fileRequests[0].helpTopic, 9);
    QVERIFY(host.fileRequests[0].mustExist);
    QCOMPARE(host.fileRequests[0].filter,
             std::string("Data files (*.dat)|*.dat|Output files (*.out)|*.out|Text files "
                         "(*.txt)|*.txt|all files (*.*)|*.*"));
    // With four courses the run's x values hold five stations.
    QCOMPARE(shown.plots, std::vector<size_t>{5});  // four courses, five stations
    // The report takes the data file's name with .OUT in the same folder, and the script file
    // takes it with .SCR.
    QCOMPARE(shown.reports, std::vector<std::string>{dir.file("lot.OUT")});
    // An rfind from position 0 that returns 0 means the script file starts with this line.
    QVERIFY(test::ReadBytes(dir.file("lot.SCR")).rfind("setvar PDMODE 32\r\n", 0) == 0);
  }

  // All three runs share one Shown, so a plot or report from any of them fails the final checks.
  void cancellingOrFailingShowsNothing() {
    test::TempDir dir;
    Shown shown;
    {
      test::ScriptedHost host;  // cancels the open dialog
      test::ScriptedForm form;
      form.entries = {Choice(0)};
      RunTraverseCommand(form, host, shown.actions());
      // With no file names scripted, the host cancels the open dialog, which is logged with kind
      // 0's title.
      QCOMPARE(host.log, std::vector<std::string>{"open: Link Traverse File"});
    }
    {
      test::ScriptedHost host;
      // A course count of 0 on the second line stops the read with a message.
      host.fileNames = {dir.write("bad.dat", "bad\n0\n")};
      test::ScriptedForm form;
      form.entries = {Choice(1)};
      RunTraverseCommand(form, host, shown.actions());
      QCOMPARE(test::LastReadStop(host.messages).message,
               std::string("Error in second line of file reading number of courses"));
    }
    {
      test::ScriptedHost host;  // cancels the dialog itself
      test::ScriptedForm form;
      // With no entries, the form's execute returns nothing, as Cancel does, so the host is never
      // asked anything.
      RunTraverseCommand(form, host, shown.actions());
      QVERIFY(host.log.empty());
    }
    QVERIFY(shown.plots.empty());
    QVERIFY(shown.reports.empty());
  }
};

QTEST_MAIN(TraverseDialogTest)
#include "traverse_dialog_test.moc"
