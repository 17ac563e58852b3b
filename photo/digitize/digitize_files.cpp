#include "photo/digitize/digitize_files.h"

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "photo/shared/exchange_number.h"

namespace trv {

namespace {

constexpr const char* kWriteError = "Error in writing to output files.";

// Both files written, the listing's heading first when starting anew, and
// put in place together.
bool WriteBoth(RunOutputs& run, const DigitizeFiles& files, bool anew,
               const std::string& pointsText, const std::vector<std::string>& listingLines) {
  ReportWriter points(run), listing(run);
  const bool opened = anew ? points.open(files.points) && listing.open(files.listing)
                           : points.openAppend(files.points) && listing.openAppend(files.listing);
  if (!opened) return false;
  if (!pointsText.empty()) points.line(pointsText);
  for (const std::string& line : listingLines) listing.line(line);
  return points.close() && listing.close() && run.commit();
}

}  // namespace

DigitizeFiles DigitizeFilesFor(const std::string& photo, const std::string& points) {
  return {photo, points, ChangeFileExt(points, ".out")};
}

RunFiles DigitizeRunFiles(const DigitizeFiles& files) {
  RunFiles run;
  run.addInput(files.photo)
      .addOutput(OutputRole::Points, files.points)
      .addOutput(OutputRole::Report, files.listing);
  return run;
}

std::vector<std::string> DigitizeListingHeading(const std::string& photo) {
  const std::string title = "Points file - Photo " + photo;
  return {title, Replicate('-', static_cast<int>(title.size())),
          PadLeft("Id", ' ', 10) + PadLeft("x", ' ', 9) + PadLeft("y", ' ', 12) +
              PadLeft("sx", ' ', 6) + PadLeft("sy", ' ', 6) + PadLeft("Reps", ' ', 9),
          Replicate('~', 52)};
}

// One click measures no spread: a sigma of 0 would weigh the point as exact.
bool HasSigma(const RepeatedPoint& point) { return point.count() > 1; }

std::string DigitizedPointsLine(const std::string& id, const RepeatedPoint& point) {
  const std::string means =
      id + " " + ExchangeNumber(point.x.mean()) + " " + ExchangeNumber(point.y.mean());
  if (!HasSigma(point)) return means;
  return means + " " + ExchangeNumber(point.x.standardDeviation()) + " " +
         ExchangeNumber(point.y.standardDeviation()) + " " + IntStr(point.count());
}

std::string DigitizedListingLine(const std::string& id, const RepeatedPoint& point) {
  const std::string sigmas =
      HasSigma(point)
          ? Str(point.x.standardDeviation(), 6, 3) + Str(point.y.standardDeviation(), 6, 3)
          : std::string(12, ' ');
  return PadLeft(id, ' ', 10) + Str(point.x.mean(), 12, 3) + Str(point.y.mean(), 12, 3) +
         sigmas + IntStr(point.count(), 6);
}

bool StartDigitizeFiles(Host& host, const DigitizeFiles& files) {
  RunOutputs start(host);
  if (!start.declare(DigitizeRunFiles(files))) return false;
  const bool anew = !FileExists(files.points) ||
                    host.ask("Do you wish to overwrite?", false, "File already exist.") ==
                        Answer::Yes;
  const std::vector<std::string> heading =
      anew ? DigitizeListingHeading(files.photo) : std::vector<std::string>{};
  if (WriteBoth(start, files, anew, {}, heading)) return true;
  host.message(kWriteError);
  return false;
}

bool SaveDigitizedPoint(Host& host, const DigitizeFiles& files, const std::string& id,
                        const RepeatedPoint& point) {
  // Each point saved is a run of its own, so what was saved stays however
  // the session ends.
  RunOutputs save(host);
  if (save.declare(DigitizeRunFiles(files)) &&
      WriteBoth(save, files, false, DigitizedPointsLine(id, point),
                {DigitizedListingLine(id, point)}))
    return true;
  host.message(kWriteError);
  return false;
}

}  // namespace trv
