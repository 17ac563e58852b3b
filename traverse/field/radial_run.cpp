#include "traverse/field/radial_run.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "traverse/field/field_notes.h"
#include "traverse/field/field_notes_reader.h"
#include "traverse/field/point_script.h"
#include "traverse/field/radial_report.h"
#include "traverse/field/vertical_angle.h"

namespace trv {

namespace msg = radial_messages;

namespace {

constexpr size_t kDescriptionLength = 80;

std::string Description(std::string rest) {
  TrimLeftSet(rest, Delimiters);
  TrimRightSet(rest, " \t");
  return rest.substr(0, kDescriptionLength);
}

// The field notes: the set-up line and every point line after it. A field
// that does not read, or lies outside what it may be, stops the run at its
// line before any output is written.
class RadialNotesReader final : public FieldNotesReader<RadialSetup, RadialShot> {
 public:
  RadialNotesReader(const std::vector<std::string>& lines, Host& host,
                    const std::vector<std::string>& utf8Lines, const RadialOptions& options)
      : FieldNotesReader(lines, host, utf8Lines), options_(options) {}

 private:
  // A set-up field: the reader's message when it is bad, the set-up's own when
  // it is missing, and where reading stopped.
  bool setupField(const std::string& text) {
    return WordCount(text) > 0 ? stopHere() : fail(msg::kSetup);
  }

  bool readSetup(RadialSetup& s) override {
    std::string text = next();
    if (!readStationName(text, s.name)) return setupField(text);
    int decimals = 0;
    std::string before = text;
    const auto x = readReal(text, Domain::Finite(), "X coordinate");
    if (!x) return setupField(before);
    before = text;
    const auto y = readReal(text, Domain::Finite(), "Y coordinate");
    if (!y) return setupField(before);
    before = text;
    const auto azimuth = readAngle(text, decimals, Domain::AnyAngle(), "backsight azimuth");
    if (!azimuth) return setupField(before);
    s.x = *x;
    s.y = *y;
    s.backsightAzimuth = azimuth->radians;
    if (options_.elevations) {
      before = text;
      const auto elevation = readReal(text, Domain::Finite(), "station elevation");
      if (!elevation) return setupField(before);
      before = text;
      const auto hi = readReal(text, Domain::NonNegative(), "instrument height");
      if (!hi) return setupField(before);
      s.elevation = *elevation;
      s.instrumentHeight = *hi;
    }
    // A set-up line may carry the elevation and instrument height that only a
    // run with elevations reads: what follows the fields read is not looked at.
    return true;
  }

  // One point line; on a bad field the reader's message, the point's own and
  // where reading stopped.
  bool readShot(RadialShot& shot) override {
    std::string text = next();
    if (!readStationName(text, shot.name)) return fail("Error in reading point");
    const auto field = [&](const char* message) { return fail(message + shot.name); };
    int decimals = 0;
    const auto distance = readReal(text, Domain::NonNegative(), "distance");
    if (!distance) return field(msg::kDistance);
    const auto angle = readAngle(text, decimals, Domain::AnyAngle(), "horizontal angle");
    if (!angle) return field(msg::kAngle);
    shot.distance = *distance;
    shot.angle = angle->radians;
    if (options_.elevations) {
      const auto vertical = readAngle(text, decimals, Domain::AnyAngle(), "V/Z angle");
      if (!vertical) return field(msg::kVertical);
      // A sight steeper than the vertical is a misread angle: it would put
      // the point behind the instrument.
      if (std::fabs(VerticalAngleFromReading(vertical->radians)) >= std::numbers::pi / 2)
        return field(msg::kVertical);
      const auto hr = readReal(text, Domain::NonNegative(), "reflector height");
      if (!hr) return field(msg::kReflector);
      shot.verticalReading = vertical->radians;
      shot.reflectorHeight = *hr;
    }
    shot.description = Description(text);
    return true;
  }

  const RadialOptions& options_;
};

// The open outputs of a run.
struct Outputs {
  explicit Outputs(Host& host)
      : report(host.outputs()), points(host.outputs()), script(host.outputs()) {}
  ReportWriter report, points, script;
  bool wantScript = false;
  bool open(const RadialRun& run) {
    bool ok = report.open(run.reportPath) && points.open(run.pointsPath);
    if (wantScript) ok = script.open(run.scriptPath) && ok;
    return ok;
  }
  bool close() {
    bool ok = report.close();
    ok = points.close() && ok;
    if (wantScript) ok = script.close() && ok;
    return ok;
  }
};

}  // namespace

RunFiles RadialRunFiles(const std::string& dataFile, bool wantScript) {
  RunFiles files = DataWithReport(dataFile);
  files.addOutput(OutputRole::Points, ChangeFileExt(dataFile, ".PTS"));
  if (wantScript) files.addOutput(OutputRole::Script, ChangeFileExt(dataFile, ".SCR"));
  return files;
}

RadialRun RunRadial(Host& host, const std::string& dataFile, const RadialOptions& options) {
  const RunFiles files = RadialRunFiles(dataFile, options.script);
  RadialRun run;
  run.nameFrom(files);
  std::vector<std::string> utf8Lines;
  const auto notes =
      OpenFieldNotes(host, dataFile, files, {msg::kTitle, msg::kSetup}, &utf8Lines);
  if (!notes) return run;
  RadialSetup setup;
  std::vector<RadialShot> shots;
  if (!RadialNotesReader(*notes, host, utf8Lines, options).read(setup, shots)) return run;

  Outputs out(host);
  out.wantScript = options.script;
  out.open(run);
  const double textHeight = 0.2 * options.scale;
  WriteRadialHeading(out.report, (*notes)[0].substr(0, 80), setup, options);
  const std::optional<double> stationElevation =
      options.elevations ? std::optional<double>(setup.elevation) : std::nullopt;
  if (options.script) {
    WriteScriptStart(out.script, 2, options.scale / 10);
    WriteScriptPoint(out.script, setup.x, setup.y, setup.name, stationElevation, textHeight);
  }
  run.stations.push_back({setup.x, setup.y, setup.name});

  for (const RadialShot& shot : shots) {
    const RadialPoint p = ReduceRadialShot(setup, shot, options);
    out.report.line(RadialReportRow(shot, p, options));
    out.points.line(RadialPointsLine(shot, p, options));
    if (options.script)
      WriteScriptPoint(out.script, p.x, p.y, shot.name,
                       options.elevations ? std::optional<double>(p.z) : std::nullopt,
                       textHeight);
    run.stations.push_back({p.x, p.y, shot.name});
    run.exchangePoints.push_back(
        {shot.name, p.y, p.x, options.elevations ? std::optional<double>(p.z) : std::nullopt,
         shot.description});
    ++run.points;
  }
  run.complete = true;
  if (!out.close()) {
    host.message(msg::kWriting);
    run.complete = false;
    return run;
  }
  run.showReport = run.points > 0;
  return run;
}

}  // namespace trv
