#pragma once
// A modal field-entry dialog built from a FormDescription: one row per field
// (label, then its line edit, degree-minute-second boxes, radio group, check box,
// combo box or datum list, or a titled group of such rows), and OK, Cancel and
// Help (when the description has a topic). Fields with a mode show only while
// their choice has the given index, and follow it as it changes.
// The dialog object keeps its entries between showings, so a computation makes
// it once and shows it again after a bad field or a Retry.
//
//   FormDescription d{"Course Inverse", 35, {
//       FormField::Text("N1", "North &1"), FormField::Text("E1", "East 1"),
//       FormField::Dms("AzD", "AzM", "AzS", "&Azimuth"),
//       FormField::Radio("Units", "Units", {"meters", "survey feet", "SI feet"}),
//       FormField::Check("FileBox", "&Write results to a file")}};
//   FieldForm form(d, shell.host(), shell.mainWindow());
//   if (auto values = form.execute()) {
//     std::string north = values->text("N1");
//     int units = values->choice("Units");
//     bool filing = values->checked("FileBox");
//   }
//
// Most computations do not call execute() themselves but hand the form to
// RunDialogRoad (dialog_road.h), which loops over entry, parsing and results.

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QGridLayout;
class QGroupBox;

namespace trv::app {

class FieldForm : public QDialog, public EntryForm {
  Q_OBJECT

 public:
  FieldForm(const FormDescription& description, Host& host, QWidget* parent = nullptr);

  std::optional<FormValues> execute() override;
  void focusField(const std::string& name) override;
  void clearFields(const std::vector<std::string>& names = {}) override;

  // The entries as they stand now (also while the dialog is not shown).
  FormValues values() const;
  // Sets a field's text or choice, as if the user had entered it.
  void setText(const std::string& name, const std::string& text);
  void setChoice(const std::string& name, int index);

  // The widget of a field (a QLineEdit, QComboBox, QCheckBox, a radio
  // group's first button, or a group's box), for dialogs that need more than
  // the description gives (enabling, extra signals). nullptr for an unknown name.
  QWidget* field(const std::string& name) const;

  // Calls handler with the index whenever the user picks an item of the named
  // combo box or datum list (not when it is set by setChoice).
  void onChosen(const std::string& name, std::function<void(int)> handler);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A field in its grid row; the widgets shown and hidden with its mode.
  std::vector<QWidget*> addField(QGridLayout* grid, int row, const FormField& f);
  void addFields(QGridLayout* grid, const std::vector<FormField>& fields);
  int choiceOf(const std::string& name) const;
  void showModes();  // each field with a mode shown or hidden by its choice
  QLineEdit* addLineEdit(const std::string& name, const std::string& initial);
  QButtonGroup* addChoice(QWidget* box, const std::string& name,
                          const std::vector<std::string>& options, int initial, bool vertical);

  Host& host_;
  int helpTopic_;
  std::map<std::string, QLineEdit*> edits_;
  std::map<std::string, QButtonGroup*> groups_;
  std::map<std::string, QCheckBox*> checks_;
  std::map<std::string, QComboBox*> combos_;
  std::map<std::string, QGroupBox*> boxes_;
  struct Mode {
    std::vector<QWidget*> widgets;
    std::string choiceName;
    int choice;
  };
  std::vector<Mode> modes_;
  std::string focusName_;
};

}  // namespace trv::app
