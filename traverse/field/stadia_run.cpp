#include "traverse/field/stadia_run.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "traverse/field/field_notes.h"
#include "traverse/field/point_script.h"
#include "traverse/field/vertical_angle.h"

namespace trv {

namespace msg = stadia_messages;

namespace {

constexpr size_t kNameLength = 10;

std::string Blanks(int count) { return std::string(static_cast<size_t>(count), ' '); }

void Centred(ReportWriter& out, const std::string& text, int width = 80) {
  out.line(Centre(text, ' ', width));
}

// Reads one field; on failure the reader's message and then the caller's.
template <typename Read>
bool Field(Host& host, Read read, double& value, const std::string& message) {
  const auto v = read();
  if (!v) {
    host.message(message);
    return false;
  }
  value = *v;
  return true;
}

std::optional<StadiaSetup> ReadSetup(Reader& reader, Host& host) {
  std::string text = reader.CurrentLine;
  StadiaSetup s;
  s.name = reader.NextToken(text).substr(0, kNameLength);
  int decimals = 0;
  const auto real = [&] { return reader.ReadDouble(text); };
  const auto angle = [&]() -> std::optional<double> {
    const auto a = reader.ReadAngle(text, decimals);
    return a ? std::optional<double>(a->radians) : std::nullopt;
  };
  if (!Field(host, real, s.x, msg::kX) || !Field(host, real, s.y, msg::kY) ||
      !Field(host, angle, s.backsightAzimuth, msg::kAzimuth) ||
      !Field(host, real, s.elevation, msg::kElevation) ||
      !Field(host, real, s.instrumentHeight, msg::kHi))
    return std::nullopt;
  return s;
}

std::optional<StadiaShot> ReadShot(Reader& reader, Host& host, const StadiaOptions& options) {
  std::string text = reader.CurrentLine;
  StadiaShot shot;
  shot.name = reader.NextToken(text).substr(0, kNameLength);
  int decimals = 0;
  const auto real = [&] { return reader.ReadDouble(text); };
  const auto angle = [&]() -> std::optional<double> {
    const auto a = reader.ReadAngle(text, decimals);
    return a ? std::optional<double>(a->radians) : std::nullopt;
  };
  const auto field = [&](auto read, double& value, const char* message) {
    return Field(host, read, value, message + shot.name);
  };
  if (options.threeWire) {
    if (!field(real, shot.upper, msg::kUpper) || !field(real, shot.middle, msg::kMiddle) ||
        !field(real, shot.lower, msg::kLower))
      return std::nullopt;
    shot.interval = std::fabs(shot.upper - shot.lower);
    shot.rodReading = shot.middle;
    shot.discrepancy = std::fabs((shot.upper - shot.middle) - (shot.middle - shot.lower));
  } else if (!field(real, shot.interval, msg::kInterval) ||
             !field(real, shot.rodReading, msg::kIntercept)) {
    return std::nullopt;
  }
  if (!field(angle, shot.angle, msg::kAngles) ||
      !field(angle, shot.verticalReading, msg::kAngles))
    return std::nullopt;
  // A shot needs a rod interval, and a sight steeper than the vertical is a
  // misread angle: both would put the point behind the instrument.
  if (!(shot.interval > 0)) {
    host.message(msg::kInterval + shot.name);
    return std::nullopt;
  }
  if (std::fabs(VerticalAngleFromReading(shot.verticalReading)) >= std::numbers::pi / 2) {
    host.message(msg::kAngles + shot.name);
    return std::nullopt;
  }
  TrimLeftSet(text, Delimiters);
  TrimRightSet(text, " \t");
  shot.description = text;
  return shot;
}

void WriteHeading(ReportWriter& out, const std::string& title, const StadiaSetup& s,
                  const StadiaOptions& o) {
  Centred(out, "Stadia Reduction");
  Centred(out, Replicate('~', 16));
  out.line();
  Centred(out, title);
  out.line();
  out.line(PadLeft("Instrument factor = ", ' ', 60) + FormatNumber(0, 2, o.k));
  out.line(PadLeft("Stadia constant   = ", ' ', 60) + FormatNumber(0, 2, o.c));
  Centred(out, "Setup information", 60);
  Centred(out, "Instrument Station: " + s.name);
  Centred(out, "X: " + FormatNumber(0, 1, s.x));
  Centred(out, "Y: " + FormatNumber(0, 1, s.y));
  out.line();
  Centred(out, "Azimuth of backsight: " + FormatDMS(0, 0, true, s.backsightAzimuth));
  Centred(out, "Elev+hi: " + FormatNumber(0, 1, s.elevation + s.instrumentHeight));
  out.line();
  Centred(out, Replicate('~', 30));
  out.line();
  out.line();
  out.line(PadLeft("    Id", ' ', 10) + PadLeft("X", ' ', 13) + PadLeft("Y", ' ', 13) +
           PadLeft("Elev", ' ', 8) + PadLeft("Hor. Dist.", ' ', 14) + "  Description");
  out.line(Replicate('=', 75));
}

std::string PointsLine(const std::string& name, double x, double y, double z) {
  return name + " " + Str(x, 15, 1) + " " + Str(y, 15, 1) + " " + Str(z, 15, 1);
}

struct Minimum {
  double x = 1e30, y = 1e30, elevation = 1e30;
  bool any = false;
  void add(const StadiaPoint& p) {
    x = std::min(x, p.x);
    y = std::min(y, p.y);
    elevation = std::min(elevation, p.elevation);
    any = true;
  }
};

// With no accepted shot there is no area to describe, and the starting
// values would print as thirty-digit numbers.
void WriteMinimum(ReportWriter& out, const Minimum& m) {
  out.line();
  if (!m.any) return;
  out.line(Blanks(20) + "Minimum coordinates of area are:");
  out.line(Blanks(30) + "X: " + FormatNumber(0, 3, m.x));
  out.line(Blanks(30) + "Y: " + FormatNumber(0, 3, m.y));
  out.line(Blanks(22) + "Elevation: " + FormatNumber(0, 3, m.elevation));
}

}  // namespace

RunFiles StadiaRunFiles(const std::string& dataFile, bool wantScript) {
  RunFiles files = DataWithReport(dataFile);
  if (wantScript) files.addOutput(OutputRole::Script, ChangeFileExt(dataFile, ".SCR"));
  files.addOutput(OutputRole::Points, ChangeFileExt(dataFile, ".PTS"));
  return files;
}

StadiaRun RunStadia(Host& host, const std::string& dataFile, const StadiaOptions& options) {
  const RunFiles files = StadiaRunFiles(dataFile, options.script);
  StadiaRun run;
  run.nameFrom(files);
  const auto notes = OpenFieldNotes(host, dataFile, files, {msg::kTitle, msg::kSetup});
  if (!notes) return run;
  const std::vector<std::string>& lines = *notes;
  Reader reader(host);
  reader.CurrentLine = lines[1];
  const std::optional<StadiaSetup> setup = ReadSetup(reader, host);
  if (!setup) return run;

  ReportWriter report, points, script;
  report.open(run.reportPath);
  points.open(run.pointsPath);
  if (options.script) script.open(run.scriptPath);
  const double textHeight = 0.2 * options.scale;
  WriteHeading(report, lines[0], *setup, options);
  points.line(PointsLine(setup->name, setup->x, setup->y, setup->elevation));
  if (options.script) {
    WriteScriptStart(script, 1, options.scale / 10);
    WriteScriptPoint(script, setup->x, setup->y, setup->name, setup->elevation, textHeight);
  }

  Minimum minimum;
  bool complete = true;
  for (size_t i = 2; i < lines.size(); ++i) {
    if (IsBlankLine(lines[i])) continue;
    reader.CurrentLine = lines[i];
    const std::optional<StadiaShot> shot = ReadShot(reader, host, options);
    if (!shot) {
      complete = false;
      break;
    }
    const StadiaPoint p = ReduceStadiaShot(*setup, *shot, options);
    ++run.shots;
    if (options.threeWire && shot->discrepancy > options.maxDiscrepancy) {
      report.line("Wire Readings Errors at " + shot->name + " Readings: " +
                  Str(shot->upper, 0, 2) + " " + Str(shot->middle, 0, 2) + " " +
                  Str(shot->lower, 0, 2));
    } else {
      ++run.accepted;
      minimum.add(p);
      points.line(PointsLine(shot->name, p.x, p.y, p.elevation) +
                  (shot->description.empty() ? "" : " " + shot->description));
      if (options.script)
        WriteScriptPoint(script, p.x, p.y, shot->name, p.elevation, textHeight);
    }
    // Columns keep their widths; a wide value (an elevation of 10,000 or
    // more) keeps one blank before it.
    report.line(PadLeft(shot->name, ' ', 10) + Column(FormatNumber(0, 1, p.x), 13) +
                Column(FormatNumber(0, 1, p.y), 13) + Column(FormatNumber(0, 1, p.elevation), 8) +
                Column(FormatNumber(0, 1, p.distance), 14) + " " + shot->description);
  }
  if (complete) WriteMinimum(report, minimum);
  bool written = report.close();
  written = points.close() && written;
  if (options.script) written = script.close() && written;
  if (!written) {
    host.message(msg::kWriting);
    return run;
  }
  run.ok = complete;
  return run;
}

}  // namespace trv
