#pragma once
// What the dialog road needs of an entry dialog: show it and return the entries
// (nothing when the user cancelled), put the focus on a field, clear fields.
// FieldForm is the Qt one; tests drive the road with a scripted one.

#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/form/form_values.h"

namespace trv::app {

class EntryForm {
 public:
  virtual ~EntryForm() = default;
  // Shows the dialog modally with the entries as they were left.
  virtual std::optional<FormValues> execute() = 0;
  // The field that takes the focus (its text selected) when the dialog shows next.
  virtual void focusField(const std::string& name) = 0;
  // Empties the named text fields; all text fields when names is empty.
  virtual void clearFields(const std::vector<std::string>& names = {}) = 0;
};

}  // namespace trv::app
