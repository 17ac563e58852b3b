/*
 * Drives the forward or inverse plane-coordinate command. The zone is set up once, then the dialog
 * repeats until the user cancels, a file run ends, or one point's result is shown and not retried.
 * Each pass sets the datum from the UI's ellipse choice and reopens the dialog, with the entered
 * fields kept, while the ellipsoid is not ready. The direction picks the caption, help topic, file
 * filter and converter. A single point's text is left in state.resultText for the clipboard or
 * printer.
 */
#include "geodesy/projection/plane_command.h"

#include "core/ellipsoid/datum.h"
#include "core/io/run_outputs.h"
#include "geodesy/projection/zone_setup.h"

namespace trv {

const char* PlaneResultsCaption(PlaneDirection direction) {
  return direction == PlaneDirection::Forward ? "Forward Plane Computations"
                                              : "Inverse State Plane Computations";
}

int PlaneHelpTopic(PlaneDirection direction) {
  return direction == PlaneDirection::Forward ? 52 : 53;
}

const char* PlaneFileFilter(PlaneDirection direction) {
  return direction == PlaneDirection::Forward
             ? "data files|*.dat|output files|*.out|all files|*.*"
             : "Data files|*.dat|Output files|*.out|All files|*.*";
}

std::string PlanePrintHeading() {
  const std::string indent(20, ' ');
  return indent + "Quillon for Windows\r\n" + indent + std::string(18, '~') + "\r\n";
}

void RunPlaneCommand(Host& host, AppState& state, PlaneDirection direction,
                     const PlaneCommandUi& ui, PlaneDialogFields fields) {
  // The zone is set up before any dialog is shown; if that fails, the command ends without one.
  const auto zone = SetupZone(host, state.stateIndex, state.zoneIndex, ui.projection);
  if (!zone) return;
  PlaneConversion conversion;
  conversion.zone = *zone;
  conversion.zoneTitle = ZoneTitle(state.stateIndex, state.zoneIndex, *zone);

  for (;;) {
    const auto entered = ui.dialog(fields);
    if (!entered) return;
    // The entered fields are kept, so every reopening of the dialog shows what the user typed.
    fields = *entered;
    SetDatum(host, state, ui.ellipse);
    if (!EllipsoidReady(host, state)) continue;
    conversion.datum = state.currentEllipse;
    conversion.units = fields.units;

    // File mode always ends the command after this block, whether the file request is cancelled,
    // the run fails or the report is shown.
    if (fields.readFromFile) {
      FileRequest request;
      request.title = " Enter data file name ";
      request.filter = PlaneFileFilter(direction);
      request.defaultName = state.currentFileName;
      request.defaultExtension = "DAT";
      request.mustExist = true;
      request.helpTopic = PlaneHelpTopic(direction);
      const auto dataPath = host.openFileName(request);
      if (!dataPath) return;
      std::string reportPath;
      // ConvertPlaneFile fills reportPath inside the lambda, and the report is shown only when
      // RunCommitted returns true.
      if (RunCommitted(host, [&] {
            return ConvertPlaneFile(host, conversion, direction, *dataPath, reportPath);
          }))
        ui.showReport(reportPath);
      return;
    }

    const auto point = direction == PlaneDirection::Forward
                           ? ConvertGeodeticEntry(host, conversion, fields.geodetic)
                           : ConvertGridEntry(host, conversion, fields.grid);
    // A failed conversion reopens the dialog instead of ending the command.
    if (!point) continue;
    state.resultText = PlaneResultText(conversion, *point);
    const int code = host.showResults(PlaneResultsCaption(direction), state.resultText);
    // Only Retry loops; the clipboard and print choices act once and then end the command, like
    // any other code.
    if (code == ResultRetry) continue;
    if (code == ResultClipboard) host.copyToClipboard(state.resultText);
    if (code == ResultPrint) host.printText(PlanePrintHeading() + state.resultText + "\r\n");
    return;
  }
}

}  // namespace trv
