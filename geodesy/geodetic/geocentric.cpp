/*
 * Converts single points and whole data files between geodetic and geocentric coordinates on a
 * datum's ellipsoid. Every path fills a Point, which holds both positions together with a
 * ComputeStatus. The dialog computations tie a Parse, Solve and Compose step to their field tables
 * through StepsOn, and each Parse also takes the datum. RunGeocentricFile reads every line through
 * PointFileReader before it opens the report, so a line that fails to read leaves the report
 * untouched. Only after all points have been read are the heading and one line per point written.
 */
#include "geodesy/geodetic/geocentric.h"

#include <cmath>
#include <numbers>

#include "core/computation/dialog_steps.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "core/text/record_reader.h"
#include "geodesy/geodetic/entry_choices.h"
#include "geodesy/geodetic/ellipsoid_geometry.h"
#include "geodesy/geodetic/hemisphere.h"

namespace trv {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kNoPosition = "These geocentric coordinates give no geodetic position.";

// Because a result derives from ComputeStatus, a refusal and the positions computed so far travel
// together.
struct Point : ComputeStatus {
  GeodeticPosition geodetic;
  GeocentricPosition geocentric;
};

// Both single-point computations print through this, so forward and inverse results share one
// layout. Angles are printed as magnitudes in degrees, minutes and seconds, with the hemisphere
// letter taken from the sign. The height is printed to 3 decimals and X, Y, Z to 5.
std::string PointText(const std::string& datumName, const Point& p) {
  const GeodeticPosition& g = p.geodetic;
  std::string text = "     DATUM: " + datumName + "\r\n\r\n";
  text += "      Latitude = " + FormatDMS(0, 5, false, std::abs(g.latitude)) +
          HemisphereSuffix(g.latitude, 5, "N", "S") + "\r\n";
  text += "     Longitude = " + FormatDMS(0, 5, false, std::abs(g.longitude)) +
          HemisphereSuffix(g.longitude, 5, "E", "W") + "\r\n";
  text += "     Elevation = " + FormatNumber(0, 3, g.height) + " m\r\n\r\n";
  text += "     X = " + FormatNumber(17, 5, p.geocentric.x) + "\r\n";
  text += "     Y = " + FormatNumber(17, 5, p.geocentric.y) + "\r\n";
  text += "     Z = " + FormatNumber(17, 5, p.geocentric.z) + "\r\n";
  return text;
}

// Keeps the geocentric input as given even when the conversion fails, and still copies whatever
// position the conversion returned. Callers decide from ok() whether to use it.
Point FromGeocentric(const Ellipsoid& e, const GeocentricPosition& g) {
  Point p;
  p.geocentric = g;
  const GeodeticConversion c = XYZToGeodetic(e, g);
  if (c.status != NumericStatus::Ok) p.failure = kNoPosition;
  p.geodetic = c.position;
  return p;
}

// ---- one point typed in -------------------------------------------------

struct ForwardFields {
  std::string h, latd, latm, lats, ns, lond, lonm, lons, ew;
};

// This field order is what FieldNames and FieldDomains publish. NS and EW are screened only as
// choices here; ParseForward turns them into a hemisphere with EntryChoices.
constexpr NamedField<ForwardFields> kForwardFields[] = {
    {"H", &ForwardFields::h, Domain::Finite()}, {"LatD", &ForwardFields::latd, Domain::Latitude()},
    {"LatM", &ForwardFields::latm, Domain::AnglePart()},
    {"LatS", &ForwardFields::lats, Domain::AnglePart()},
    {"NS", &ForwardFields::ns, Domain::Choice()},
    {"LonD", &ForwardFields::lond, Domain::AnyAngle()},
    {"LonM", &ForwardFields::lonm, Domain::AnglePart()},
    {"LonS", &ForwardFields::lons, Domain::AnglePart()},
    {"EW", &ForwardFields::ew, Domain::Choice()}};

struct ForwardInput {
  NamedEllipsoid datum;
  GeodeticPosition position;
  ComputeStatus choices;
};

ForwardInput ParseForward(const ForwardFields& f, FieldSequence& s, const NamedEllipsoid& datum) {
  ForwardInput in;
  in.datum = datum;
  EntryChoices choices;
  // N (index 0) is the default for latitude and W (index 1) for longitude, so an empty EW field
  // makes the longitude negative.
  const bool south = choices.read(f.ns, "NS", kNorthSouth, 0) == 1;
  const bool west = choices.read(f.ew, "EW", kEastWest, 1) == 1;
  // A choice failure is kept apart in in.choices, while numeric failures stay with the
  // FieldSequence s.
  in.position.height = s.real(f.h, "H", "Please enter ellipsoid height of point.", EmptyField::ReadError);
  const double lat = s.angle(f.latd, f.latm, f.lats, "LatD", "Please re-enter station's latitude.");
  const double lon = s.angle(f.lond, f.lonm, f.lons, "LonD", "Please re-enter station's longitude.");
  in.position.latitude = south ? -lat : lat;
  // The sign is applied before LongitudeInRange, so a west longitude of 190 degrees becomes -190
  // and is then brought into range.
  in.position.longitude = LongitudeInRange(west ? -lon : lon);
  in.choices = choices.status();
  return in;
}

Point SolveForward(const ForwardInput& in) {
  Point p;
  // A refused choice becomes the point's status first, so it takes precedence over the latitude
  // check below.
  static_cast<ComputeStatus&>(p) = in.choices;
  // The check is made on the signed latitude. The negated comparison also refuses a NaN latitude,
  // and anything beyond 90 degrees either way is reported at LatD.
  if (p.ok() && !(std::abs(in.position.latitude) <= kPi / 2)) {
    p.failure = "Please re-enter station's latitude.";
    p.field = "LatD";
  }
  p.geodetic = in.position;
  p.geocentric = GeodeticToXYZ(in.datum.ellipsoid, in.position);
  return p;
}

std::string ComposeForward(const ForwardInput& in, const Point& p) { return PointText(in.datum.name, p); }

struct InverseFields {
  std::string x, y, z;
};

constexpr NamedField<InverseFields> kInverseFields[] = {
    {"X", &InverseFields::x, Domain::Finite()}, {"Y", &InverseFields::y, Domain::Finite()},
    {"Z", &InverseFields::z, Domain::Finite()}};

struct InverseInput {
  NamedEllipsoid datum;
  GeocentricPosition position;
};

InverseInput ParseInverse(const InverseFields& f, FieldSequence& s, const NamedEllipsoid& datum) {
  InverseInput in;
  in.datum = datum;
  in.position.x = s.real(f.x, "X", "Please enter X coordinate for the point.", EmptyField::ReadError);
  in.position.y = s.real(f.y, "Y", "Please enter Y coordinate for the point.", EmptyField::ReadError);
  in.position.z = s.real(f.z, "Z", "Please enter Z coordinate for the point.", EmptyField::ReadError);
  return in;
}

Point SolveInverse(const InverseInput& in) {
  Point p = FromGeocentric(in.datum.ellipsoid, in.position);
  // A failed conversion is attributed to X, the first of the three coordinate fields.
  if (!p.ok()) p.field = "X";
  return p;
}

std::string ComposeInverse(const InverseInput& in, const Point& p) { return PointText(in.datum.name, p); }

// ---- every point of a data file -----------------------------------------

std::string ReportHeading(const std::string& datumName, GeocentricDirection direction) {
  // The heading widths are matched to ReportLine's columns. The height heading is padded 13 wide
  // for forward runs and 16 for inverse runs, and the tilde rule is 116 characters long.
  return "     DATUM: " + datumName + "\r\n\r\n" + PadLeft("ID", ' ', 10) +
         PadLeft("Latitude", ' ', 17) + PadLeft("Longitude", ' ', 19) +
         PadLeft("Ell. Ht.", ' ', direction == GeocentricDirection::Forward ? 13 : 16) +
         PadLeft("X", ' ', 12) + PadLeft("Y", ' ', 18) + PadLeft("Z", ' ', 18) + "\r\n" +
         Replicate('~', 116);
}

// The hemisphere letter in its column: a blank on the equator or the prime meridian.
std::string LetterColumn(double angle, const char* positive, const char* negative) {
  const std::string suffix = HemisphereSuffix(angle, 5, positive, negative);
  return suffix.empty() ? "  " : suffix;
}

std::string ReportLine(const std::string& name, const Point& p) {
  const GeodeticPosition& g = p.geodetic;
  // Str pads the height to 10 characters with 3 decimals. A value such as 123456.789 already fills
  // all 10 and has no leading blank, so one is inserted.
  std::string height = Str(g.height, 10, 3);
  if (height.front() != ' ') height.insert(0, " ");  // wider than its column: still apart
  return PadLeft(name, ' ', 10) + FormatDMS(17, 5, false, std::abs(g.latitude)) +
         LetterColumn(g.latitude, "N", "S") + FormatDMS(17, 5, false, std::abs(g.longitude)) +
         LetterColumn(g.longitude, "E", "W") + height + FormatNumber(18, 5, p.geocentric.x) +
         FormatNumber(18, 5, p.geocentric.y) + FormatNumber(18, 5, p.geocentric.z);
}

// The points of a data file, one a line: an identifier, then the latitude,
// longitude and ellipsoid height (forward) or X, Y and Z (inverse). The
// first line that does not read stops the run at its line.
class PointFileReader : RecordReader {
 public:
  // e_ and forward_ decide how each record after its identifier is read: as angles and a height,
  // or as X, Y, Z.
  PointFileReader(const std::vector<std::string>& lines, Host& host,
                  const std::vector<std::string>& utf8Lines, const Ellipsoid& e, bool forward)
      : RecordReader(lines, host, utf8Lines, ReaderKind::Second), e_(e), forward_(forward) {}

  // Every point in file order with its identifier; nothing after the messages.
  std::optional<std::vector<std::pair<std::string, Point>>> read() {
    // Points are collected only in memory. Any failing line returns nullopt after its message, so
    // the caller writes nothing.
    std::vector<std::pair<std::string, Point>> points;
    while (moreRecords()) {
      std::string text = next();
      // The line is copied before any field is read from text, so the message can quote it whole.
      const std::string line = reader_.CurrentLine;
      std::string name;
      if (!readStationName(text, name)) return unread("ID", line);
      std::string problem;
      const auto point = forward_ ? readForward(text, problem) : readInverse(text, problem);
      // problem names the field where reading stopped: latitude, longitude, elevation or
      // coordinates. The reader sets it just before each read.
      if (!point) return unread(problem, line);
      // recordEnds gives its own message, so unread is not called here. A further number after the
      // last field ends the run at this point.
      if (!recordEnds(text)) return std::nullopt;
      points.emplace_back(name, *point);
    }
    return points;
  }

 private:
  // Returns std::nullopt_t so that every failure site in read can return this call directly as an
  // empty result.
  std::nullopt_t unread(const std::string& problem, const std::string& line) {
    fail("Error in reading " + problem + " in line \r\n" + line);
    return std::nullopt;
  }

  std::optional<Point> readForward(std::string& text, std::string& problem) {
    int decimals = 0;
    problem = "latitude";
    const auto lat = readAngle(text, decimals, Domain::Latitude(), problem);
    if (!lat) return std::nullopt;
    problem = "longitude";
    const auto lon = readAngle(text, decimals, Domain::AnyAngle(), problem);
    if (!lon) return std::nullopt;
    problem = "elevation";
    const auto h = readReal(text, Domain::Finite(), problem);
    if (!h) return std::nullopt;
    Point p;
    // Angles in the forward file are signed (south and west negative), so no hemisphere letter is
    // applied. Only the longitude is brought into range.
    p.geodetic = {lat->radians, LongitudeInRange(lon->radians), *h};
    p.geocentric = GeodeticToXYZ(e_, p.geodetic);
    return p;
  }

  std::optional<Point> readInverse(std::string& text, std::string& problem) {
    problem = "coordinates";
    GeocentricPosition g;
    // X, Y and Z are read in that order, and a failure on any of them is reported simply as
    // "coordinates".
    for (double* v : {&g.x, &g.y, &g.z}) {
      const auto value = readReal(text, Domain::Finite(), problem);
      if (!value) return std::nullopt;
      *v = *value;
    }
    Point p = FromGeocentric(e_, g);
    // A failed conversion also ends the read with problem still set to "coordinates", so the
    // message names that line's coordinates.
    if (!p.ok()) return std::nullopt;
    return p;
  }

  // Held by reference, so the ellipsoid must outlive the reader. RunGeocentricFile satisfies this
  // by using the reader only within one expression while datum is alive.
  const Ellipsoid& e_;
  bool forward_;
};

}  // namespace

const DialogComputation& GeocentricForward() {
  // A function-local static: it is built on the first call, and the same object is returned every
  // time after.
  static const DialogComputation description{
      .caption = "Forward Geocentric Coordinate Computations", .helpTopic = 63,
      .fileHeading = true, .recordEnd = "\r\n", .fields = FieldNames(kForwardFields),
      .domains = FieldDomains(kForwardFields),
      .start = {}, .startOn = StepsOn(kForwardFields, ParseForward, SolveForward, ComposeForward)};
  return description;
}

const DialogComputation& GeocentricInverse() {
  // Same shape as the forward description, but with the X, Y, Z fields and the inverse steps; both
  // share help topic 63.
  static const DialogComputation description{
      .caption = "Inverse Geocentric Coordinate Computations", .helpTopic = 63,
      .fileHeading = true, .recordEnd = "\r\n", .fields = FieldNames(kInverseFields),
      .domains = FieldDomains(kInverseFields),
      .start = {}, .startOn = StepsOn(kInverseFields, ParseInverse, SolveInverse, ComposeInverse)};
  return description;
}

bool RunGeocentricFile(Host& host, const NamedEllipsoid& datum, GeocentricDirection direction,
                       const std::string& dataPath, std::string& reportPath) {
  const bool forward = direction == GeocentricDirection::Forward;
  // One message per direction serves a failed read of a missing or unreadable file, a failed open
  // and a failed close alike.
  const char* fileError =
      forward ? "Sorry, error in reading or writing to file." : "Sorry, error in reading file.";
  const RunFiles files = DataWithReport(dataPath, ".out");
  // If CheckRunFiles refuses, the run stops before anything is read and reportPath is left
  // untouched.
  if (!CheckRunFiles(host, files)) return false;
  // reportPath is set as soon as the files pass, so it holds the path even when a later step
  // returns false.
  reportPath = files.output(OutputRole::Report);
  const TextFile data = ReadTextFile(dataPath);
  if (!data.ok()) {
    // A missing or unreadable data file gets the short direction message. Any other text-file
    // problem gets TextFileProblem's wording for that path.
    host.message(data.status == TextFileStatus::Missing || data.status == TextFileStatus::Unreadable
                     ? std::string(fileError)
                     : TextFileProblem(data.status, dataPath));
    return false;
  }
  const auto points =
      PointFileReader(data.lines, host, data.utf8Lines, datum.ellipsoid, forward).read();
  // The reader has already shown its message, so returning here leaves any existing report as it
  // was.
  if (!points) return false;
  ReportWriter out(host.outputs());
  if (!out.open(reportPath)) {
    host.message(fileError);
    return false;
  }
  out.line(ReportHeading(datum.name, direction));
  for (const auto& [name, point] : *points) out.line(ReportLine(name, point));
  // A failed close counts as a failed run and gets the same message as a failed open.
  if (!out.close()) {
    host.message(fileError);
    return false;
  }
  return true;
}

}  // namespace trv
