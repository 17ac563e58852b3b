#include "app/dialogs/form/computation_dialog.h"

#include <QEvent>
#include <functional>
#include <memory>

#include "app/dialogs/form/dialog_road.h"
#include "app/dialogs/form/field_form.h"
#include "app/dialogs/form/kept_form.h"

namespace trv::app {

namespace {

// Runs a function whenever a box takes the focus.
class OnFocus : public QObject {
 public:
  OnFocus(QWidget& box, QObject* owner, std::function<void()> run)
      : QObject(owner), run_(std::move(run)) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) run_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> run_;
};

}  // namespace

FieldTexts FieldTextsOf(const FormValues& values, const std::vector<ChoiceField>& choices) {
  FieldTexts texts;
  for (const auto& [name, index] : values.choices())
    if (index >= 0) texts.set(name, std::to_string(index));
  for (const auto& [name, text] : values.texts()) texts.set(name, text);
  for (const auto& choice : choices) {
    const int index = values.choice(choice.name);
    if (index >= 0 && index < static_cast<int>(choice.keywords.size()))
      texts.set(choice.name, choice.keywords[index]);
  }
  return texts;
}

FormDescription FormOf(const ComputationDialog& dialog) {
  FormDescription form = dialog.form;
  form.helpTopic = dialog.computation.helpTopic;
  return form;
}

std::string RunComputationDialog(EntryForm& form, Host& host, AppState& state,
                                 const ComputationDialog& dialog, DialogSession& session) {
  const DialogComputation& computation = dialog.computation;
  DialogRoad road;
  road.resultsCaption = computation.caption;
  road.fileCheckBox = "FileBox";
  road.fileRequest = ResultsFileRequest(dialog.fileTitle, computation.helpTopic, dialog.fileFilter);
  road.fileHeading = computation.fileHeading;
  road.fileRecordEnd = computation.recordEnd;
  road.clearAfterFiling = dialog.clearedAfterFiling;
  road.clearAfterNoSolution = dialog.clearedAfterNoSolution;
  road.endOnNoSolution = dialog.endOnNoSolution;
  road.badFieldsThatClear = dialog.badFieldsThatClear;
  return RunDialogRoad(form, host, state, road, [&](const FormValues& values) {
    return session.run(FieldTextsOf(values, computation.choices), host);
  });
}

QObject* InstallDefaultsOnEntry(FieldForm& form, const ComputationDialog& dialog) {
  QWidget* box = dialog.defaultsOn.empty() ? nullptr : form.field(dialog.defaultsOn);
  const auto& fill = dialog.computation.fillDefaults;
  if (!box || !fill) return nullptr;
  const std::vector<std::string> names = dialog.computation.fields;
  return new OnFocus(*box, &form, [&form, fill, names] {
    const FieldTexts before = FieldTextsOf(form.values());
    FieldTexts after = before;
    fill(after);
    for (const auto& name : names) {
      if (after.text(name) != before.text(name)) form.setText(name, after.text(name));
    }
  });
}

DialogCommand ComputationCommand(ComputationDialog dialog) {
  auto session = std::make_shared<DialogSession>(dialog.computation.start());
  if (dialog.keepsEntries) {
    KeptForm kept(FormOf(dialog), [dialog](FieldForm& form) { InstallDefaultsOnEntry(form, dialog); });
    return [dialog, session, kept](ShellServices& shell) mutable {
      shell.showReport(
          RunComputationDialog(kept.get(shell), shell.host(), shell.state(), dialog, *session));
    };
  }
  return [dialog, session](ShellServices& shell) {
    FieldForm form(FormOf(dialog), shell.host(), shell.mainWindow());
    InstallDefaultsOnEntry(form, dialog);
    shell.showReport(RunComputationDialog(form, shell.host(), shell.state(), dialog, *session));
  };
}

}  // namespace trv::app
