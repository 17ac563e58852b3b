// The geodetic dialogs on the dialog road with scripted entries: the datum of
// the list becomes the current one on OK and names the result, no datum asks
// for one, radio choices reach the computation, and the geocentric file mode
// converts a data file and ends the dialog.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "app/dialogs/form/field_form.h"
#include "app/dialogs/geodesy/geodetic_dialogs.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

const EllipseDialog kNoEllipse = [](const EllipseFields&) -> std::optional<EllipseFields> {
  return std::nullopt;
};

FormValues Entries(const std::map<std::string, std::string>& texts,
                   const std::map<std::string, int>& choices = {}) {
  FormValues v;
  for (const auto& [name, text] : texts) v.setText(name, text);
  for (const auto& [name, index] : choices) v.setChoice(name, index);
  return v;
}

}  // namespace

class GeodeticDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void datumOfTheListIsMadeCurrentAndNamesTheResult() {
    test::ScriptedHost host;
    AppState state;
    state.datumIndex = kDatumGrs80;
    state.currentEllipse = BuiltInEllipsoid(kDatumGrs80);
    test::ScriptedForm form;
    form.entries.push_back(Entries({{"DatumBox", "Clarke 1866"}, {"LatD", "45"}}));
    std::string report;
    RunDatumComputation(form, host, state, RadiiDialog(), kNoEllipse, report);
    // Clarke 1866 (a 6378206.4, b 6356583.8) at 45 degrees: M = a (1 - e2) / W^3.
    QCOMPARE(DatumListTexts()[static_cast<size_t>(state.datumIndex)], std::string("Clarke 1866"));
    QCOMPARE(host.settings["Trivanta/datum"], std::to_string(state.datumIndex));
    QCOMPARE(host.resultTexts.size(), size_t{1});
    QVERIFY(host.resultTexts[0].find("Radius in Meridian, M = 6,367,330.852 meters") != std::string::npos);
    QVERIFY(report.empty());
  }

  void withoutADatumTheDialogAsksForOne() {
    test::ScriptedHost host;
    AppState state;  // no datum chosen yet
    test::ScriptedForm form;
    form.entries.push_back(Entries({{"DatumBox", ""}, {"LatD", "45"}}));
    std::string report;
    RunDatumComputation(form, host, state, RadiiDialog(), kNoEllipse, report);
    QCOMPARE(host.messages, std::vector<std::string>{"Please select an ellipse."});
    QCOMPARE(form.log, (std::vector<std::string>{"show", "focus: DatumBox", "show"}));
    QVERIFY(host.resultTexts.empty());
  }

  void radioChoicesReachTheComputation() {
    test::ScriptedHost host;
    AppState state;
    test::ScriptedForm form;
    form.entries.push_back(Entries({{"DatumBox", "GRS 80"}, {"S", "5000"}, {"LatD", "45"},
                                    {"AzD", "30"}, {"H1", "100"}, {"HI", "1.5"}, {"Z1D", "88"}},
                                   {{"Method", 1}, {"FileBox", 0}}));
    std::string report;
    RunDatumComputation(form, host, state, DistanceReductionDialog(), kNoEllipse, report);
    QCOMPARE(host.resultTexts.size(), size_t{1});
    QVERIFY(host.resultTexts[0].find("Zenith angle at station 1: 88") != std::string::npos);
  }

  void geocentricFileModeConvertsTheFileAndEnds() {
    test::TempDir dir;
    const std::string data = dir.write("p.dat", "BM01 40 00 00 -105 00 00 1600\r\n");
    test::ScriptedHost host;
    host.fileNames.push_back(data);
    AppState state;
    test::ScriptedForm form;
    form.entries.push_back(Entries({{"DatumBox", "GRS 80"}}, {{"ReadFileBox", 1}}));
    std::string report;
    const std::string filed =
        RunDatumComputation(form, host, state, GeocentricForwardDialog(), kNoEllipse, report);
    QVERIFY(filed.empty());
    QCOMPARE(report, dir.file("p.out"));
    QCOMPARE(form.log, std::vector<std::string>{"show"});
    QCOMPARE(host.fileRequests.size(), size_t{1});
    QCOMPARE(host.fileRequests[0].title, std::string("Geocentric Forward Coordinate Computations"));
    QVERIFY(test::ReadBytes(report).find("-1,266,643.13605") != std::string::npos);
  }

  void forwardDialogNamesItsBoxesAfterTheObservationKind() {
    test::ScriptedHost host;
    FieldForm form(FormOf(GeodeticForwardDialog()), host);
    FollowObservationKind(form);
    form.show();
    const auto caption = [&form](const char* name) {
      for (QLabel* label : form.findChildren<QLabel*>())
        if (label->buddy() == form.field(name)) return label;
      return static_cast<QLabel*>(nullptr);
    };
    QCOMPARE(caption("Obs1")->text(), QString("&Distance = "));  // mark to mark, the default
    QVERIFY(form.field("Obs2")->isHidden());
    QVERIFY(!form.field("AzD")->isHidden());
    form.findChild<QRadioButton*>("ObsGroup_0")->click();
    QCOMPARE(caption("Obs1")->text(), QString("dn ="));
    QCOMPARE(caption("Obs3")->text(), QString("du ="));
    QVERIFY(!form.field("Obs2")->isHidden());
    QVERIFY(form.field("AzD")->parentWidget()->isHidden());
    form.findChild<QRadioButton*>("ObsGroup_1")->click();
    QCOMPARE(caption("Obs2")->text(), QString("dy ="));
  }

  void everyFormBuildsWithTheComputationsFields() {
    test::ScriptedHost host;
    for (const ComputationDialog& dialog :
         {GeodeticForwardDialog(), GeodeticInverseDialog(), RadiiDialog(), DistanceReductionDialog(),
          AzimuthReductionDialog(), HeightToLevelingDialog(), GeocentricForwardDialog(),
          GeocentricInverseDialog()}) {
      FieldForm form(FormOf(dialog), host);
      for (const std::string& name : dialog.computation.fields) {
        QVERIFY2(form.field(name) != nullptr, (dialog.computation.caption + ": " + name).c_str());
      }
    }
  }
};

QTEST_MAIN(GeodeticDialogsTest)
#include "geodetic_dialogs_test.moc"
