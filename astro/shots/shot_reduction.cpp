#include "astro/shots/shot_reduction.h"

#include <algorithm>
#include <cmath>

#include "astro/shared/clock_text.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/text_file.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {

constexpr double kSecondsPerRadian = 206264.80624709636;
const char* const kDayChange = "Change of day encountered.\rSeparate file into two files by day.";

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t,") == std::string::npos; }

// Reads one angle "d m s"; shows message after the reader's own on failure.
std::optional<double> Angle(Reader& reader, Host& host, std::string& rest, const char* message,
                            int& decimals) {
  const auto a = reader.ReadAngle(rest, decimals);
  if (!a) {
    host.message(message);
    return std::nullopt;
  }
  return a->radians;
}

// Lines 2 to 5 (records, blank lines left out).
std::optional<ShotSetup> ParseSetup(const std::vector<std::string>& records, Reader& reader,
                                    Host& host) {
  ShotSetup s;
  int decimals = 0;
  if (records.empty()) {
    host.message("Unexpected end of file when reading setup info.");
    return std::nullopt;
  }
  std::string rest = reader.CurrentLine = records[0];
  if (WordCount(rest) < 6) {
    host.message("Error in latitude or longitude.");
    return std::nullopt;
  }
  const auto lat = Angle(reader, host, rest, "Error in reading latitude.", decimals);
  if (!lat) return std::nullopt;
  const auto lon = Angle(reader, host, rest, "Error in reading longitude.", decimals);
  if (!lon) return std::nullopt;
  s.latitude = *lat;
  s.longitude = *lon;

  if (records.size() < 2) {
    host.message("Unexpected end of file after longitude.");
    return std::nullopt;
  }
  rest = reader.CurrentLine = records[1];
  if (WordCount(rest) < 6) {
    host.message("Error in GHA0 or GHA24.");
    return std::nullopt;
  }
  const auto gha0 = Angle(reader, host, rest, "Error in reading GHA0.", decimals);
  if (!gha0) return std::nullopt;
  const auto gha24 = Angle(reader, host, rest, "Error in reading GHA24.", decimals);
  if (!gha24) return std::nullopt;
  s.ephemeris.gha0 = *gha0;
  s.ephemeris.gha24 = *gha24;

  if (records.size() < 3) {
    host.message("Unexpected end of file after GHA.");
    return std::nullopt;
  }
  rest = reader.CurrentLine = records[2];
  const auto dec0 = Angle(reader, host, rest, "Error in reading Dec0.", decimals);
  if (!dec0) return std::nullopt;
  const auto dec24 = Angle(reader, host, rest, "Error in reading Dec24.", decimals);
  if (!dec24) return std::nullopt;
  s.ephemeris.dec0 = *dec0;
  s.ephemeris.dec24 = *dec24;
  // The semi-diameter's message is the one the program has always shown. One
  // written with fewer than its three words is not silently left out.
  const int afterDeclination = WordCount(rest);
  if (afterDeclination > 0 && afterDeclination < 3) {
    host.message("Error in reading start time.");
    return std::nullopt;
  }
  if (afterDeclination > 2) {
    const auto sd = Angle(reader, host, rest, "Error in reading start time.", decimals);
    if (!sd) return std::nullopt;
    s.semiDiameter = *sd;
    if (WordCount(rest) > 0) {
      const auto code = reader.ReadInteger(rest);
      if (!code || *code < 1 || *code > 3) {
        host.message("Error in process file.");
        return std::nullopt;
      }
      s.edge = *code == 1 ? SunEdge::Trailing : *code == 2 ? SunEdge::Leading : SunEdge::Alternating;
    }
  }

  if (records.size() < 4) {
    host.message("Unexpected end of file after reading declination");
    return std::nullopt;
  }
  rest = reader.CurrentLine = records[3];
  const auto start = WordCount(rest) > 2 ? reader.ReadDMSDegrees(rest) : std::nullopt;
  if (!start) {
    host.message("Error in reading stopwatch start time.");
    return std::nullopt;
  }
  s.startHours = *start;
  if (WordCount(rest) > 0) {
    const auto dut = reader.ReadDouble(rest);
    if (!dut) {
      host.message("Error in reading DUT correction.");
      return std::nullopt;
    }
    s.dut = *dut;
  }
  return s;
}

std::optional<Pointing> ParsePointing(const std::string& line, int sequence, Reader& reader,
                                      Host& host) {
  Pointing p;
  std::string rest = reader.CurrentLine = line;
  const auto number = reader.ReadInteger(rest);
  const std::string id = std::to_string(number ? *number : sequence);
  const auto fail = [&](const std::string& first) -> std::optional<Pointing> {
    if (!first.empty()) host.message(first + id);
    host.message("Error in reading pointing " + id);
    return std::nullopt;
  };
  if (!number) return fail({});
  p.number = *number;
  const auto time = reader.ReadDMSDegrees(rest);
  if (!time) return fail("Error in reading time in pointing ");
  p.stopwatchHours = *time;
  const auto first = reader.ReadAngle(rest, p.decimals);
  if (!first) return fail("Error in reading horizontal angle in pointing ");
  double h = first->radians;
  if (WordCount(rest) > 2) {
    const auto second = reader.ReadAngle(rest, p.decimals);
    if (!second) return fail("Error in reading horizontal angle in pointing ");
    h = second->radians - first->radians;
  }
  p.angle = ReduceTurn(h);
  return p;
}

// +1 when the body's azimuth grows with time (the hour angle), else -1.
double AzimuthRateSign(double lat, double lha, double dec) {
  const double z = HourAngleAzimuth(lat, lha, dec);
  return ReduceDifference(HourAngleAzimuth(lat, lha + 1e-4, dec) - z) >= 0 ? 1 : -1;
}

double EdgeCorrection(const ShotSetup& s, double lha, double dec) {
  if (s.semiDiameter == 0) return 0;
  if (s.edge != SunEdge::Trailing && s.edge != SunEdge::Leading) return 0;
  const double cosh = std::cos(HourAngleAltitude(s.latitude, lha, dec));
  double d = cosh == 0 ? s.semiDiameter / std::sqrt(2.0) : s.semiDiameter / cosh;
  d *= AzimuthRateSign(s.latitude, lha, dec);
  return s.edge == SunEdge::Leading ? -d : d;
}

std::string BodyName(ShotBody body) { return body == ShotBody::Sun ? "Sun" : "Star"; }

std::string EdgeText(SunEdge edge) {
  switch (edge) {
    case SunEdge::Trailing: return "  sighting trailing edge.";
    case SunEdge::Leading: return "  sighting leading edge.";
    case SunEdge::Alternating: return "  sighting alternating edges, no corrections are made.";
    case SunEdge::None: break;
  }
  return "  making no edge corrections.";
}

}  // namespace

std::optional<ShotData> ParseShotLines(const std::vector<std::string>& lines, Host& host) {
  if (lines.empty()) {
    host.message("Unexpected end of file when reading setup info.");
    return std::nullopt;
  }
  std::vector<std::string> records;
  for (size_t i = 1; i < lines.size(); ++i)
    if (!IsBlank(lines[i])) records.push_back(lines[i]);
  Reader reader(host);
  ShotData data;
  const std::vector<std::string> setupLines(records.begin(),
                                            records.begin() + std::min<size_t>(4, records.size()));
  const auto setup = ParseSetup(setupLines, reader, host);
  if (!setup) return std::nullopt;
  data.setup = *setup;
  data.setup.title = lines.front();
  for (size_t i = 4; i < records.size(); ++i) {
    const auto p = ParsePointing(records[i], static_cast<int>(i - 3), reader, host);
    if (!p) return std::nullopt;
    data.pointings.push_back(*p);
  }
  if (data.pointings.empty()) {
    host.message("The data file holds no pointings.");
    return std::nullopt;
  }
  return data;
}

ShotReduction ReduceShotData(const ShotData& data, ShotBody body) {
  const ShotSetup& s = data.setup;
  ShotReduction r;
  for (const Pointing& p : data.pointings) {
    ReducedPointing row;
    row.hours = p.stopwatchHours + s.startHours + s.dut / 3600;
    if (row.hours > 24) {
      r.dayChange = true;
      break;
    }
    row.lha = ReduceTurn(GhaAt(s.ephemeris, row.hours) - s.longitude);
    row.declination = body == ShotBody::Sun ? SunDeclinationAt(s.ephemeris, row.hours)
                                            : StarDeclinationAt(s.ephemeris, row.hours);
    row.bodyAzimuth = HourAngleAzimuth(s.latitude, row.lha, row.declination);
    if (body == ShotBody::Sun) row.edge = EdgeCorrection(s, row.lha, row.declination);
    row.lineAzimuth = ReduceTurn(row.bodyAzimuth - (p.angle + row.edge));
    r.rows.push_back(row);
  }
  if (r.rows.empty()) return r;
  // Unwrapped around the first azimuth, so azimuths either side of north average to north.
  const double first = r.rows.front().lineAzimuth;
  std::vector<double> unwrapped;
  double sum = 0;
  for (const auto& row : r.rows) {
    unwrapped.push_back(first + ReduceDifference(row.lineAzimuth - first));
    sum += unwrapped.back();
  }
  const double n = static_cast<double>(unwrapped.size());
  const double mean = sum / n;
  r.mean = ReduceTurn(mean);
  double v = 0;
  for (double a : unwrapped) v += (a - mean) * (a - mean);
  if (unwrapped.size() > 1 && v > 0) r.deviation = std::sqrt(v / (n * (n - 1))) * kSecondsPerRadian;
  return r;
}

std::string ShotReport(const ShotData& data, ShotBody body, const ShotReduction& r) {
  const ShotSetup& s = data.setup;
  const std::string name = BodyName(body);
  std::string t;
  auto line = [&t](const std::string& text = {}) { t += text + "\r\n"; };
  line(Centre(name, '-', 80));
  line();
  line(Centre(s.title, ' ', 80));
  line();
  line("Observer's Astronomic Position: ");
  // Signed, so a south latitude or an east longitude reads as such.
  line(std::string(16, ' ') + "Latitude = " + FormatDMS(0, 1, false, s.latitude));
  line(std::string(15, ' ') + "Longitude = " + FormatDMS(0, 1, false, s.longitude));
  line();
  if (body == ShotBody::Sun) {
    line("Semi-diamter at 0h UT : " + FormatDMS(0, 1, false, s.semiDiameter) + EdgeText(s.edge));
    line();
  }
  line("StopWatch Start Time, UTC: " + ClockText(s.startHours));
  line("           DUT correction: " + FormatNumber(0, 1, s.dut) + "sec");
  line();
  line(std::string(9, ' ') + "GHA of " + name + " at 0h UT : " +
       FormatDMS(0, 2, false, s.ephemeris.gha0));
  line(std::string(8, ' ') + "GHA of " + name + " at 24h UT : " +
       FormatDMS(0, 2, false, s.ephemeris.gha24));
  line();
  line(" Declination of " + name + " at 0h UT : " + FormatDMS(0, 2, false, s.ephemeris.dec0));
  line("Declination of " + name + " at 24h UT : " + FormatDMS(0, 2, false, s.ephemeris.dec24));
  line();
  line();
  line("Pointing    Time    Hor. Angle     Declination      L H A      Azimuth to Star   Az of Line");
  line(Replicate('-', 95));
  for (size_t i = 0; i < r.rows.size(); ++i) {
    const Pointing& p = data.pointings[i];
    const ReducedPointing& row = r.rows[i];
    line(IntStr(p.number, 5) + PadLeft(ClockText(row.hours), ' ', 12) +
         FormatDMS(15, p.decimals, true, p.angle) + FormatDMS(15, 2, false, row.declination) +
         FormatDMS(14, 1, true, row.lha) + FormatDMS(16, p.decimals, true, row.bodyAzimuth) +
         FormatDMS(16, p.decimals, true, row.lineAzimuth));
  }
  if (r.dayChange) return t;  // the report is closed at the change of day
  line(Replicate('-', 95));
  line(std::string(13, ' ') + "Average Astronomic Azimuth of Line = " + FormatDMS(0, 1, true, r.mean));
  if (r.deviation > 1e-10)
    line(std::string(25, ' ') + "Deviation in the mean = " + Str(r.deviation, 0, 1) + "\"");
  if (body == ShotBody::Sun && s.semiDiameter != 0 &&
      (s.edge == SunEdge::Trailing || s.edge == SunEdge::Leading)) {
    line();
    line("* - Sun shots corrected for leading/trailing edges.");
    line();
  }
  return t;
}

bool RunShotReduction(Host& host, std::string& fileName, ShotBody body) {
  const RunFiles files = DataWithReport(fileName);
  const std::string reportName = files.output(OutputRole::Report);
  const TextFile file = ReadTextFile(fileName);
  if (!file.ok()) {
    host.message(file.status == TextFileStatus::Missing ? "File " + fileName + " not found."
                                                        : TextFileProblem(file.status, fileName));
    return false;
  }
  if (!CheckRunFiles(host, files)) return false;
  const auto data = ParseShotLines(file.lines, host);
  if (!data) return false;
  const ShotReduction reduction = ReduceShotData(*data, body);
  if (!WriteWholeFile(reportName, ShotReport(*data, body, reduction))) {
    host.message("Error in opening file " + reportName);
    return false;
  }
  if (reduction.dayChange) {
    host.message(kDayChange);  // the pointings before it stay in the report, unshown
    return false;
  }
  fileName = reportName;
  return true;
}

}  // namespace trv
