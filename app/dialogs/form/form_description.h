#pragma once
// The description from which FieldForm builds a simple field-entry dialog:
// its caption, help topic and the fields from top to bottom. Each field has a
// name (how the values are looked up), a label (with an & accelerator) and,
// for choices, its options. A field may be shown only in a mode: while a
// check box, radio group or combo box has a given choice. See field_form.h for
// an example.

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace trv::app {

struct FormField {
  enum class Kind { Text, Dms, Radio, Check, Combo, DatumList, Group, Heading, Figure };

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
  bool across = false;                // Radio: the buttons in a row, not a column
  std::string placeholder;            // DatumList: shown while no datum is chosen
  std::vector<FormField> fields;      // Group: the fields inside the box
  std::function<void(QPainter&)> paint;  // Figure: draws it in width x height pixels
  int width = 0, height = 0;             // Figure
  std::string modeName;               // shown only while this choice ...
  int modeChoice = 0;                 // ... has this index (no mode when modeName is empty)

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
  // The datum list of core/ellipsoid (27 entries, "GRS 80" .. "Manual Entry")
  // with the current datum index chosen (-1: none, the placeholder shows).
  static FormField DatumList(std::string name, std::string label, int currentIndex = -1,
                             std::string placeholder = {});
  // A titled box around fields of its own; name finds the box.
  static FormField Group(std::string name, std::string label, std::vector<FormField> fields);
  // A line of explanatory text between fields.
  static FormField Heading(std::string text);
  // A drawing of the arrangement that the fields describe, to the right of
  // them all (it takes no row of its own); name finds it.
  static FormField Figure(std::string name, int width, int height,
                          std::function<void(QPainter&)> paint);

  FormField& withHint(std::string text) {
    hint = std::move(text);
    return *this;
  }
  FormField& inRow() {
    across = true;
    return *this;
  }
  // Shown only while the check box, radio group or combo box named choiceName
  // has the choice index (a check box: 1 checked, 0 not).
  FormField& shownWhen(std::string choiceName, int index) {
    modeName = std::move(choiceName);
    modeChoice = index;
    return *this;
  }
};

struct FormDescription {
  std::string caption;
  int helpTopic = 0;  // 0: no Help button
  std::vector<FormField> fields;
};

}  // namespace trv::app
