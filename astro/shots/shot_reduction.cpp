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
#include "core/text/record_reader.h"

namespace trv {

namespace {

constexpr double kSecondsPerRadian = 206264.80624709636;
const char* const kDayChange = "Change of day encountered.\rSeparate file into two files by day.";

// The data file: the title, the four set-up lines and the pointings, blank
// lines left out. A field that does not read or lies outside what it may be
// (a latitude or a declination beyond 90 degrees), or a further number after
// a line's last field, stops the reading at its line.
class ShotFileReader : RecordReader {
 public:
  ShotFileReader(const std::vector<std::string>& lines, Host& host,
                 const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines) {}

  std::optional<ShotData> read() {
    ShotData data;
    if (atEnd()) return failed("Unexpected end of file when reading setup info.");
    data.setup.title = next();
    if (!readSetup(data.setup)) return std::nullopt;
    int sequence = 0;
    while (moreRecords()) {
      Pointing p;
      if (!readPointing(p, ++sequence)) return std::nullopt;
      data.pointings.push_back(p);
    }
    if (data.pointings.empty()) {
      refuse("The data file holds no pointings.");  // no line to name
      return std::nullopt;
    }
    return data;
  }

 private:
  // The next set-up line; false after missing (the message for its absence).
  bool setupLine(std::string& rest, const char* missing) {
    if (!moreRecords()) return fail(missing);
    rest = next();
    return true;
  }

  // One angle "d m s" within its domain; the message after the reader's own.
  bool angle(std::string& rest, const Domain& domain, const char* what, const char* message,
             double& value) {
    int decimals = 0;
    const auto a = readAngle(rest, decimals, domain, what);
    if (!a) return fail(message);
    value = a->radians;
    return true;
  }

  bool readSetup(ShotSetup& s) {
    std::string rest;
    if (!setupLine(rest, "Unexpected end of file when reading setup info.")) return false;
    if (WordCount(rest) < 6) return fail("Error in latitude or longitude.");
    if (!angle(rest, Domain::Latitude(), "latitude", "Error in reading latitude.", s.latitude) ||
        !angle(rest, Domain::AnyAngle(), "longitude", "Error in reading longitude.", s.longitude) ||
        !recordEnds(rest))
      return false;

    if (!setupLine(rest, "Unexpected end of file after longitude.")) return false;
    if (WordCount(rest) < 6) return fail("Error in GHA0 or GHA24.");
    if (!angle(rest, Domain::AnyAngle(), "GHA0", "Error in reading GHA0.", s.ephemeris.gha0) ||
        !angle(rest, Domain::AnyAngle(), "GHA24", "Error in reading GHA24.", s.ephemeris.gha24) ||
        !recordEnds(rest))
      return false;

    if (!setupLine(rest, "Unexpected end of file after GHA.")) return false;
    const Domain declination = Domain::AngleWithin(-90, 90);
    if (!angle(rest, declination, "Dec0", "Error in reading Dec0.", s.ephemeris.dec0) ||
        !angle(rest, declination, "Dec24", "Error in reading Dec24.", s.ephemeris.dec24))
      return false;
    // The semi-diameter's message is the one the program has always shown. One
    // written with fewer than its three words is not silently left out.
    const int afterDeclination = WordCount(rest);
    if (afterDeclination > 0 && afterDeclination < 3) return fail("Error in reading start time.");
    if (afterDeclination > 2) {
      if (!angle(rest, Domain::AngleWithin(0, 90), "semi-diameter", "Error in reading start time.",
                 s.semiDiameter))
        return false;
      if (WordCount(rest) > 0) {
        const auto code = reader_.ReadInteger(rest);
        if (!code || *code < 1 || *code > 3) return fail("Error in process file.");
        s.edge = *code == 1 ? SunEdge::Trailing : *code == 2 ? SunEdge::Leading : SunEdge::Alternating;
      }
    }
    if (!recordEnds(rest)) return false;

    if (!setupLine(rest, "Unexpected end of file after reading declination")) return false;
    const auto start = WordCount(rest) > 2 ? reader_.ReadDMSDegrees(rest) : std::nullopt;
    if (!start || !Domain::NonNegative().accepts(*start))
      return fail("Error in reading stopwatch start time.");
    s.startHours = *start;
    if (WordCount(rest) > 0) {
      const auto dut = readReal(rest, Domain::Finite(), "DUT correction");
      if (!dut) return fail("Error in reading DUT correction.");
      s.dut = *dut;
    }
    return recordEnds(rest);
  }

  bool readPointing(Pointing& p, int sequence) {
    std::string rest = next();
    const auto number = reader_.ReadInteger(rest);
    const std::string id = std::to_string(number ? *number : sequence);
    const auto field = [&](const std::string& first) {
      if (!first.empty()) host_.message(first + id);
      return fail("Error in reading pointing " + id);
    };
    if (!number) return field({});
    p.number = *number;
    const auto time = reader_.ReadDMSDegrees(rest);
    if (!time || !Domain::NonNegative().accepts(*time))
      return field("Error in reading time in pointing ");
    p.stopwatchHours = *time;
    const auto first = readAngle(rest, p.decimals, Domain::AnyAngle(), "horizontal angle");
    if (!first) return field("Error in reading horizontal angle in pointing ");
    double h = first->radians;
    if (WordCount(rest) > 2) {
      const auto second = readAngle(rest, p.decimals, Domain::AnyAngle(), "horizontal angle");
      if (!second) return field("Error in reading horizontal angle in pointing ");
      h = second->radians - first->radians;
    }
    p.angle = ReduceTurn(h);
    return recordEnds(rest);
  }
};

}  // namespace

std::optional<ShotData> ParseShotLines(const std::vector<std::string>& lines, Host& host,
                                       const std::vector<std::string>& utf8Lines) {
  return ShotFileReader(lines, host, utf8Lines).read();
}

namespace {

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
  if (r.dayChange) return t;  // stopped at the pointing on the next day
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
  const auto data = ParseShotLines(file.lines, host, file.utf8Lines);
  if (!data) return false;
  const ShotReduction reduction = ReduceShotData(*data, body);
  if (!WriteWholeFile(host.outputs(), reportName, ShotReport(*data, body, reduction))) {
    host.message("Error in opening file " + reportName);
    return false;
  }
  if (reduction.dayChange) {
    // The rows before the next day are the run's result, though it fails.
    host.outputs().keepWritten();
    host.message(kDayChange);
    return false;
  }
  fileName = reportName;
  return true;
}

}  // namespace trv
