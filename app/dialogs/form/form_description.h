#pragma once
// The description from which FieldForm builds a simple field-entry dialog:
// its caption, help topic and the fields from top to bottom. Each field has a
// name (how the values are looked up), a label (with an & accelerator) and,
// for choices, its options. See field_form.h for an example.

#include <string>
#include <vector>

namespace trv::app {

struct FormField {
  enum class Kind { Text, Dms, Radio, Check, Combo, Heading };

  Kind kind = Kind::Text;
  std::string name;     // Text, Radio, Check, Combo: the value's name
  std::string label;
  std::string hint;     // tool tip
  std::string initial;  // Text: initial text
  int initialChoice = 0;
  std::vector<std::string> options;  // Radio and Combo items; Dms: hemisphere choices
  std::vector<std::string> dmsNames;  // Dms: the degree, minute and second fields
  std::string choiceName;             // Dms: the hemisphere choice's name (when options given)
  bool editable = false;              // Combo: the user may type a text of their own

  static FormField Text(std::string name, std::string label, std::string initial = {});
  // Three boxes for degrees, minutes and seconds on one row; with hemispheres
  // (for example {"N", "S"}) a pair of radio buttons follows them, its index
  // returned under choiceName.
  static FormField Dms(std::string degName, std::string minName, std::string secName,
                       std::string label, std::vector<std::string> hemispheres = {},
                       std::string choiceName = {}, int initialChoice = 0);
  static FormField Radio(std::string name, std::string label, std::vector<std::string> options,
                         int initialChoice = 0);
  static FormField Check(std::string name, std::string label, bool checked = false);
  static FormField Combo(std::string name, std::string label, std::vector<std::string> options,
                         int initialChoice = 0, bool editable = false);
  // A line of explanatory text between fields.
  static FormField Heading(std::string text);

  FormField& withHint(std::string text) {
    hint = std::move(text);
    return *this;
  }
};

struct FormDescription {
  std::string caption;
  int helpTopic = 0;  // 0: no Help button
  std::vector<FormField> fields;
};

}  // namespace trv::app
