#include "traverse/field/radial_run.h"

#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/reader.h"
#include "traverse/field/field_notes.h"
#include "traverse/field/point_script.h"
#include "traverse/field/radial_report.h"

namespace trv {

namespace msg = radial_messages;

namespace {

constexpr size_t kNameLength = 10;
constexpr size_t kDescriptionLength = 80;

std::string Description(std::string rest) {
  TrimLeftSet(rest, Delimiters);
  TrimRightSet(rest, " \t");
  return rest.substr(0, kDescriptionLength);
}

// The set-up line; the reader has shown its message when a field is bad.
std::optional<RadialSetup> ReadSetup(Reader& reader, const RadialOptions& options) {
  std::string text = reader.CurrentLine;
  RadialSetup s;
  s.name = reader.NextToken(text).substr(0, kNameLength);
  if (reader.ReadErrorFlag) return std::nullopt;
  int decimals = 0;
  const auto x = reader.ReadDouble(text);
  if (!x) return std::nullopt;
  const auto y = reader.ReadDouble(text);
  if (!y) return std::nullopt;
  const auto azimuth = reader.ReadAngle(text, decimals);
  if (!azimuth) return std::nullopt;
  s.x = *x;
  s.y = *y;
  s.backsightAzimuth = azimuth->radians;
  if (options.elevations) {
    const auto elevation = reader.ReadDouble(text);
    if (!elevation) return std::nullopt;
    const auto hi = reader.ReadDouble(text);
    if (!hi) return std::nullopt;
    s.elevation = *elevation;
    s.instrumentHeight = *hi;
  }
  return s;
}

// One point line (not blank); on a bad field the reader's message and then
// the point's own.
std::optional<RadialShot> ReadShot(Reader& reader, Host& host, const RadialOptions& options) {
  std::string text = reader.CurrentLine;
  RadialShot shot;
  shot.name = reader.NextToken(text).substr(0, kNameLength);
  const auto fail = [&](const char* message) {
    host.message(message + shot.name);
    return std::nullopt;
  };
  int decimals = 0;
  const auto distance = reader.ReadDouble(text);
  if (!distance) return fail(msg::kDistance);
  const auto angle = reader.ReadAngle(text, decimals);
  if (!angle) return fail(msg::kAngle);
  shot.distance = *distance;
  shot.angle = angle->radians;
  if (options.elevations) {
    const auto vertical = reader.ReadAngle(text, decimals);
    if (!vertical) return fail(msg::kVertical);
    const auto hr = reader.ReadDouble(text);
    if (!hr) return fail(msg::kReflector);
    shot.verticalReading = vertical->radians;
    shot.reflectorHeight = *hr;
  }
  shot.description = Description(text);
  return shot;
}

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
  const auto notes = OpenFieldNotes(host, dataFile, files, {msg::kTitle, msg::kSetup});
  if (!notes) return run;
  const std::vector<std::string>& lines = *notes;
  Reader reader(host);
  reader.CurrentLine = lines[1];
  const std::optional<RadialSetup> setup = ReadSetup(reader, options);
  if (!setup) return run;

  Outputs out(host);
  out.wantScript = options.script;
  out.open(run);
  const double textHeight = 0.2 * options.scale;
  WriteRadialHeading(out.report, lines[0].substr(0, 80), *setup, options);
  const std::optional<double> stationElevation =
      options.elevations ? std::optional<double>(setup->elevation) : std::nullopt;
  if (options.script) {
    WriteScriptStart(out.script, 2, options.scale / 10);
    WriteScriptPoint(out.script, setup->x, setup->y, setup->name, stationElevation, textHeight);
  }
  run.stations.push_back({setup->x, setup->y, setup->name});

  run.complete = true;
  for (size_t i = 2; i < lines.size(); ++i) {
    if (IsBlankLine(lines[i])) continue;
    reader.CurrentLine = lines[i];
    const std::optional<RadialShot> shot = ReadShot(reader, host, options);
    if (!shot) {
      run.complete = false;
      break;
    }
    const RadialPoint p = ReduceRadialShot(*setup, *shot, options);
    out.report.line(RadialReportRow(*shot, p, options));
    out.points.line(RadialPointsLine(*shot, p, options));
    if (options.script)
      WriteScriptPoint(out.script, p.x, p.y, shot->name,
                       options.elevations ? std::optional<double>(p.z) : std::nullopt,
                       textHeight);
    run.stations.push_back({p.x, p.y, shot->name});
    run.exchangePoints.push_back(
        {shot->name, p.y, p.x, options.elevations ? std::optional<double>(p.z) : std::nullopt,
         shot->description});
    ++run.points;
  }
  if (!out.close()) {
    host.message(msg::kWriting);
    run.complete = false;
    return run;
  }
  run.showReport = run.points > 0;
  return run;
}

}  // namespace trv
