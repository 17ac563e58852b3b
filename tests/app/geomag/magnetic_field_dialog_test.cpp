// The geomagnetic field dialog offscreen: the date lists appear one after the
// other and follow the model, the month and the leap year; "Manual entry"
// takes its years from the chosen file; one OK runs the computation on the
// entries, and a model without its file ends with the "cannot be found" message.
// The list offers the installed models only: none of USGS 95 and BGS 1910 ...
// BGS 1600, whose files are not shipped.

#include <QComboBox>
#include <QTest>
#include <cstdio>

#include "app/dialogs/geodesy/magnetic_field_dialog.h"
#include "app/shell/command_registry.h"
#include "core/computation/dialog_computation.h"
#include "geodesy/geomag/magnetic_field.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

const std::string kCoefficients = TRIVANTA_SOURCE_DIR "/data/geomag";
// Positions in the installed list: the long-standing entries without USGS 95
// and the BGS models, Manual entry, then the current models.
constexpr int kDgrf00 = 25, kManual = 26, kWmm2025 = 27;

QStringList Items(QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

void Choose(MagneticFieldDialog& dialog, const char* list, int index) {
  dialog.setChoice(list, index);
  if (std::string(list) == "ModelBox") dialog.chooseModel(index);
  if (std::string(list) == "YearBox") dialog.chooseYear(index);
  if (std::string(list) == "MonthBox") dialog.chooseMonth(index);
}

}  // namespace

class MagneticFieldDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void dateListsAppearInTurn() {
    test::ScriptedHost host;
    MagneticFieldDialog dialog(host, {kCoefficients});
    QCOMPARE(dialog.windowTitle(), QString("Geomagnetic Field Calculation"));
    QCOMPARE(dialog.list("ModelBox")->placeholderText(), QString("<select a data file>"));
    QCOMPARE(dialog.list("ModelBox")->itemText(0), QString("WMM 2005"));
    QCOMPARE(dialog.list("ModelBox")->itemText(kWmm2025), QString("WMM 2025"));
    QCOMPARE(dialog.list("ModelBox")->itemText(kManual), QString("Manual entry"));
    QCOMPARE(dialog.list("ModelBox")->itemText(kDgrf00), QString("DGRF 00"));
    QCOMPARE(dialog.list("ModelBox")->count(), 39);
    QVERIFY(!Items(dialog.list("ModelBox")).contains("BGS 1910"));
    QVERIFY(!Items(dialog.list("ModelBox")).contains("USGS 95"));
    QVERIFY(Items(dialog.list("ModelBox")).contains("DGRF 2015"));
    QVERIFY(!dialog.listShown("YearBox"));
    QVERIFY(!dialog.listShown("MonthBox"));
    QVERIFY(!dialog.listShown("DayBox"));

    Choose(dialog, "ModelBox", kWmm2025);
    QVERIFY(dialog.listShown("YearBox"));
    QVERIFY(!dialog.listShown("MonthBox"));
    QCOMPARE(Items(dialog.list("YearBox")),
             QStringList({"2025", "2026", "2027", "2028", "2029"}));
    QCOMPARE(dialog.list("YearBox")->currentIndex(), -1);

    Choose(dialog, "YearBox", 0);
    QVERIFY(dialog.listShown("MonthBox"));
    QVERIFY(!dialog.listShown("DayBox"));
    Choose(dialog, "MonthBox", 1);  // February 2025
    QVERIFY(dialog.listShown("DayBox"));
    QCOMPARE(dialog.list("DayBox")->count(), 28);
    Choose(dialog, "YearBox", 3);  // 2028, a leap year
    QCOMPARE(dialog.list("DayBox")->count(), 29);
    Choose(dialog, "MonthBox", 3);  // April
    QCOMPARE(dialog.list("DayBox")->count(), 30);
    Choose(dialog, "ModelBox", kDgrf00);  // 1900 is no leap year
    QCOMPARE(Items(dialog.list("YearBox")).front(), QString("1900"));
    Choose(dialog, "YearBox", 0);
    Choose(dialog, "MonthBox", 1);
    QCOMPARE(dialog.list("DayBox")->count(), 28);
  }

  void manualEntryTakesItsYearsFromTheFile() {
    test::ScriptedHost host;
    host.fileNames = {kCoefficients + "/WMM2020.cof", std::nullopt};
    MagneticFieldDialog dialog(host, {kCoefficients});
    Choose(dialog, "ModelBox", kManual);
    QCOMPARE(Items(dialog.list("YearBox")),
             QStringList({"2020", "2021", "2022", "2023", "2024"}));
    QVERIFY(host.fileRequests.at(0).filter.find("*.cof") != std::string::npos);
    QVERIFY(host.fileRequests.at(0).filter.find("*.dat") != std::string::npos);
    // Cancelled: WMM 2005 beside the program.
    Choose(dialog, "ModelBox", kManual);
    QCOMPARE(Items(dialog.list("YearBox")).front(), QString("2005"));
  }

  void okRunsTheComputationOnTheEntries() {
    test::ScriptedHost host;
    MagneticFieldDialog dialog(host, {"/nonexistent", kCoefficients});
    DialogSession session = MagneticField().start();
    Choose(dialog, "ModelBox", kWmm2025);
    dialog.setText("latd", "43");
    dialog.setText("LongD", "93");
    dialog.setChoice("EWGroup", 0);
    dialog.setText("EText", "65000");
    Choose(dialog, "YearBox", 0);

    const Outcome noMonth = dialog.pass(dialog.values(), session);
    QCOMPARE(noMonth.kind, Outcome::Kind::BadField);
    QCOMPARE(noMonth.field, std::string("MonthBox"));
    QCOMPARE(host.messages.back(), std::string("Please select a month."));

    Choose(dialog, "MonthBox", 0);
    Choose(dialog, "DayBox", 0);
    const Outcome done = dialog.pass(dialog.values(), session);
    QCOMPARE(done.kind, Outcome::Kind::Done);
    QVERIFY(done.text.rfind("     Magnetic Model: WMM-2025\r\n", 0) == 0);
    QVERIFY(done.text.find("          DATE =  1/ 1/2025\r\n") != std::string::npos);
    QVERIFY(done.text.find("      TI  =  55,627 nT                53 nT\r\n") != std::string::npos);

  }

  // A file removed after the list was made says so when its model is chosen.
  void aModelWhoseFileHasGoneIsReported() {
    test::TempDir folder;
    const std::string file =
        folder.write("WMM2020.cof", test::ReadBytes(kCoefficients + "/WMM2020.cof"));
    test::ScriptedHost host;
    MagneticFieldDialog dialog(host, {folder.path()});
    QCOMPARE(Items(dialog.list("ModelBox")), QStringList({"Manual entry", "WMM 2020"}));
    std::remove(file.c_str());
    DialogSession session = MagneticField().start();
    Choose(dialog, "ModelBox", 1);
    const Outcome missing = dialog.pass(dialog.values(), session);
    QCOMPARE(missing.kind, Outcome::Kind::NoSolution);
    QCOMPARE(missing.message, "Sorry, the file " + folder.path() +
                                  "/WMM2020.cof is cannot be found. Please reinstall software.");
  }

  void theMenuCommandIsRegistered() {
    QVERIFY(FindCommandAction("Magneticfieldparameterscomputations1Click"));
  }
};

QTEST_MAIN(MagneticFieldDialogTest)
#include "magnetic_field_dialog_test.moc"
