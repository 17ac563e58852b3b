// The state plane and UTM commands ("&Forward Computations" and "&Inverse
// Computations" under "&State Plane Coordinates" and "&Universal Transverse
// Mercator"): the zone dialog, then the forward or inverse dialog, made anew
// for each run.

#include "app/dialogs/geodesy/geodesy_dialogs.h"
#include "app/shell/command_registry.h"

namespace trv::app {
namespace {

void Run(ShellServices& shell, ProjectionCommand command) {
  QWidget* parent = shell.mainWindow();
  Host& host = shell.host();
  AppState& state = shell.state();
  const bool forward = command == ProjectionCommand::StatePlaneForward ||
                       command == ProjectionCommand::UtmForward;
  const EllipseDialog ellipse = MakeEllipseDialog(parent, host);
  PlaneCoordinatesDialog dialog(forward ? PlaneDirection::Forward : PlaneDirection::Inverse, host,
                                state, ellipse, parent);
  PlaneCommandUi ui;
  ui.dialog = [&dialog](const PlaneDialogFields&) { return dialog.run(); };
  ui.ellipse = ellipse;
  ui.projection = MakeProjectionDialog(parent, host);
  ui.showReport = [&shell](const std::string& path) { shell.showReport(path); };
  RunProjectionCommand(host, state, command, MakeZoneSelector(parent, host), ui);
}

const CommandRegistrar statePlaneForward{
    "N31983ForwardComputations1Click",
    DialogCommand{[](ShellServices& s) { Run(s, ProjectionCommand::StatePlaneForward); }}};
const CommandRegistrar statePlaneInverse{
    "N41983InverseComputations1Click",
    DialogCommand{[](ShellServices& s) { Run(s, ProjectionCommand::StatePlaneInverse); }}};
const CommandRegistrar utmForward{
    "N31983ForwardComputations2Click",
    DialogCommand{[](ShellServices& s) { Run(s, ProjectionCommand::UtmForward); }}};
const CommandRegistrar utmInverse{
    "N4InverseComputations1Click",
    DialogCommand{[](ShellServices& s) { Run(s, ProjectionCommand::UtmInverse); }}};

}  // namespace
}  // namespace trv::app
