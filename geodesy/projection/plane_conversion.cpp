/*
 * Converts points between geodetic and plane coordinates for one zone, either a single dialog
 * entry or every line of a data file. ConvertForward and ConvertInverse wrap the projection
 * formulas and pass each result through Checked, which drops images that are not finite or lie at
 * a pole. The entry readers and PlaneFileReader parse their text and then call those two
 * functions. ConvertPlaneFile converts the whole file first and only then writes ReportHeading
 * followed by one ReportLine per point. Inside a ConvertedPoint, x and y are always metres:
 * inverse input is multiplied by UnitLength on the way in, and output is divided by it only when
 * formatted.
 */
#include "geodesy/projection/plane_conversion.h"

#include <cmath>

#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/text_file.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "geodesy/projection/projection_math.h"

namespace trv {

namespace {

constexpr const char* kOpenError = " Error in opening data file - try again ";
constexpr const char* kCrLf = "\r\n";

// True only when all seven fields are finite, so a NaN or infinity from any formula at a singular
// point fails the whole point.
bool Finite(const ConvertedPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.longitude) &&
         std::isfinite(p.latitude) && std::isfinite(p.scale) && std::isfinite(p.convergence) &&
         std::isfinite(p.radius);
}

// A conformal projection's scale is positive wherever it has an image. A cone
// has none at the poles: its scale there is infinite, though the rounded
// formulas give a finite number (or nothing at all at the apex).
std::optional<ConvertedPoint> Checked(const ZoneParams& zone, const ConvertedPoint& p) {
  // Rejects a zero or negative scale and any latitude beyond a pole, as well as the non-finite
  // cases.
  if (!Finite(p) || std::abs(p.latitude) > kPi / 2 || !(p.scale > 0)) return std::nullopt;
  // The 1e-12 tolerance is needed because cos(kPi/2) in doubles is about 6e-17, not 0, so an exact
  // zero test would never recognise a pole.
  if (zone.isLambert() && std::cos(p.latitude) < 1e-12) return std::nullopt;
  return p;
}

// Only the sign picks the letter, and the callers print the absolute value beside it; zero counts
// as positive.
std::string Hemisphere(double angle, const char* positive, const char* negative) {
  return angle < 0 ? negative : positive;
}

// Column titles padded to line up with the fields of ReportLine, then a rule of 119 '=' characters
// under them.
std::string ReportHeading(const PlaneConversion& c) {
  std::string text = "Datum: " + c.datum.name + kCrLf + c.zoneTitle + kCrLf;
  text += PadLeft("Station", ' ', 10) + " " + PadLeft("X", ' ', 12) + "    " +
          PadLeft("Y", ' ', 15) + "    " + PadLeft("Latitude", ' ', 18) + " " +
          PadLeft("Longitude", ' ', 18) + " " + PadLeft("Scale", ' ', 14) + " " +
          PadLeft("Mapping Angle", ' ', 20) + " " + kCrLf;
  return text + Replicate('=', 119);
}

// Coordinates are divided back from metres into the run's unit: an x of 304.8006096 m in survey
// feet prints as 1000.000 ft. Latitude and longitude print unsigned with a hemisphere letter; the
// mapping angle keeps its sign.
std::string ReportLine(const PlaneConversion& c, const std::string& name, const ConvertedPoint& p) {
  const double unit = UnitLength(c.units);
  const std::string label = UnitLabel(c.units);
  return PadLeft(name, ' ', 10) + " " + FormatNumber(15, 3, p.x / unit) + label + " " +
         FormatNumber(15, 3, p.y / unit) + label + " " +
         FormatDMS(17, 4, false, std::abs(p.latitude)) + Hemisphere(p.latitude, "N", "S") + " " +
         FormatDMS(17, 4, false, std::abs(p.longitude)) + Hemisphere(p.longitude, "E", "W") +
         " " + Str(p.scale, 14, 10) + " " + FormatDMS(17, 3, false, p.convergence);
}

// The points of a data file, one a line: a station name, then the latitude
// and longitude (forward) or X and Y (inverse), converted as read. The first
// line that does not read or convert stops the run at its line.
class PlaneFileReader : RecordReader {
 public:
  // The conversion is held by reference, so the PlaneConversion must outlive the reader.
  PlaneFileReader(const std::vector<std::string>& lines, Host& host,
                  const std::vector<std::string>& utf8Lines, const PlaneConversion& c,
                  PlaneDirection direction)
      : RecordReader(lines, host, utf8Lines, ReaderKind::Second), c_(c), direction_(direction) {}

  // Each record must give a name, then its two values, then nothing more. On any failure stopHere
  // marks the current line and the whole result is dropped, including the points already read, so
  // ConvertPlaneFile writes no report.
  std::optional<std::vector<std::pair<std::string, ConvertedPoint>>> read() {
    std::vector<std::pair<std::string, ConvertedPoint>> points;
    while (moreRecords()) {
      std::string text = next();
      std::string name;
      if (!readStationName(text, name)) {
        stopHere();
        return std::nullopt;
      }
      const auto p = convert(text);
      // recordEnds catches trailing text after the two values; it is tested after convert, so a
      // bad value is reported before extra text.
      if (!p || !recordEnds(text)) {
        stopHere();
        return std::nullopt;
      }
      points.emplace_back(name, *p);
    }
    return points;
  }

 private:
  // One line's values, converted; nothing after the read-error message.
  std::optional<ConvertedPoint> convert(std::string& text) {
    if (direction_ == PlaneDirection::Inverse) {
      // Easting then northing, in the run's units; ConvertInverse scales them to metres.
      const auto x = readReal(text, Domain::Finite(), "easting");
      if (!x) return std::nullopt;
      const auto y = readReal(text, Domain::Finite(), "northing");
      if (!y) return std::nullopt;
      const auto p = ConvertInverse(c_, *x, *y);
      // Values that read but have no image still need a read error, so that the run stops on this
      // line with a message.
      if (!p) reader_.ReadError(ReadKind::Other, "");
      return p;
    }
    // Latitude is read first, then longitude, but ConvertForward takes them in the opposite order.
    double angles[2] = {0, 0};
    const Domain domains[2] = {Domain::Latitude(), Domain::AnyAngle()};
    const char* const what[2] = {"latitude", "longitude"};
    for (int i = 0; i < 2; ++i) {
      if (WordCount(text) == 0) {  // a missing angle is reported like a missing number
        reader_.ReadError(ReadKind::Integer, "");
        return std::nullopt;
      }
      int decimals = 0;
      const auto a = readAngle(text, decimals, domains[i], what[i]);
      if (!a) return std::nullopt;
      angles[i] = a->radians;
    }
    // angles[1] is the longitude and angles[0] the latitude.
    const auto p = ConvertForward(c_, angles[1], angles[0]);
    if (!p) reader_.ReadError(ReadKind::Other, "");
    return p;
  }

  const PlaneConversion& c_;
  PlaneDirection direction_;
};

}  // namespace

// A value outside the enum falls out of the switch to 1.0, the same as Meters.
double UnitLength(PlaneUnits units) {
  switch (units) {
    case PlaneUnits::SurveyFeet: return 1200.0 / 3937.0;
    case PlaneUnits::SiFeet: return 0.3048;
    case PlaneUnits::Meters: break;
  }
  return 1.0;
}

// Both foot units print the same label; each label is three characters wide, so the report columns
// stay aligned.
const char* UnitLabel(PlaneUnits units) { return units == PlaneUnits::Meters ? " m " : " ft"; }

std::optional<ConvertedPoint> ConvertForward(const PlaneConversion& c, double lon, double lat) {
  // Latitude is checked before projecting because the formulas take its tangent and logarithms.
  // The stored longitude is folded into [-pi, pi] by remainder: 3.5 rad becomes 3.5 - 2pi, about
  // -2.78.
  if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > kPi / 2) return std::nullopt;
  const ProjectedPoint q = ProjectForward(c.datum.ellipsoid, c.zone, lon, lat);
  return Checked(c.zone, {q.easting, q.northing, std::remainder(lon, kTwoPi), lat, q.scale,
                          q.convergence, q.radius});
}

std::optional<ConvertedPoint> ConvertInverse(const PlaneConversion& c, double x, double y) {
  // x and y arrive in the run's units and are kept in metres, so an easting of 1000 survey feet is
  // stored as 304.8006 m. The latitude range is left to Checked.
  const double unit = UnitLength(c.units);
  const GeodeticPoint g = ProjectInverse(c.datum.ellipsoid, c.zone, x * unit, y * unit);
  return Checked(c.zone,
                 {x * unit, y * unit, g.longitude, g.latitude, g.scale, g.convergence, g.radius});
}

std::optional<ConvertedPoint> ConvertGeodeticEntry(Host& host, const PlaneConversion& c,
                                               const GeodeticEntry& entry) {
  // Each angle is assembled from its degrees, minutes and seconds boxes. A latitude beyond ±90° or
  // a longitude outside AnyAngle stops with its own message before anything is converted.
  Reader reader(host, ReaderKind::Second);
  constexpr const char* kBadLatitude = "Please re-enter latitude's degrees";
  auto lat = reader.AngleFromFields(entry.latitude.degrees, entry.latitude.minutes,
                                    entry.latitude.seconds);
  if (!lat || std::abs(*lat) > kPi / 2) {
    host.message(kBadLatitude);
    return std::nullopt;
  }
  auto lon = reader.AngleFromFields(entry.longitude.degrees, entry.longitude.minutes,
                                    entry.longitude.seconds);
  if (!lon || !Domain::AnyAngle().accepts(*lon)) {
    host.message("Please re-enter longitude's degrees");
    return std::nullopt;
  }
  // The hemisphere buttons negate what was typed, a "-" included.
  const auto p = ConvertForward(c, entry.west ? -*lon : *lon, entry.south ? -*lat : *lat);
  // A failed conversion is reported with the latitude message, since the pole checks in Checked
  // depend on latitude.
  if (!p) host.message(kBadLatitude);
  return p;
}

std::optional<ConvertedPoint> ConvertGridEntry(Host& host, const PlaneConversion& c,
                                           const GridEntry& entry) {
  Reader reader(host, ReaderKind::Second);
  constexpr const char* kBadEasting = "Please re-enter easting";
  // One number of a size a survey holds in each box.
  const auto read = [&reader](const std::string& box) -> std::optional<double> {
    std::string text = box;
    const auto v = reader.ReadDouble(text);
    if (!v || WordCount(text) > 0 || !Domain::Finite().accepts(*v)) return std::nullopt;
    return v;
  };
  const auto x = read(entry.x);
  if (!x) {
    host.message(kBadEasting);
    return std::nullopt;
  }
  const auto y = read(entry.y);
  if (!y) {
    host.message("Please re-enter northing");
    return std::nullopt;
  }
  const auto p = ConvertInverse(c, *x, *y);
  // A grid point with no image is reported as a bad easting.
  if (!p) host.message(kBadEasting);
  return p;
}

// Holds the same values as a report line, but one per line with four decimals; x and y are again
// in the run's unit.
std::string PlaneResultText(const PlaneConversion& c, const ConvertedPoint& p) {
  const double unit = UnitLength(c.units);
  const std::string label = UnitLabel(c.units);
  std::string text = "Datum: " + c.datum.name + kCrLf + c.zoneTitle + kCrLf + kCrLf;
  text += " X = " + FormatNumber(0, 4, p.x / unit) + label + "    Y = " +
          FormatNumber(0, 4, p.y / unit) + label + kCrLf + kCrLf;
  text += " Latitude = " + FormatDMS(0, 4, false, std::abs(p.latitude)) +
          Hemisphere(p.latitude, "N", "S") + kCrLf;
  text += " Longitude = " + FormatDMS(0, 4, false, std::abs(p.longitude)) +
          Hemisphere(p.longitude, "E", "W") + kCrLf + kCrLf;
  text += " Scale = " + FormatNumber(0, 10, p.scale);
  // The mapping radius is shown only for Lambert zones and only when positive, and it stays in
  // metres whatever the units.
  if (c.zone.isLambert() && p.radius > 0) text += "      Radius : " + FormatNumber(0, 4, p.radius);
  text += kCrLf;
  text += " Mapping Angle = " + FormatDMS(0, 4, false, p.convergence) + kCrLf + kCrLf;
  return text;
}

// The report name is set before any check, so the caller has it even on failure. Every point is
// read and converted before the report is opened, so a bad line leaves no report written by this
// run.
bool ConvertPlaneFile(Host& host, const PlaneConversion& c, PlaneDirection direction,
                      const std::string& dataPath, std::string& reportPath) {
  const RunFiles files = DataWithReport(dataPath);
  reportPath = files.output(OutputRole::Report);
  const TextFile data = ReadTextFile(dataPath);
  // A data file that its report would replace is refused like one that cannot be opened.
  if (data.status == TextFileStatus::Missing || data.status == TextFileStatus::Unreadable ||
      (data.ok() && FindFileConflict(files))) {
    host.message(kOpenError);
    return false;
  }
  // Any other status that is not ok gets the file-specific message from TextFileProblem instead of
  // the generic one.
  if (!data.ok()) {
    host.message(TextFileProblem(data.status, dataPath));
    return false;
  }
  const auto points = PlaneFileReader(data.lines, host, data.utf8Lines, c, direction).read();
  if (!points) return false;
  // Declared to the run; what remains to refuse is a read-only report.
  if (!CheckRunFiles(host, files)) return false;
  ReportWriter out(host.outputs());
  if (!out.open(reportPath)) {
    host.message(kOpenError);
    return false;
  }
  out.line(ReportHeading(c));
  for (const auto& [name, p] : *points) out.line(ReportLine(c, name, p));
  // Only a successful close counts as a finished run, since the write may fail at that point.
  if (!out.close()) {
    host.message("Error in writing to output file.");
    return false;
  }
  return true;
}

}  // namespace trv
