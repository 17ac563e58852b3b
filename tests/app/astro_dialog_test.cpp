// The prediction dialog: the table it files is the one trivanta-cli
// predict-star writes, and its combo boxes left unchosen give 30 intervals
// of 30 minutes.

#include <QTest>

#include "app/dialogs/astro/astro_dialogs.h"
#include "app/dialogs/form/field_form.h"
#include "tests/app/support/scripted_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

const Texts kVega = {{"latd", "40"},      {"LongD", "105"},   {"G0d", "74"},  {"G0m", "45"},
                     {"G0s", "36.16"},    {"G2d", "75"},      {"g2m", "44"},  {"G2s", "44.87"},
                     {"D0d", "38"},       {"D0m", "48"},      {"D0s", "23.99"}, {"D2d", "38"},
                     {"D2m", "48"},       {"D2s", "24.05"},   {"th", "3"},    {"tm", "30"},
                     {"zd", "20"}};

int Rows(const std::string& table) {
  int rows = 0;
  for (size_t at = 0; (at = table.find(":00.0 ", at)) != std::string::npos; ++at) ++rows;
  return rows;
}

}  // namespace

class AstroDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void filedTableIsTheCommandLinesTable() {
    test::TempDir dir;
    const std::string file = dir.file("vega-dialog.out");
    test::ScriptedHost host;
    host.fileNames = {file};
    host.resultCodes = {ResultClose};
    test::ScriptedForm form;
    FormValues entry;
    for (const auto& [name, text] : kVega) entry.setText(name, text);
    entry.setChoice("NSgroup", 0);
    entry.setChoice("EWGroup", 1);
    entry.setText("IntBox", "20 minutes");
    entry.setText("NumBox", "5");
    entry.setChoice("FileBox", 1);
    form.entries = {entry};
    AppState state;
    const ComputationDialog dialog = PredictionDialog();
    DialogSession session = dialog.computation.start();
    QCOMPARE(RunComputationDialog(form, host, state, dialog, session), file);

    std::string command = std::string(TRIVANTA_CLI) + " predict-star IntBox=20 NumBox=5";
    for (const auto& [name, text] : kVega) command += " " + name + "=" + text;
    const std::string cliFile = dir.file("vega-cli.out");
    QCOMPARE(test::RunCommand(command + " --output '" + cliFile + "' >/dev/null"), 0);
    const std::string table = test::ReadBytes(file);
    QCOMPARE(Rows(table), 6);
    QCOMPARE(table, test::ReadBytes(cliFile));
  }

  void unchosenCombosGiveThirtyByThirty() {
    test::ScriptedHost host;
    const ComputationDialog dialog = PredictionDialog();
    FieldForm form(FormOf(dialog), host);
    for (const auto& [name, text] : kVega) form.setText(name, text);
    const FormValues values = form.values();
    QCOMPARE(values.text("IntBox"), std::string());
    QCOMPARE(values.choice("EWGroup"), 1);
    FieldTexts texts;
    for (const auto& [name, text] : values.texts()) texts.set(name, text);
    texts.set("NSgroup", "N");
    texts.set("EWGroup", "W");
    texts.set("th", "0");
    DialogSession session = dialog.computation.start();
    const Outcome outcome = session.run(texts, host);
    QCOMPARE(int(outcome.kind), int(Outcome::Kind::Done));
    QCOMPARE(Rows(outcome.text), 31);
  }

  // A table that reaches the next day: the rows before the change (23:50 and
  // 24:00) stay in the file chosen, the message is shown, and the run ends
  // without the results window or the viewer.
  void dayChangeKeepsTheRowsBeforeIt() {
    test::TempDir dir;
    const std::string file = dir.file("late.out");
    test::ScriptedHost host;
    host.fileNames = {file};
    test::ScriptedForm form;
    FormValues entry;
    for (const auto& [name, text] : kVega) entry.setText(name, text);
    entry.setText("th", "23");
    entry.setText("tm", "50");
    entry.setChoice("NSgroup", 0);
    entry.setChoice("EWGroup", 1);
    entry.setText("IntBox", "10 minutes");
    entry.setText("NumBox", "5");
    entry.setChoice("FileBox", 1);
    form.entries = {entry, entry};
    AppState state;
    const ComputationDialog dialog = PredictionDialog();
    DialogSession session = dialog.computation.start();
    QCOMPARE(RunComputationDialog(form, host, state, dialog, session), std::string());
    QCOMPARE(host.messages,
             std::vector<std::string>{"Change of day encountered.\rSeparate file into two files by day."});
    const std::string table = test::ReadBytes(file);
    QCOMPARE(Rows(table), 2);
    QVERIFY(table.find("\r\n 24:00:00.0 ") != std::string::npos);
    QCOMPARE(form.log, std::vector<std::string>{"show"});
  }
};

QTEST_MAIN(AstroDialogTest)
#include "astro_dialog_test.moc"
