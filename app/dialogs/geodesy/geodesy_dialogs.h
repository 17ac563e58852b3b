#pragma once
// The dialogs of the projection computations: the ellipsoid dialog
// (TEllipseForm), the zone selection (TSPCSForm), the user-defined projection
// (TMapUnit) and the forward and inverse dialogs (TNAD83DForm, TNAD83IForm).
// They only gather entries; the computations live in geodesy/projection.

#include <QDialog>
#include <optional>

#include "core/ellipsoid/datum.h"
#include "core/host/host.h"
#include "core/state/app_state.h"
#include "geodesy/projection/plane_command.h"
#include "geodesy/projection/projection_commands.h"
#include "geodesy/projection/user_projection.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace trv::app {

// "Ellipsoid Parameters": a new dialog for each showing, preset with the entries.
EllipseDialog MakeEllipseDialog(QWidget* parent, Host& host);

// "Select your map projection zone".
ZoneSelector MakeZoneSelector(QWidget* parent, Host& host);

// "User-defined Map Projection Parameters".
ProjectionDialog MakeProjectionDialog(QWidget* parent, Host& host);

// "Forward Coordinate Computations" / "Inverse Coordinate Computations": made
// for one run and shown again with its entries after a bad entry or a Retry.
class PlaneCoordinatesDialog : public QDialog {
  Q_OBJECT

 public:
  PlaneCoordinatesDialog(PlaneDirection direction, Host& host, AppState& state,
                         EllipseDialog ellipse, QWidget* parent = nullptr);

  // Shows the dialog with its datum list preset from DatumIndex; the entries
  // on OK, nothing on any other close.
  std::optional<PlaneDialogFields> run();

  // The entries as they stand (for tests).
  PlaneDialogFields fields() const;
  QComboBox* datumBox() const { return datumBox_; }
  QCheckBox* readFileBox() const { return readFileBox_; }
  QGroupBox* pointGroup() const { return pointGroup_; }
  QLineEdit* edit(const char* name) const;

 private:
  void chooseDatum(int index);  // GetEllipse
  void showEntryBox();          // ShowEntryBox

  PlaneDirection direction_;
  Host& host_;
  AppState& state_;
  EllipseDialog ellipse_;
  QComboBox* datumBox_ = nullptr;
  QCheckBox* readFileBox_ = nullptr;
  QButtonGroup* units_ = nullptr;
  QGroupBox* pointGroup_ = nullptr;
  QButtonGroup* northSouth_ = nullptr;
  QButtonGroup* eastWest_ = nullptr;
};

}  // namespace trv::app
