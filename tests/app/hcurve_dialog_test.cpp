// The staking notes dialog offscreen: its presets, the radius and degree of
// curvature boxes excluding each other, and its entries reaching the curve
// library under the library's names.

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "app/dialogs/curves/hcurve_dialog.h"
#include "curves/horizontal_curve_run.h"
#include "tests/support/scripted_host.h"

using namespace trv;
using namespace trv::app;

class HCurveDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void presetsAndExclusiveRadiusAndDegree() {
    test::ScriptedHost host;
    FieldForm form(HorizontalCurveDescription(), host);
    LinkRadiusAndDegree(form);
    QCOMPARE(form.windowTitle(), QString("Horizontal Curve Computations"));
    auto* radius = qobject_cast<QCheckBox*>(form.field("RBOX"));
    auto* degree = qobject_cast<QCheckBox*>(form.field("DBOX"));
    QVERIFY(radius && degree);
    QVERIFY(radius->isChecked());
    QVERIFY(!degree->isChecked());
    QCOMPARE(qobject_cast<QLineEdit*>(form.field("X"))->text(), QString("10000.00"));

    degree->click();
    QVERIFY(degree->isChecked());
    QVERIFY(!radius->isChecked());
    radius->click();
    QVERIFY(radius->isChecked());
    QVERIFY(!degree->isChecked());
  }

  void entriesReachTheLibrary() {
    test::ScriptedHost host;
    FieldForm form(HorizontalCurveDescription(), host);
    form.setText("ID", "30");
    form.setText("R", "1000");
    form.setText("STATION", "12+34.56");
    form.setText("INTERVAL", "100");
    form.setChoice("DIRECTION", 0);  // "&Left"
    const FieldTexts texts = HorizontalCurveFieldTexts(form.values());
    QCOMPARE(QString::fromStdString(texts.text("DIRECTION")), QString("left"));
    QCOMPARE(QString::fromStdString(texts.text("UNITS")), QString("english"));
    QCOMPARE(QString::fromStdString(texts.text("IBOX")), QString("1"));
    QCOMPARE(QString::fromStdString(texts.text("DBOX")), QString("0"));
    const HorizontalCurveReading reading = ReadHorizontalCurve(texts, host);
    QVERIFY(reading.job.has_value());
    QVERIFY(host.messages.empty());
    QVERIFY(reading.job->elements.I < 0);
    QVERIFY(qAbs(reading.job->stations.PC - 966.6108) < 1e-4);
  }
};

QTEST_MAIN(HCurveDialogTest)
#include "hcurve_dialog_test.moc"
