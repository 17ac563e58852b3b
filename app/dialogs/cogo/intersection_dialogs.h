#pragma once
// The five intersection dialogs (TDistIntForm, TDirIntForm, TAngIntForm,
// TDirDistForm, TAngDistForm): their field forms and their entry loops on the
// dialog road. The arithmetic and the result texts are the cogo library's.
//
// Each loop reads the fields in order (a bad one: its messages, the dialog
// again with every entry kept); a computation that finds no solution clears
// the boxes its problem names and shows the dialog again (direction-direction
// ends instead); results go to the results window and, when a results file was
// named on the first OK, are filed there with the heading and the problem's
// record end, after which the same boxes are cleared.

#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "cogo/intersection.h"
#include "core/host/host.h"
#include "core/state/app_state.h"

class QObject;

namespace trv::app {

class FieldForm;

FormDescription DistanceDistanceForm();
FormDescription DirectionDirectionForm();
FormDescription AngleAngleForm();
FormDescription DirectionDistanceForm();
FormDescription AngleDistanceForm();

// Each runs its loop on a form made from its description; decimals is the
// dialog's memory for the whole run. Returns the results file when results
// were filed in it (for the viewer), else "".
std::string DistanceDistanceDialog(EntryForm& form, Host& host, AppState& state,
                                   IntersectionDecimals& decimals);
std::string DirectionDirectionDialog(EntryForm& form, Host& host, AppState& state,
                                     IntersectionDecimals& decimals);
std::string AngleAngleDialog(EntryForm& form, Host& host, AppState& state,
                             IntersectionDecimals& decimals);
std::string DirectionDistanceDialog(EntryForm& form, Host& host, AppState& state,
                                    IntersectionDecimals& decimals);
std::string AngleDistanceDialog(EntryForm& form, Host& host, AppState& state,
                                IntersectionDecimals& decimals);

// EnterCoords: entering the first angle's degree box fills in the default
// stations (angle-angle: the stations sight each other; angle-distance: the
// distance station is the backsight) while station 2's X box is empty. The
// returned filter belongs to the form.
QObject* InstallAngleAngleDefaults(FieldForm& form);
QObject* InstallAngleDistanceDefaults(FieldForm& form);

}  // namespace trv::app
