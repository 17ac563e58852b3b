// The field-entry dialog built from a description: what it returns, that it
// keeps or clears entries between showings, and its Help button.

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
