// The GPS baseline command: the coordinate file check box, the open dialog's
// settings, and the report only after a successful adjustment.

#include <QTest>

#include "app/dialogs/adjust/gps_dialog.h"
#include "app/dialogs/form/field_form.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/read_stop.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

FormValues GeoBox(bool checked) {
  FormValues v;
  v.setChoice("GeoBox", checked ? 1 : 0);
  return v;
}

}  // namespace

class GpsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogOffersTheCoordinateFileClear() {
    test::ScriptedHost host;
    FieldForm form(GpsDialogDescription(), host);
    QCOMPARE(form.windowTitle(), QString("GPS Baseline Vector Adjustment"));
    QCOMPARE(form.values().checked("GeoBox"), false);
    QCOMPARE(GpsDialogDescription().helpTopic, 62);
  }

  void theReportFollowsWithTheCoordinateFileWhenChecked() {
    for (const bool checked : {false, true}) {
      test::TempDir dir;
      test::ScriptedHost host;
      host.fileNames = {dir.write("gps.dat", test::ReadBytes(TRIVANTA_EXAMPLES "/gps-network.dat"))};
      test::ScriptedForm form;
      form.entries = {GeoBox(checked)};
      std::vector<std::string> reports;
      RunGpsCommand(form, host, StatisticsSection::Omitted,
                    [&](const std::string& report) { reports.push_back(report); });
      QCOMPARE(host.log, std::vector<std::string>{"open: GPS Baseline Vector Adjustment"});
      QCOMPARE(host.fileRequests[0].helpTopic, 62);
      QCOMPARE(host.fileRequests[0].filter,
               std::string("Data file (*.dat)|*.dat|Output files (*.out)|*.out|Text "
                           "files|*.txt|all files *.*|*.*"));
      QCOMPARE(reports, std::vector<std::string>{dir.file("gps.OUT")});
      QCOMPARE(test::ReadBytes(dir.file("gps.XYZ")).empty(), !checked);
    }
  }

  void cancellingOrFailingShowsNothing() {
    test::TempDir dir;
    std::vector<std::string> reports;
    const auto show = [&](const std::string& report) { reports.push_back(report); };
    {
      test::ScriptedHost host;  // cancels the dialog itself
      test::ScriptedForm form;
      RunGpsCommand(form, host, StatisticsSection::Omitted, show);
      QVERIFY(host.log.empty());
    }
    {
      test::ScriptedHost host;
      host.fileNames = {dir.write("bad.dat", "t\n0 1 1\n")};
      test::ScriptedForm form;
      form.entries = {GeoBox(true)};
      RunGpsCommand(form, host, StatisticsSection::Omitted, show);
      QCOMPARE(test::LastReadStop(host.messages).message,
               std::string("Error in reading input file header information."));
    }
    QVERIFY(reports.empty());
  }
};

QTEST_MAIN(GpsDialogTest)
#include "gps_dialog_test.moc"
