#pragma once
// "Geomagnetic Field Calculation" (TMagEntry): the model list, the latitude
// and longitude boxes with their hemispheres, the elevation, and the date as
// three lists that appear one after the other (year, month, day). It only
// gathers entries; the computation is geodesy/geomag/magnetic_field.
//
// The model list offers the models whose coefficient file is installed, and
// "Manual entry" (model_list.h). The year list offers the chosen model's
// years; for "Manual entry" the file is chosen at once and its header's epoch
// and life span give the years. The day list follows the month and, for
// February, the year (Gregorian).

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"
#include "core/computation/dialog_computation.h"
#include "geodesy/geomag/model_list.h"

class QComboBox;

namespace trv::app {

// The form with the models offered in its list.
FormDescription MagneticFieldDescription(const std::vector<MagneticModelEntry>& offered);

class MagneticFieldDialog : public FieldForm {
 public:
  // folders: where the listed models' coefficient files are looked for, in
  // order; the list offers the models installed there.
  MagneticFieldDialog(Host& host, std::vector<std::string> folders, QWidget* parent = nullptr);

  // What choosing an item of each list does (the lists call these).
  void chooseModel(int index);
  void chooseYear(int index);
  void chooseMonth(int index);

  // One OK: the model's file found (or its message), the entries handed to
  // the computation's session.
  Outcome pass(const FormValues& values, DialogSession& session);

  QComboBox* list(const char* name) const;
  // True when the list and its label are showing.
  bool listShown(const char* name) const;

 private:
  MagneticFieldDialog(Host& host, std::vector<MagneticModelEntry> models,
                      std::vector<std::string> folders, QWidget* parent);
  void showList(const char* name, bool shown);
  void addDays(int month);

  Host& host_;
  std::vector<std::string> folders_;
  std::vector<MagneticModelEntry> models_;
  int firstYear_ = 2005;
  std::string manualPath_;
};

// The command: a new dialog and a new session (so the model is read again)
// for each run; no solution (a missing or unreadable file, a date beyond the
// model's life span) ends the run after its message.
DialogCommand MagneticFieldCommand(std::function<std::vector<std::string>()> folders);

}  // namespace trv::app
