#include "curves/horizontal/horizontal_curve_run.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/text/reader.h"
#include "curves/shared/station_text.h"

namespace trv {
namespace {

bool Ticked(const FieldTexts& texts, const char* name) { return texts.text(name) == "1"; }

int Choice(const FieldTexts& texts, const char* name) {
  for (const ChoiceField& c : HorizontalCurveChoices())
    if (c.name == name) return std::max(0, ChoiceIndex(c, texts.text(name)));
  return 0;
}

// Equal spirals at both ends: the circular curve keeps R and D and gives up
// 2θs of its angle; the stations follow from the PI. False when the curve is
// too short for them.
bool AddSpirals(HorizontalCurveJob& job, double Ls, const CurveDefiningValues& v) {
  CurveElements& e = job.elements;
  const double I = std::fabs(e.I), sense = e.I < 0 ? -1.0 : 1.0;
  const SpiralElements s = ComputeSpiral(e.R, Ls, I);
  if (2 * Ls > e.L || 2 * s.thetaS > I) return false;
  const double Ic = I - 2 * s.thetaS;
  const double f = v.metric ? kUsFeetPerMetre : 1.0;
  const double PI = job.stations.PI;
  job.spiral = true;
  job.spiralElements = s;
  e.I = sense * Ic;
  e.L = 100.0 * Ic / e.D / f;
  e.LC = 2 * e.R * std::sin(Ic / 2);
  e.T = s.Ts;
  job.TS = PI - s.Ts;
  job.stations.PC = job.TS + Ls;          // the SC
  job.stations.PT = job.stations.PC + e.L;  // the CS
  job.ST = job.stations.PT + Ls;
  job.stations.ahead = PI + s.Ts;
  job.pc = Along(job.pi, job.azimuth + std::numbers::pi, s.Ts);  // the TS
  return true;
}

}  // namespace

const std::vector<FieldDomain>& HorizontalCurveFields() {
  static const std::vector<FieldDomain> fields{
      {"TITLE", Domain::Text()},        {"IBOX", Domain::Choice()},
      {"ID", Domain::AnyAngle()},       {"IM", Domain::AnglePart()},
      {"IS", Domain::AnglePart()},      {"RBOX", Domain::Choice()},
      {"R", Domain::Positive()},        {"DBOX", Domain::Choice()},
      {"DD", Domain::AnyAngle()},       {"DM", Domain::AnglePart()},
      {"DS", Domain::AnglePart()},      {"LBOX", Domain::Choice()},
      {"L", Domain::Positive()},        {"DEFINITION", Domain::Choice()},
      {"DIRECTION", Domain::Choice()},  {"UNITS", Domain::Choice()},
      {"ORIGIN", Domain::Choice()},     {"STATION", Domain::Text()},
      {"INTERVAL", Domain::StationInterval()}, {"METHOD", Domain::Choice()},
      {"OFFSETS", Domain::Choice()},    {"OFFSET", Domain::Positive()},
      {"SPIRAL", Domain::Choice()},     {"SPIRALLENGTH", Domain::Positive()},
      {"COORDINATES", Domain::Choice()}, {"X", Domain::Finite()},
      {"Y", Domain::Finite()},          {"AZD", Domain::AnyAngle()},
      {"AZM", Domain::AnglePart()},     {"AZS", Domain::AnglePart()},
      {"DXF", Domain::Choice()},        {"CRD", Domain::Choice()}};
  return fields;
}

const std::vector<std::string>& HorizontalCurveFieldNames() {
  static const std::vector<std::string> names = FieldNamesOf(HorizontalCurveFields());
  return names;
}

const std::vector<ChoiceField>& HorizontalCurveChoices() {
  static const std::vector<ChoiceField> choices{{"DEFINITION", {"arc", "chord"}},
                                                {"DIRECTION", {"right", "left"}},
                                                {"UNITS", {"english", "metric"}},
                                                {"ORIGIN", {"pi", "pc"}},
                                                {"METHOD", {"incremental", "total"}}};
  return choices;
}

void FillHorizontalCurveDefaults(FieldTexts& texts) {
  const auto preset = [&texts](const char* name, const char* value) {
    if (texts.text(name).empty()) texts.set(name, value);
  };
  preset("IBOX", "1");
  preset("RBOX", "1");
  preset("X", "10000.00");
  preset("Y", "10000.00");
  preset("AZD", "0");
  preset("AZM", "0");
  preset("AZS", "0");
}

HorizontalCurveReading ReadHorizontalCurve(const FieldTexts& t, Host& host) {
  Reader reader(host);
  FieldSequence f(reader, host, HorizontalCurveFields());
  HorizontalCurveJob job;
  std::vector<std::string> switchedOff;
  int n = 0;
  CurveDefiningValues v;
  v.hasI = Ticked(t, "IBOX");
  v.hasR = Ticked(t, "RBOX");
  v.hasD = Ticked(t, "DBOX") && !v.hasR;
  v.hasL = Ticked(t, "LBOX");
  v.definition = Choice(t, "DEFINITION") == 1 ? CurveDefinition::Chord : CurveDefinition::Arc;
  v.metric = Choice(t, "UNITS") == 1;
  if (v.hasI)
    v.I = std::fabs(f.angle(t.text("ID"), t.text("IM"), t.text("IS"), "ID",
                            "Please re-enter intersection angle."));
  if (v.hasR)
    v.R = f.real(t.text("R"), "R", "Please re-enter intersection angle.", EmptyField::ReadError, &n);
  if (v.hasD)
    v.D = f.angle(t.text("DD"), t.text("DM"), t.text("DS"), "DD",
                  "Please re-enter Degree of Curvature.");
  if (v.hasL)
    v.L = f.real(t.text("L"), "L", "Please re-enter length of curve.", EmptyField::ReadError, &n);
  if (!f.ok()) return {std::nullopt, f.failedField(), {}};

  job.elements = ComputeCurveElements(v);
  if (!job.elements.ok()) {
    const std::string box = job.elements.field == "I"   ? "ID"
                            : job.elements.field == "D" ? "DD"
                            : job.elements.field.empty() ? "IBOX"
                                                         : job.elements.field;
    f.reject(box.c_str(), job.elements.failure);
    return {std::nullopt, f.failedField(), {}};
  }

  job.title = t.text("TITLE");
  job.definition = v.definition;
  job.metric = v.metric;
  if (Choice(t, "DIRECTION") == 1) job.elements.I = -job.elements.I;
  job.method = Choice(t, "METHOD") == 1 ? ChordMethod::Total : ChordMethod::Incremental;
  job.coordinates = Ticked(t, "COORDINATES");
  job.coordinateFile = Ticked(t, "CRD");
  job.exchangeFile = Ticked(t, "DXF");
  if ((job.coordinateFile || job.exchangeFile) && !job.coordinates) {
    host.message(kCurvePointFilesNeedCoordinates);
    job.coordinateFile = job.exchangeFile = false;
    switchedOff = {"DXF", "CRD"};
  }

  const bool fromPC = Choice(t, "ORIGIN") == 1;
  const double station =
      ReadStationField(f, reader, t.text("STATION"), job.metric, "STATION",
                       fromPC ? "Please re-enter PC Stationing." : "Please re-enter PI Stationing.", &n);
  if (!f.ok()) return {std::nullopt, f.failedField(), switchedOff};
  const char* intervalMessage = "Please re-enter stationing distance.";
  job.interval = f.real(t.text("INTERVAL"), "INTERVAL", intervalMessage, EmptyField::ReadError, &n);
  job.offsets = Ticked(t, "OFFSETS");
  if (job.offsets) {
    const char* offsetMessage = "Please re-enter offset distance.";
    job.offset = f.real(t.text("OFFSET"), "OFFSET", offsetMessage, EmptyField::ReadError, &n);
    // The inside curve needs a radius of its own.
    if (f.ok() && !(job.offset > 0 && job.offset < job.elements.R)) f.reject("OFFSET", offsetMessage);
  }
  job.spiral = Ticked(t, "SPIRAL");
  double spiralLength = 0;
  if (job.spiral) {
    const char* spiralMessage = "Please re-enter length of spiral.";
    spiralLength =
        f.real(t.text("SPIRALLENGTH"), "SPIRALLENGTH", spiralMessage, EmptyField::ReadError, &n);
    if (f.ok() && !(spiralLength > 0)) f.reject("SPIRALLENGTH", spiralMessage);
  }
  const double T = job.elements.T;
  job.pc = Along(job.pi, std::numbers::pi, T);  // the local placing, without coordinates
  if (job.coordinates) {
    const double x = f.real(t.text("X"), "X", "Please re-enter X-coordinate for PC or PI.",
                            EmptyField::ReadError, &n);
    const double y = f.real(t.text("Y"), "Y", "Please re-enter Y-coordinate for PC or PI.",
                            EmptyField::ReadError, &n);
    job.azimuth = f.angle(t.text("AZD"), t.text("AZM"), t.text("AZS"), "AZD",
                          "Please re-enter azimuth from PC to PI.");
    const double az = job.azimuth;
    if (fromPC) {
      job.pc = {x, y};
      job.pi = Along(job.pc, az, T);
    } else {
      job.pi = {x, y};
      job.pc = Along(job.pi, az + std::numbers::pi, T);
    }
  }
  if (!f.ok()) return {std::nullopt, f.failedField(), switchedOff};

  job.decimals = n;
  job.stations = StationCurve(station, fromPC, job.elements.T, job.elements.L);
  // The interval is cut to the whole curve's length, before spirals shorten
  // the circular arc: full stations stay multiples of the interval entered.
  job.interval = std::min(job.interval, job.elements.L);
  if (job.spiral && !AddSpirals(job, spiralLength, v)) {
    f.reject("SPIRALLENGTH", "Circular curve too small for spirals.");
    return {std::nullopt, f.failedField(), switchedOff};
  }
  // The notes list a station every interval from the first tangent point to
  // the last: an interval too short for the curve would never end the list.
  const double staked = job.spiral ? job.ST - job.TS : job.stations.PT - job.stations.PC;
  if (!Domain::StationInterval().rowsOver(staked, job.interval)) {
    f.reject("INTERVAL", intervalMessage);
    return {std::nullopt, f.failedField(), switchedOff};
  }
  return {job, {}, switchedOff};
}

std::string CurveCoordinateFileName(const std::string& reportPath) {
  return ChangeFileExt(reportPath, ".CRD");
}

std::string CurveExchangeFileName(const std::string& reportPath) {
  return ChangeFileExt(reportPath, ".DXF");
}

RunFiles HorizontalCurveRunFiles(const HorizontalCurveJob& job, const std::string& reportPath) {
  RunFiles files;
  files.addOutput(OutputRole::Report, reportPath);
  if (job.coordinateFile) files.addOutput(OutputRole::Coordinates, CurveCoordinateFileName(reportPath));
  if (job.exchangeFile) files.addOutput(OutputRole::Exchange, CurveExchangeFileName(reportPath));
  return files;
}

bool WriteHorizontalCurve(const HorizontalCurveJob& job, const std::string& reportPath, Host& host,
                          std::vector<CurveFilePoint>* points) {
  if (!CheckRunFiles(host, HorizontalCurveRunFiles(job, reportPath))) return false;

  const HorizontalCurveTexts texts = ComposeHorizontalCurve(job);
  const auto write = [&host](const std::string& path, const std::string& text) {
    if (WriteWholeFile(host.outputs(), path, text)) return true;
    host.message("Error in writing " + path + ".");
    return false;
  };
  if (!write(reportPath, texts.report)) return false;
  if (job.coordinateFile && !write(CurveCoordinateFileName(reportPath), texts.coordinateFile))
    return false;
  if (job.exchangeFile && !write(CurveExchangeFileName(reportPath), texts.exchangeFile))
    return false;
  if (points) *points = texts.points;
  return true;
}

FileRequest HorizontalCurveReportRequest() {
  FileRequest request;
  request.title = "Horizontal Curve Staking Notes File";
  request.filter = "Data files (*.dat)|*.dat|Output files (*.out)|*.out|All files (*.*)|*.*";
  request.filterIndex = 2;
  request.defaultExtension = "out";
  request.mustExist = false;
  request.helpTopic = 27;
  return request;
}

}  // namespace trv
