/*
 * Asks once, then loops on the save dialog until a name is accepted or the user cancels. An
 * accepted name gets a RunOutputs of its own, declared as the run's point export, and is written
 * in the format its extension selects and then committed. A failed write or commit shows one
 * message and ends the offer.
 */
#include "exchange/save_points.h"

#include "core/io/file_names.h"
#include "core/io/run_outputs.h"
#include "exchange/point_file.h"

namespace trv {

void OfferPointsSave(Host& host, const RunFiles& run, const std::vector<ExchangePoint>& points,
                     int helpTopic, LengthUnit unit) {
  if (points.empty() || host.ask(kSavePointsQuestion) != Answer::Yes) return;
  FileRequest request;
  request.title = kSavePointsTitle;
  request.filter = "PNEZD points (*.csv)|*.csv|LandXML 1.2 points (*.xml)|*.xml";
  request.filterIndex = 1;
  request.defaultName = ChangeFileExt(run.output(OutputRole::Report), ".csv");
  request.defaultExtension = "csv";
  request.mustExist = false;
  request.helpTopic = helpTopic;
  for (;;) {
    const auto path = host.saveFileName(request);
    if (!path) return;
    // The next dialog starts from the name just typed, so a refused name comes back for
    // correction.
    request.defaultName = *path;
    if (!PointFileFormatOf(*path)) {
      host.message(kPointFileKindMessage);
      continue;
    }
    // A run of its own, after the computation's.
    RunOutputs saving(host);
    // A declaration refused by the run sends the user back to the dialog instead of ending the
    // offer.
    if (!saving.declareAdded(run, OutputRole::PointExport, *path)) continue;
    if (!WritePointFile(saving, *path, points, unit) || !saving.commit())
      host.message(PointFileWriteProblem(*path));
    return;
  }
}

}  // namespace trv
