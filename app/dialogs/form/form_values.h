#pragma once
// What a field-entry dialog hands back: the text of every line edit (and of
// every combo box) by field name, and the chosen index of every radio group,
// check box (0 or 1) and combo box.

#include <map>
#include <string>

namespace trv::app {

class FormValues {
 public:
  // The field's text; empty when the field has none.
  const std::string& text(const std::string& name) const;
  // The chosen index of a radio group or combo box, 1/0 for a check box; -1 when unknown.
  int choice(const std::string& name) const;
  bool checked(const std::string& name) const { return choice(name) == 1; }

  void setText(const std::string& name, std::string value) { texts_[name] = std::move(value); }
  void setChoice(const std::string& name, int index) { choices_[name] = index; }

  const std::map<std::string, std::string>& texts() const { return texts_; }
  const std::map<std::string, int>& choices() const { return choices_; }

 private:
  std::map<std::string, std::string> texts_;
  std::map<std::string, int> choices_;
};

}  // namespace trv::app
