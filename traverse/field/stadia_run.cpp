#include "traverse/field/stadia_run.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "traverse/field/field_notes.h"
#include "traverse/field/field_notes_reader.h"
#include "traverse/field/point_script.h"
#include "traverse/field/vertical_angle.h"

namespace trv {

namespace msg = stadia_messages;

namespace {

std::string Blanks(int count) { return std::string(static_cast<size_t>(count), ' '); }

void Centred(ReportWriter& out, const std::string& text, int width = 80) {
  out.line(Centre(text, ' ', width));
}

// The field notes: the set-up line and every shot line after it. A field
// that does not read, or lies outside what it may be, stops the run at its
// line before any output is written.
class StadiaNotesReader final : public FieldNotesReader<StadiaSetup, StadiaShot> {
 public:
  StadiaNotesReader(const std::vector<std::string>& lines, Host& host,
                    const std::vector<std::string>& utf8Lines, const StadiaOptions& options)
      : FieldNotesReader(lines, host, utf8Lines), options_(options) {}

 private:
  bool readSetup(StadiaSetup& s) override {
    std::string text = next();
    if (!readStationName(text, s.name)) return fail(msg::kSetup);
    int decimals = 0;
    const auto x = readReal(text, Domain::Finite(), "X coordinate");
    if (!x) return fail(msg::kX);
    const auto y = readReal(text, Domain::Finite(), "Y coordinate");
    if (!y) return fail(msg::kY);
    const auto azimuth = readAngle(text, decimals, Domain::AnyAngle(), "backsight azimuth");
    if (!azimuth) return fail(msg::kAzimuth);
    const auto elevation = readReal(text, Domain::Finite(), "station elevation");
    if (!elevation) return fail(msg::kElevation);
    const auto hi = readReal(text, Domain::NonNegative(), "instrument height");
    if (!hi) return fail(msg::kHi);
    s.x = *x;
    s.y = *y;
    s.backsightAzimuth = azimuth->radians;
    s.elevation = *elevation;
    s.instrumentHeight = *hi;
    return recordEnds(text);
  }

  bool readShot(StadiaShot& shot) override {
    std::string text = next();
    if (!readStationName(text, shot.name)) return fail(msg::kAngles);
    const auto field = [&](const char* message) { return fail(message + shot.name); };
    const auto reading = [&](const char* what) { return readReal(text, Domain::Finite(), what); };
    int decimals = 0;
    if (options_.threeWire) {
      const auto upper = reading("upper wire");
      if (!upper) return field(msg::kUpper);
      const auto middle = reading("middle wire");
      if (!middle) return field(msg::kMiddle);
      const auto lower = reading("lower wire");
      if (!lower) return field(msg::kLower);
      shot.upper = *upper;
      shot.middle = *middle;
      shot.lower = *lower;
      shot.interval = std::fabs(shot.upper - shot.lower);
      shot.rodReading = shot.middle;
      shot.discrepancy = std::fabs((shot.upper - shot.middle) - (shot.middle - shot.lower));
    } else {
      const auto interval = reading("rod interval");
      if (!interval) return field(msg::kInterval);
      const auto intercept = reading("rod intercept");
      if (!intercept) return field(msg::kIntercept);
      shot.interval = *interval;
      shot.rodReading = *intercept;
    }
    const auto angle = readAngle(text, decimals, Domain::AnyAngle(), "horizontal angle");
    if (!angle) return field(msg::kAngles);
    const auto vertical = readAngle(text, decimals, Domain::AnyAngle(), "vertical angle");
    if (!vertical) return field(msg::kAngles);
    shot.angle = angle->radians;
    shot.verticalReading = vertical->radians;
    // A shot needs a rod interval, and a sight steeper than the vertical is a
    // misread angle: both would put the point behind the instrument.
    if (!(shot.interval > 0)) return field(msg::kInterval);
    if (std::fabs(VerticalAngleFromReading(shot.verticalReading)) >= std::numbers::pi / 2)
      return field(msg::kAngles);
    TrimLeftSet(text, Delimiters);
    TrimRightSet(text, " \t");
    shot.description = text;
    return true;
  }

  const StadiaOptions& options_;
};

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

const std::vector<FieldDomain>& StadiaOptionDomains() {
  static const std::vector<FieldDomain> options = {{"k", Domain::Positive()},
                                                   {"c", Domain::NonNegative()},
                                                   {"max-discrepancy", Domain::NonNegative()},
                                                   {"scale", Domain::Positive()}};
  return options;
}

namespace {
// The options within their domains, else the message of the first outside.
bool OptionsAccepted(Host& host, const StadiaOptions& o) {
  const std::pair<double, const char*> checks[] = {
      {o.k, msg::kK}, {o.c, msg::kC}, {o.maxDiscrepancy, msg::kDiscrepancy}};
  for (std::size_t i = 0; i < std::size(checks); ++i) {
    if (StadiaOptionDomains()[i].domain.accepts(checks[i].first)) continue;
    host.message(checks[i].second);
    return false;
  }
  if (o.script && !ValidMapScale(o.scale)) {
    host.message(kMapScaleMessage);
    return false;
  }
  return true;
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
  if (!OptionsAccepted(host, options)) return run;
  std::vector<std::string> utf8Lines;
  const auto notes =
      OpenFieldNotes(host, dataFile, files, {msg::kTitle, msg::kSetup}, &utf8Lines);
  if (!notes) return run;
  StadiaSetup setup;
  std::vector<StadiaShot> shots;
  if (!StadiaNotesReader(*notes, host, utf8Lines, options).read(setup, shots)) return run;

  ReportWriter report(host.outputs()), points(host.outputs()), script(host.outputs());
  report.open(run.reportPath);
  points.open(run.pointsPath);
  if (options.script) script.open(run.scriptPath);
  const double textHeight = 0.2 * options.scale;
  WriteHeading(report, (*notes)[0], setup, options);
  points.line(PointsLine(setup.name, setup.x, setup.y, setup.elevation));
  if (options.script) {
    WriteScriptStart(script, 1, options.scale / 10);
    WriteScriptPoint(script, setup.x, setup.y, setup.name, setup.elevation, textHeight);
  }

  Minimum minimum;
  for (const StadiaShot& shot : shots) {
    const StadiaPoint p = ReduceStadiaShot(setup, shot, options);
    ++run.shots;
    if (options.threeWire && shot.discrepancy > options.maxDiscrepancy) {
      report.line("Wire Readings Errors at " + shot.name + " Readings: " +
                  Str(shot.upper, 0, 2) + " " + Str(shot.middle, 0, 2) + " " +
                  Str(shot.lower, 0, 2));
    } else {
      ++run.accepted;
      minimum.add(p);
      points.line(PointsLine(shot.name, p.x, p.y, p.elevation) +
                  (shot.description.empty() ? "" : " " + shot.description));
      if (options.script)
        WriteScriptPoint(script, p.x, p.y, shot.name, p.elevation, textHeight);
    }
    // Columns keep their widths; a wide value (an elevation of 10,000 or
    // more) keeps one blank before it.
    report.line(PadLeft(shot.name, ' ', 10) + Column(FormatNumber(0, 1, p.x), 13) +
                Column(FormatNumber(0, 1, p.y), 13) + Column(FormatNumber(0, 1, p.elevation), 8) +
                Column(FormatNumber(0, 1, p.distance), 14) + " " + shot.description);
  }
  WriteMinimum(report, minimum);
  bool written = report.close();
  written = points.close() && written;
  if (options.script) written = script.close() && written;
  if (!written) {
    host.message(msg::kWriting);
    return run;
  }
  run.ok = true;
  return run;
}

}  // namespace trv
