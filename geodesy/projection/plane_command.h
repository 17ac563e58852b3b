#pragma once
// The course of the forward and inverse projection dialogs, shared by the
// desktop dialogs and the command line: set up the zone, show the dialog until
// its entries convert, then convert one point into the results window or a
// data file into its report.

#include <functional>
#include <optional>
#include <string>

#include "core/ellipsoid/datum.h"
#include "core/host/host.h"
#include "core/state/app_state.h"
#include "geodesy/projection/plane_conversion.h"
#include "geodesy/projection/user_projection.h"

namespace trv {

// The dialog's choices besides the datum list (whose changes go through
// GetEllipse as they happen).
struct PlaneDialogFields {
  bool readFromFile = true;
  PlaneUnits units = PlaneUnits::Meters;
  GeodeticEntry geodetic;  // forward dialog
  GridEntry grid;          // inverse dialog
};

// What the surroundings supply: the dialogs, and the report viewer.
struct PlaneCommandUi {
  // Shows the forward or inverse dialog (its datum list preset from
  // state.datumIndex); the fields on OK, nothing on any other close.
  std::function<std::optional<PlaneDialogFields>(const PlaneDialogFields&)> dialog;
  EllipseDialog ellipse;
  ProjectionDialog projection;
  std::function<void(const std::string& reportPath)> showReport;
};

// Captions and help topics of the two dialogs' results and files.
const char* PlaneResultsCaption(PlaneDirection direction);
int PlaneHelpTopic(PlaneDirection direction);
const char* PlaneFileFilter(PlaneDirection direction);

// The heading printed above a printed result (instead of the common heading).
std::string PlanePrintHeading();

// Runs the computation for state.stateIndex and state.zoneIndex; returns when
// it is finished or abandoned.
void RunPlaneCommand(Host& host, AppState& state, PlaneDirection direction,
                     const PlaneCommandUi& ui, PlaneDialogFields fields = {});

}  // namespace trv
