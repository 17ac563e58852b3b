#pragma once
// The dialogs of the projection computations: the ellipsoid dialog
// (TEllipseForm), the zone selection (TSPCSForm), the user-defined projection
// (TMapUnit) and the forward and inverse dialogs (TNAD83DForm, TNAD83IForm).
// They only gather entries; the computations live in geodesy/projection.

#include <optional>

#include "app/dialogs/form/field_form.h"

#include "core/ellipsoid/datum.h"
#include "core/host/host.h"
#include "core/state/app_state.h"
#include "geodesy/projection/plane_command.h"
#include "geodesy/projection/projection_commands.h"
#include "geodesy/projection/user_projection.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace trv::app {

// "Ellipsoid Parameters": the boxes "Ntext", "atext" and "ftext".
FormDescription EllipseFormDescription();
// The ellipsoid dialog: a new form for each showing, preset with the entries.
EllipseDialog MakeEllipseDialog(QWidget* parent, Host& host);

// "Select your map projection zone".
ZoneSelector MakeZoneSelector(QWidget* parent, Host& host);

// "User-defined Map Projection Parameters".
ProjectionDialog MakeProjectionDialog(QWidget* parent, Host& host);

// "Forward Coordinate Computations" / "Inverse Coordinate Computations": the
// datum list "DatumBox", the check box "ReadFileBox" (checked), the units
// "UnitsGroup", and the point's entries in the box "PointGroup", shown only
// while not reading from a file: "PdText".."lstext" with "NSGroup" and
// "EWGroup" (forward), "XText" and "YText" (inverse).
FormDescription PlaneCoordinatesDescription(PlaneDirection direction);
PlaneDialogFields PlaneFieldsFromForm(const FormValues& values, PlaneDirection direction);

// The forward or inverse dialog, made for one run and shown again with its
// entries after a bad entry or a Retry. A datum the user picks becomes the
// current one at once (GetEllipse, so "Manual Entry" opens the ellipsoid dialog).
class PlaneCoordinatesDialog : public FieldForm {
 public:
  PlaneCoordinatesDialog(PlaneDirection direction, Host& host, AppState& state,
                         EllipseDialog ellipse, QWidget* parent = nullptr);

  // Shows the dialog with its datum list preset from DatumIndex (without
  // running GetEllipse); the entries on OK, nothing on any other close.
  std::optional<PlaneDialogFields> run();

  // The entries as they stand, and the widgets (for tests).
  PlaneDialogFields fields() const;
  QComboBox* datumBox() const;
  QCheckBox* readFileBox() const;
  QGroupBox* pointGroup() const;
  QLineEdit* edit(const char* name) const;

 private:
  PlaneDirection direction_;
  AppState& state_;
};

}  // namespace trv::app
