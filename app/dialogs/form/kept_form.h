#pragma once
// A field form that lives for the whole run, as the dialogs made once at
// start-up do: made on first use as a child of the main window (which deletes
// it at the end) and shown again, entries as the user left them, on later uses.

#include <QPointer>
#include <functional>
#include <memory>

#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"

namespace trv::app {

class KeptForm {
 public:
  // setUp, when given, runs once on the form just made.
  explicit KeptForm(FormDescription description, std::function<void(FieldForm&)> setUp = {})
      : description_(std::move(description)), setUp_(std::move(setUp)) {}

  FieldForm& get(ShellServices& shell) {
    if (!*form_) {
      *form_ = new FieldForm(description_, shell.host(), shell.mainWindow());
      if (setUp_) setUp_(**form_);
    }
    return **form_;
  }

 private:
  FormDescription description_;
  std::function<void(FieldForm&)> setUp_;
  // Shared so that copies of the command (std::function copies it) keep one form.
  std::shared_ptr<QPointer<FieldForm>> form_ = std::make_shared<QPointer<FieldForm>>();
};

}  // namespace trv::app
