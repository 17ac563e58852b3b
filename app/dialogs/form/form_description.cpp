/*
 * Factory functions that each build one FormField of a given kind. Each sets only the members that
 * kind reads and leaves the rest at the struct's defaults. FieldForm can then act on the kind
 * alone, and callers can still refine the result with withHint, inRow or shownWhen, which return
 * the same object for chaining.
 */
#include "app/dialogs/form/form_description.h"

#include "core/ellipsoid/ellipsoid_table.h"

namespace trv::app {

FormField FormField::Text(std::string name, std::string label, std::string initial) {
  FormField f;
  f.kind = Kind::Text;
  f.name = std::move(name);
  f.label = std::move(label);
  f.initial = std::move(initial);
  return f;
}

FormField FormField::Dms(std::string degName, std::string minName, std::string secName,
                         std::string label, std::vector<std::string> hemispheres,
                         std::string choiceName, int initialChoice) {
  FormField f;
  f.kind = Kind::Dms;
  // degName is copied into name before it is moved into dmsNames below; in the other order name
  // would receive a moved-from string. This way a Dms field carries a single name like the other
  // kinds.
  f.name = degName;
  f.dmsNames = {std::move(degName), std::move(minName), std::move(secName)};
  f.label = std::move(label);
  f.options = std::move(hemispheres);
  f.choiceName = std::move(choiceName);
  f.initialChoice = initialChoice;
  return f;
}

FormField FormField::Radio(std::string name, std::string label, std::vector<std::string> options,
                           int initialChoice) {
  FormField f;
  f.kind = Kind::Radio;
  f.name = std::move(name);
  f.label = std::move(label);
  f.options = std::move(options);
  f.initialChoice = initialChoice;
  return f;
}

FormField FormField::Check(std::string name, std::string label, bool checked) {
  FormField f;
  f.kind = Kind::Check;
  f.name = std::move(name);
  f.label = std::move(label);
  // The check state is kept as choice index 1 or 0, the same values that shownWhen and
  // FormValues::checked use for a check box.
  f.initialChoice = checked ? 1 : 0;
  return f;
}

FormField FormField::Combo(std::string name, std::string label, std::vector<std::string> options,
                           int initialChoice, bool editable) {
  FormField f;
  f.kind = Kind::Combo;
  f.name = std::move(name);
  f.label = std::move(label);
  f.options = std::move(options);
  f.initialChoice = initialChoice;
  f.editable = editable;
  return f;
}

FormField FormField::DatumList(std::string name, std::string label, int currentIndex,
                               std::string placeholder) {
  FormField f;
  f.kind = Kind::DatumList;
  f.name = std::move(name);
  f.label = std::move(label);
  // Every datum list gets the same items from DatumListTexts; currentIndex -1 leaves no item
  // chosen so that the placeholder shows.
  f.options = DatumListTexts();
  f.initialChoice = currentIndex;
  f.placeholder = std::move(placeholder);
  return f;
}

FormField FormField::Group(std::string name, std::string label, std::vector<FormField> fields) {
  FormField f;
  f.kind = Kind::Group;
  f.name = std::move(name);
  f.label = std::move(label);
  f.fields = std::move(fields);
  return f;
}

FormField FormField::Heading(std::string text) {
  FormField f;
  f.kind = Kind::Heading;
  f.label = std::move(text);
  return f;
}

FormField FormField::Figure(std::string name, int width, int height,
                            std::function<void(QPainter&)> paint) {
  FormField f;
  f.kind = Kind::Figure;
  f.name = std::move(name);
  f.width = width;
  f.height = height;
  f.paint = std::move(paint);
  return f;
}

}  // namespace trv::app
