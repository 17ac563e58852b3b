// The resection, inaccessible-point, triangle and quadratic dialogs: a box
// for every field of the computation, and on the dialog road the inaccessible
// point's filed records (heading, result, empty line) with every box emptied
// for the next point, the triangles' radio group reaching the computation,
// and which boxes each failure empties.

#include <QImage>
#include <QTest>

#include "app/dialogs/cogo/resection_dialogs.h"
#include "app/dialogs/cogo/triangle_dialogs.h"
#include "app/dialogs/form/field_form.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// Each filed inaccessible-point record begins with this heading, with CR LF line ends as in the
// output file.
const std::string kHeading = "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";

using Texts = std::vector<std::pair<std::string, std::string>>;

// Texts are set first and radio choices after them. Choices default to none.
FormValues Entry(const Texts& texts, std::map<std::string, int> choices = {}) {
  FormValues v;
  for (const auto& [name, text] : texts) v.setText(name, text);
  for (const auto& [name, index] : choices) v.setChoice(name, index);
  return v;
}

// Each call starts a fresh session from the dialog's computation, so no state carries between
// runs. The result is what RunComputationDialog returns: the filed path in the inaccessible-point
// test, and empty where nothing was filed.
std::string RunDialog(EntryForm& form, Host& host, AppState& state,
                      const ComputationDialog& dialog) {
  DialogSession session = dialog.computation.start();
  return RunComputationDialog(form, host, state, dialog, session);
}

// The symmetric case: stations 100 apart, level sights; P at (50, 50) for
// 45 degrees at both stations, (100, 100) for 45 at A and 90 at B.
Texts Sights(const char* hb) {
  // Level sights (zenith 90) from stations at elevation 100.00 with an instrument height of 1.50
  // put P at elevation 101.500.
  return {{"XA", "0.00"},   {"YA", "0.00"},  {"ZA", "100.00"}, {"HIA", "1.50"},
          {"HAD", "45"},    {"ZAD", "90"},   {"XB", "100.00"}, {"YB", "0.00"},
          {"ZB", "100.00"}, {"HIB", "1.50"}, {"HBD", hb},      {"ZBD", "90"}};
}

}  // namespace

class TriangleResectionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // A box the form lacks would be read as empty, that is as 0.
  void everyFieldOfTheComputationHasItsBox() {
    test::ScriptedHost host;
    for (const ComputationDialog& dialog :
         {ResectionDialog(), InaccessiblePointDialog(), TwoAnglesDialog(), TwoSidesDialog(),
          ThreeSidesDialog(), QuadraticDialog()}) {
      // The form is built from the dialog's own description through FormOf, so a box that the
      // computation needs and the form lacks shows up here.
      FieldForm form(FormOf(dialog), host);
      for (const auto& name : dialog.computation.fields)
        QVERIFY2(form.field(name) != nullptr, (dialog.form.caption + ": " + name).c_str());
      // Every radio choice starts at its first option, 0.
      for (const auto& choice : dialog.computation.choices)
        QCOMPARE(form.values().choice(choice.name), 0);
    }
  }

  // The hints send the user to the figure: it stands to the right of the
  // boxes and draws something.
  void resectionShowsItsFigureToTheRight() {
    test::ScriptedHost host;
    FieldForm form(FormOf(ResectionDialog()), host);
    form.show();
    // The figure is found by its object name, so renaming it breaks this lookup.
    auto* figure = form.findChild<QWidget*>("ResectionFigure");
    QVERIFY(figure != nullptr);
    QVERIFY(figure->isVisible());
    QWidget* box = form.field("X1");
    // The figure's left edge, in form coordinates, must lie right of the X1 box's right edge.
    QVERIFY(figure->mapTo(&form, QPoint(0, 0)).x() >
            box->mapTo(&form, QPoint(box->width(), 0)).x());
    const QImage drawn = figure->grab().toImage();
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) dark += qGray(drawn.pixel(x, y)) < 100;
    QVERIFY(dark > 200);
  }

  void inaccessiblePointFilesEachPointAndEmptiesTheBoxes() {
    test::TempDir dir;
    const std::string file = dir.file("points.out");
    test::ScriptedHost host;
    host.fileNames = {file};
    // These answers are consumed in turn after each computed point. In the form log, Close is
    // followed by "clear: all" and a new show, while Retry brings only a show with the boxes kept.
    host.resultCodes = {ResultClose, ResultRetry, ResultClose};
    test::ScriptedForm form;
    // FileBox 1 on the first entry asks for an output file, so the save dialog is the host's first
    // request. The two later entries give the same point, and the file holds one record for them.
    form.entries = {Entry(Sights("45"), {{"FileBox", 1}}), Entry(Sights("90")),
                    Entry(Sights("90"))};
    AppState state;
    QCOMPARE(RunDialog(form, host, state, InaccessiblePointDialog()), file);
    QCOMPARE(host.log[0], std::string("save: Inaccessible Point Results"));
    QCOMPARE(form.log, (std::vector<std::string>{"show", "clear: all", "show", "show", "clear: all",
                                                 "show"}));
    QCOMPARE(test::ReadBytes(file), kHeading + "        X = 50.000\r\n        Y = 50.000\r\n" +
                                        "Elevation = 101.500\r\n\r\n" + kHeading +
                                        "        X = 100.000\r\n        Y = 100.000\r\n" +
                                        "Elevation = 101.500\r\n\r\n");
  }

  void inaccessiblePointKeepsTheEntriesOnAVerticalSight() {
    test::ScriptedHost host;
    test::ScriptedForm form;
    Texts sights = Sights("45");
    // Index 5 is ZAD in Sights' order. A zenith of 0 makes the left sight vertical, which is
    // rejected.
    sights[5].second = "0";  // ZAD: straight up
    form.entries = {Entry(sights)};
    AppState state;
    QCOMPARE(RunDialog(form, host, state, InaccessiblePointDialog()), std::string());
    QCOMPARE(host.messages,
             std::vector<std::string>{"Please re-enter zenith angle at left station."});
    // The rejected entry keeps its boxes: the field is only focused and nothing is cleared.
    QCOMPARE(form.log, (std::vector<std::string>{"show", "focus: ZAD", "show"}));
  }

  void resectionOnTheDangerCircleEmptiesEveryBox() {
    test::ScriptedHost host;
    test::ScriptedForm form;
    // The computation rejects these stations and angles with a danger-circle message. Every field
    // is then cleared, the minutes and seconds boxes included, and X1 gets focus.
    form.entries = {Entry({{"X1", "0"},
                           {"Y1", "100"},
                           {"X2", "100"},
                           {"Y2", "100"},
                           {"X3", "100"},
                           {"Y3", "0"},
                           {"A1D", "45"},
                           {"A2D", "45"}})};
    AppState state;
    QCOMPARE(RunDialog(form, host, state, ResectionDialog()), std::string());
    QCOMPARE(host.messages.size(), size_t{1});
    QVERIFY(host.messages[0].find("danger circle") != std::string::npos);
    QCOMPARE(form.log,
             (std::vector<std::string>{"show", "clear: X1,Y1,X2,Y2,X3,Y3,A1D,A1M,A1S,A2D,A2M,A2S",
                                       "focus: X1", "show"}));
  }

  // The chosen button's option reaches the computation: angle-angle-side
  // makes the side the one opposite angle 1.
  void twoAnglesReadsTheChosenOption() {
    test::ScriptedHost host;
    test::ScriptedForm form;
    // Option 1 takes side 10 as the side opposite angle 1, so b = 10·sin60°/sin40° =
    // 10·0.8660/0.6428 = 13.473.
    form.entries = {Entry({{"A1D", "40"}, {"A2D", "60"}, {"D1", "10"}}, {{"OPTION", 1}})};
    AppState state;
    RunDialog(form, host, state, TwoAnglesDialog());
    // \xB0 is the degree sign in the report's single-byte text.
    QVERIFY(state.resultText.find("      b        13.473      B    60\xB0") != std::string::npos);
    QCOMPARE(host.log.back(), std::string("results: Oblique Triangle Solution"));
  }

  void failedTrianglesEmptyTheirBoxesOrKeepThem() {
    struct Case {
      const char* label;
      ComputationDialog dialog;
      Texts entry;
      std::vector<std::string> log;
    };
    // Each case runs with a fresh host and form. Only the three-sides failure keeps its boxes, so
    // its log has no clear and no focus.
    const Case cases[] = {
        {"two angles of 100 degrees",
         TwoAnglesDialog(),
         {{"A1D", "100"}, {"A2D", "100"}, {"D1", "10"}},
         {"show", "clear: A1D,A1M,A1S,A2D,A2M,A2S,D1", "focus: A1D", "show"}},
        {"side-side-angle with no triangle",
         TwoSidesDialog(),
         {{"D1", "5"}, {"A1D", "150"}, {"D2", "8"}},
         {"show", "clear: D1,A1D,A1M,A1S,D2", "focus: D1", "show"}},
        {"three sides that make no triangle",
         ThreeSidesDialog(),
         {{"D1", "1"}, {"D2", "1"}, {"D3", "5"}},
         {"show", "show"}},
    };
    for (const auto& c : cases) {
      test::ScriptedHost host;
      test::ScriptedForm form;
      // OPTION 1 is passed to every case. Dialogs without that choice simply receive it as an
      // extra value.
      form.entries = {Entry(c.entry, {{"OPTION", 1}})};
      AppState state;
      RunDialog(form, host, state, c.dialog);
      QVERIFY2(host.messages == std::vector<std::string>{"Triangle could not be solved."}, c.label);
      QVERIFY2(form.log == c.log, c.label);
    }
  }

  // Two sides: any bad box empties them all, also after a Retry. Two angles:
  // a bad side empties them, a bad angle keeps them.
  void badTriangleEntries() {
    test::ScriptedHost host;
    host.resultCodes = {ResultRetry};
    test::ScriptedForm form;
    // The first entry computes and shows one result, and the scripted Retry brings the form back.
    // The second entry's "3x" in D2 cannot be read, so the whole two-sides set is cleared and D2
    // gets focus.
    form.entries = {Entry({{"D1", "10"}, {"A1D", "30"}, {"D2", "3"}}),
                    Entry({{"D1", "10"}, {"A1D", "30"}, {"D2", "3x"}})};
    AppState state;
    RunDialog(form, host, state, TwoSidesDialog());
    QCOMPARE(host.resultTexts.size(), size_t{1});
    // Only the read error is messaged. The first entry's result goes to resultTexts.
    QCOMPARE(host.messages.size(), size_t{1});  // the read-error message alone
    QCOMPARE(form.log, (std::vector<std::string>{"show", "show", "clear: D1,A1D,A1M,A1S,D2",
                                                 "focus: D2", "show"}));
    test::ScriptedForm angles;
    // The letter o in place of a zero makes each text unreadable. A bad angle only focuses A1D. A
    // bad side clears every box and focuses D1.
    angles.entries = {Entry({{"A1D", "4o"}, {"A2D", "60"}, {"D1", "10"}}),
                      Entry({{"A1D", "40"}, {"A2D", "60"}, {"D1", "1o"}})};
    RunDialog(angles, host, state, TwoAnglesDialog());
    QCOMPARE(angles.log, (std::vector<std::string>{"show", "focus: A1D", "show",
                                                   "clear: A1D,A1M,A1S,A2D,A2M,A2S,D1",
                                                   "focus: D1", "show"}));
  }

  void quadraticWithoutASquareAsksForA() {
    test::ScriptedHost host;
    test::ScriptedForm form;
    // a = 0 leaves no squared term, so a is asked for again. The second entry is x² − 0.7x +
    // 0.1225 = (x − 0.35)², so both roots print as 0.3500.
    form.entries = {Entry({{"A", "0"}, {"B", "2"}, {"C", "3"}}),
                    Entry({{"A", "1"}, {"B", "-0.7"}, {"C", "0.1225"}})};
    AppState state;
    RunDialog(form, host, state, QuadraticDialog());
    QCOMPARE(host.messages, std::vector<std::string>{"Please re-enter numerical value for a."});
    QCOMPARE(form.log, (std::vector<std::string>{"show", "focus: A", "show"}));
    QVERIFY(state.resultText.find("             1 = 0.3500\r\n             2 = 0.3500\r\n") !=
            std::string::npos);
  }
};

QTEST_MAIN(TriangleResectionDialogTest)
#include "triangle_resection_dialog_test.moc"
