// The 3D conformal command: its dialog, the open dialog's settings, and the
// report shown only after a successful computation; the 2D file command is
// registered on the file road.

#include <QTest>

#include "app/dialogs/form/field_form.h"
#include "app/dialogs/photo/conformal_dialogs.h"
#include "app/shell/command_registry.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

FormValues Options(bool matrices, bool statistics) {
  FormValues v;
  v.setChoice("MatrixBox", matrices ? 1 : 0);
  v.setChoice("StatsBox", statistics ? 1 : 0);
  return v;
}

}  // namespace

class ConformalDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogOpensWithBothOptionsClear() {
    test::ScriptedHost host;
    FieldForm form(ThreeDDescription(), host);
    QCOMPARE(form.windowTitle(), QString("3 D Conformal Coordinate Transformation"));
    QCOMPARE(form.values().checked("MatrixBox"), false);
    QCOMPARE(form.values().checked("StatsBox"), false);
    QCOMPARE(ThreeDDescription().helpTopic, 64);
  }

  void optionsThenFileThenReport() {
    test::TempDir dir;
    const std::string data =
        dir.write("strip3.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/conformal-3d.dat"));
    test::ScriptedHost host;
    host.fileNames = {data};
    test::ScriptedForm form;
    form.entries = {Options(false, true)};
    std::vector<std::string> shown;
    RunThreeDCommand(form, host, [&](const std::string& r) { shown.push_back(r); });
    QCOMPARE(host.log, std::vector<std::string>{
                           "open: Three-dimensional Conformal Coordinate Computations"});
    QCOMPARE(host.fileRequests[0].helpTopic, 64);
    QVERIFY(host.fileRequests[0].mustExist);
    QCOMPARE(host.fileRequests[0].filter,
             std::string("Data files (*.dat)|*.dat|Output files (*.out)|*.out|all files (*.*)|*.*"));
    QCOMPARE(shown, std::vector<std::string>{dir.file("strip3.out")});
    QCOMPARE(test::ReadBytes(dir.file("strip3.out")),
             test::ReadBytes(TRIVANTA_SOURCE_DIR "/tests/data/photo/strip3_statistics.out.expected"));
  }

  void cancellingOrFailingShowsNothing() {
    test::TempDir dir;
    std::vector<std::string> shown;
    auto show = [&](const std::string& r) { shown.push_back(r); };
    {
      test::ScriptedHost host;  // the dialog is cancelled
      test::ScriptedForm form;
      RunThreeDCommand(form, host, show);
      QVERIFY(host.log.empty());
    }
    {
      test::ScriptedHost host;  // the open dialog is cancelled
      test::ScriptedForm form;
      form.entries = {Options(true, true)};
      RunThreeDCommand(form, host, show);
      QCOMPARE(host.log.size(), size_t{1});
    }
    {
      test::ScriptedHost host;
      host.fileNames = {dir.write("few.dat", "T\n2 2 3\n")};
      test::ScriptedForm form;
      form.entries = {Options(false, false)};
      RunThreeDCommand(form, host, show);
      QCOMPARE(test::WithoutStop(host.messages).size(), size_t{1});
    }
    QVERIFY(shown.empty());
  }

  void bothCommandsAreRegistered() {
    const CommandAction* two = FindCommandAction("N2DConformalCoordTrans1Click");
    QVERIFY(two && std::holds_alternative<FileComputation>(*two));
    const CommandAction* three = FindCommandAction("N3DConformalCoordTrans1Click");
    QVERIFY(three && std::holds_alternative<DialogCommand>(*three));
  }
};

QTEST_MAIN(ConformalDialogTest)
#include "conformal_dialog_test.moc"
