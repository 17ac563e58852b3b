// The forward and inverse projection dialogs driven offscreen: the point
// entries show only when not reading a file, the datum list is preset from
// DatumIndex without opening the ellipsoid dialog, and a datum the user picks
// becomes the current one at once.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/geodesy/geodesy_dialogs.h"
#include "app/shell/command_registry.h"
#include "tests/support/scripted_host.h"

using namespace trv;
using namespace trv::app;

namespace {

// Runs action once the dialog is showing.
void WhenShown(QDialog& dialog, std::function<void()> action) {
  auto* timer = new QTimer(&dialog);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, timer, action] {
    if (!dialog.isVisible()) return;
    timer->stop();
    action();
  });
  timer->start();
}

void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

}  // namespace

class GeodesyDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void forwardEntriesShowOnlyWhenNotReadingAFile() {
    test::ScriptedHost host;
    AppState state;
    PlaneCoordinatesDialog dialog(PlaneDirection::Forward, host, state, {});
    QCOMPARE(dialog.windowTitle(), QString("Forward Coordinate Computations"));
    QVERIFY(dialog.readFileBox()->isChecked());
    QVERIFY(dialog.pointGroup()->isHidden());
    dialog.readFileBox()->setChecked(false);
    QVERIFY(!dialog.pointGroup()->isHidden());
    dialog.edit("PdText")->setText("40");
    dialog.edit("ldtext")->setText("81");
    const PlaneDialogFields f = dialog.fields();
    QVERIFY(!f.readFromFile);
    QCOMPARE(f.geodetic.latitude.degrees, std::string("40"));
    QCOMPARE(f.geodetic.longitude.degrees, std::string("81"));
    QVERIFY(!f.geodetic.south);
    QVERIFY(f.geodetic.west);  // "W" is the default
    QCOMPARE(static_cast<int>(f.units), static_cast<int>(PlaneUnits::Meters));
  }

  void datumListIsPresetQuietlyAndAChoiceTakesEffectAtOnce() {
    test::ScriptedHost host;
    AppState state;
    state.datumIndex = 3;
    PlaneCoordinatesDialog dialog(PlaneDirection::Inverse, host, state, {});
    QVERIFY(dialog.edit("XText") != nullptr);
    int presetIndex = -2;
    bool quietPreset = false;
    WhenShown(dialog, [&] {
      presetIndex = dialog.datumBox()->currentIndex();
      quietPreset = host.settings.empty();
      dialog.datumBox()->setCurrentIndex(0);
      emit dialog.datumBox()->activated(0);  // the user picks "GRS 80"
      Press(dialog, QDialogButtonBox::Ok);
    });
    const auto fields = dialog.run();
    QVERIFY(fields.has_value());
    QCOMPARE(presetIndex, 3);
    QVERIFY(quietPreset);
    QCOMPARE(state.datumIndex, 0);
    QCOMPARE(state.currentEllipse.name, std::string("GRS80"));
    QCOMPARE(host.settings["Trivanta/datum"], std::string("0"));
  }

  void cancelGivesNothing() {
    test::ScriptedHost host;
    AppState state;
    PlaneCoordinatesDialog dialog(PlaneDirection::Forward, host, state, {});
    WhenShown(dialog, [&] { Press(dialog, QDialogButtonBox::Cancel); });
    QVERIFY(!dialog.run().has_value());
  }

  // The captions, boxes and hints of both directions and of the ellipsoid dialog.
  void captionsAndHints() {
    test::ScriptedHost host;
    AppState state;
    PlaneCoordinatesDialog forward(PlaneDirection::Forward, host, state, {});
    PlaneCoordinatesDialog inverse(PlaneDirection::Inverse, host, state, {});
    FieldForm ellipse(EllipseFormDescription(), host);
    struct Case {
      const char* label;
      QString actual, expected;
    };
    auto box = [](QWidget* w) { return w ? w->parentWidget() : nullptr; };
    const Case cases[] = {
        {"forward placeholder", forward.datumBox()->placeholderText(),
         "<Select a reference datum>"},
        {"inverse placeholder", inverse.datumBox()->placeholderText(), "GRS 80"},
        {"datum hint", inverse.datumBox()->toolTip(), "Select the reference ellipsoid."},
        {"read-file caption", forward.readFileBox()->text(), "Read data from file"},
        {"forward read-file hint", forward.readFileBox()->toolTip(),
         "Select this box if your stations are in a file."},
        {"inverse read-file hint", inverse.readFileBox()->toolTip(),
         "Select this to read from a file."},
        {"forward units", qobject_cast<QGroupBox*>(box(forward.field("UnitsGroup")))->title(),
         " Conversion Units "},
        {"inverse units", qobject_cast<QGroupBox*>(box(inverse.field("UnitsGroup")))->title(),
         "  Computation Units  "},
        {"survey feet", forward.findChild<QRadioButton*>("UnitsGroup_1")->text(),
         "survey feet    "},
        {"point box", forward.pointGroup()->title(), "Coordinates of point"},
        {"latitude hint", forward.edit("PsText")->toolTip(),
         "Enter the geodetic latitude of the station to be converted."},
        {"grid hint", inverse.edit("YText")->toolTip(),
         "Enter the coordinates of the station to be converted."},
        {"ellipsoid caption", ellipse.windowTitle(), "Ellipsoid Parameters"},
        {"ellipsoid axis hint", ellipse.field("atext")->toolTip(),
         "Enter the semi-major axis of the ellipse."},
    };
    for (const Case& c : cases) QVERIFY2(c.actual == c.expected, c.label);
    QCOMPARE(inverse.windowTitle(), QString("Inverse Coordinate Computations"));
    QCOMPARE(forward.datumBox()->count(), 27);
    QVERIFY(inverse.pointGroup()->isHidden());
  }

  void theFourProjectionCommandsAreRegistered() {
    for (const char* handler : {"N31983ForwardComputations1Click", "N41983InverseComputations1Click",
                                "N31983ForwardComputations2Click", "N4InverseComputations1Click"})
      QVERIFY2(FindCommandAction(handler) != nullptr, handler);
  }
};

QTEST_MAIN(GeodesyDialogsTest)
#include "geodesy_dialogs_test.moc"
