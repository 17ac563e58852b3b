// The field-entry dialog built from a description: what it returns, that it
// keeps or clears entries between showings, its Help button, the datum list
// and the fields shown only in a mode.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/form/field_form.h"
#include "tests/support/scripted_host.h"

using namespace trv;
using namespace trv::app;

namespace {

FormDescription Description() {
  return {"Geodetic Forward", 46,
          {FormField::Text("Dist", "&Distance", "100.0"),
           FormField::Dms("LatD", "LatM", "LatS", "&Latitude", {"N", "S"}, "LatDir"),
           FormField::Radio("Units", "Units", {"meters", "survey feet", "SI feet"}, 1),
           FormField::Check("FileBox", "&Write results to a file."),
           FormField::Combo("Datum", "Datum", {"Clarke 1866", "GRS 80"}, 1)}};
}

// Presses a button of the dialog once it is showing.
void PressLater(FieldForm& form, QDialogButtonBox::StandardButton which) {
  QTimer::singleShot(0, &form, [&form, which] {
    auto* box = form.findChild<QDialogButtonBox*>();
    box->button(which)->click();
  });
}

}  // namespace

class FieldFormTest : public QObject {
  Q_OBJECT

 private slots:
  void returnsEveryKindOfField() {
    test::ScriptedHost host;
    FieldForm form(Description(), host);
    QCOMPARE(form.windowTitle(), QString("Geodetic Forward"));
    qobject_cast<QLineEdit*>(form.field("LatD"))->setText("45");
    qobject_cast<QLineEdit*>(form.field("LatS"))->setText(QString::fromUtf8("30.5"));
    form.findChild<QRadioButton*>("LatDir_1")->setChecked(true);
    qobject_cast<QCheckBox*>(form.field("FileBox"))->setChecked(true);
    PressLater(form, QDialogButtonBox::Ok);
    const auto values = form.execute();
    QVERIFY(values.has_value());
    QCOMPARE(values->text("Dist"), std::string("100.0"));
    QCOMPARE(values->text("LatD"), std::string("45"));
    QCOMPARE(values->text("LatM"), std::string());
    QCOMPARE(values->text("LatS"), std::string("30.5"));
    QCOMPARE(values->choice("LatDir"), 1);
    QCOMPARE(values->choice("Units"), 1);
    QVERIFY(values->checked("FileBox"));
    QCOMPARE(values->choice("Datum"), 1);
    QCOMPARE(values->text("Datum"), std::string("GRS 80"));
  }

  void cancelGivesNothingAndEntriesStayForTheNextShowing() {
    test::ScriptedHost host;
    FieldForm form(Description(), host);
    form.setText("Dist", "250.5\xB1");  // Windows-1252 plus-minus survives the round trip
    PressLater(form, QDialogButtonBox::Cancel);
    QVERIFY(!form.execute().has_value());
    PressLater(form, QDialogButtonBox::Ok);
    const auto values = form.execute();
    QVERIFY(values.has_value());
    QCOMPARE(values->text("Dist"), std::string("250.5\xB1"));
  }

  void clearFieldsEmptiesTheNamedOrAllTextFields() {
    test::ScriptedHost host;
    FieldForm form(Description(), host);
    form.setText("LatD", "12");
    form.clearFields({"LatD"});
    QCOMPARE(form.values().text("LatD"), std::string());
    QCOMPARE(form.values().text("Dist"), std::string("100.0"));
    form.clearFields();
    QCOMPARE(form.values().text("Dist"), std::string());
    QCOMPARE(form.values().choice("Units"), 1);  // choices are not entries to clear
  }

  void helpButtonOpensTheTopic() {
    test::ScriptedHost host;
    FieldForm form(Description(), host);
    QTimer::singleShot(0, &form, [&form] {
      form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
      form.reject();
    });
    form.execute();
    QCOMPARE(host.log, (std::vector<std::string>{"help: 46"}));
  }

  void datumListHoldsTheTwentySevenDatumsWithTheCurrentOneChosen() {
    test::ScriptedHost host;
    struct Case {
      const char* label;
      int current;
      const char* text;
    };
    for (const Case& c : {Case{"none chosen", -1, ""}, Case{"GRS 80", 0, "GRS 80"},
                          Case{"Clarke 1866", 4, "Clarke 1866"},
                          Case{"manual entry", 26, "Manual Entry"}}) {
      FieldForm form({"Datum", 0, {FormField::DatumList("Datum", "Datum:", c.current, "<pick>")}},
                     host);
      auto* combo = qobject_cast<QComboBox*>(form.field("Datum"));
      QVERIFY2(combo != nullptr, c.label);
      QCOMPARE(combo->count(), 27);
      QCOMPARE(combo->itemText(26), QString("Manual Entry"));
      QCOMPARE(combo->placeholderText(), QString("<pick>"));
      QVERIFY2(form.values().choice("Datum") == c.current, c.label);
      QVERIFY2(form.values().text("Datum") == c.text, c.label);
    }
  }

  void onlyTheUsersPickReachesTheChoiceHandler() {
    test::ScriptedHost host;
    FieldForm form({"Datum", 0, {FormField::DatumList("Datum", "Datum:")}}, host);
    std::vector<int> picked;
    form.onChosen("Datum", [&picked](int index) { picked.push_back(index); });
    form.setChoice("Datum", 3);  // a preset, not a pick
    auto* combo = qobject_cast<QComboBox*>(form.field("Datum"));
    emit combo->activated(1);
    QCOMPARE(picked, std::vector<int>{1});
  }

  // Fields shown only in a mode follow their check box or radio group, from
  // the start and as it changes.
  void fieldsWithAModeShowOnlyInIt() {
    test::ScriptedHost host;
    FieldForm form({"Modes", 0,
                    {FormField::Check("FromFile", "Read from file", true),
                     FormField::Radio("Kind", "Kind", {"TM", "LC"}, -1).inRow(),
                     FormField::Group("Point", "Point", {FormField::Text("X", "X:")})
                         .shownWhen("FromFile", 0),
                     FormField::Text("Scale", "Scale").shownWhen("Kind", 0),
                     FormField::Text("South", "South").shownWhen("Kind", 1)}},
                   host);
    struct Case {
      const char* label;
      bool fromFile;
      int kind;
      bool point, scale, south;
    };
    const Case cases[] = {{"at first", true, -1, false, false, false},
                          {"typed point", false, -1, true, false, false},
                          {"transverse Mercator", false, 0, true, true, false},
                          {"Lambert, from file", true, 1, false, false, true}};
    for (const Case& c : cases) {
      if (c.kind >= 0) form.setChoice("Kind", c.kind);
      form.setChoice("FromFile", c.fromFile ? 1 : 0);
      QVERIFY2(form.field("Point")->isHidden() == !c.point, c.label);
      QVERIFY2(form.field("X")->isVisibleTo(&form) == c.point, c.label);
      QVERIFY2(form.field("Scale")->isHidden() == !c.scale, c.label);
      QVERIFY2(form.field("South")->isHidden() == !c.south, c.label);
    }
    QVERIFY(form.values().checked("FromFile"));
    QCOMPARE(form.values().choice("Kind"), 1);
  }

  void failedFieldTakesTheFocus() {
    test::ScriptedHost host;
    FieldForm form(Description(), host);
    form.setText("LatM", "6o");
    form.focusField("LatM");
    QWidget* focused = nullptr;
    QTimer::singleShot(50, &form, [&] {
      focused = QApplication::focusWidget();
      form.reject();
    });
    form.execute();
    QCOMPARE(focused, form.field("LatM"));
    QVERIFY(qobject_cast<QLineEdit*>(form.field("LatM"))->hasSelectedText());
  }
};

QTEST_MAIN(FieldFormTest)
#include "field_form_test.moc"
