#include "adjust/field/import/field_document.h"

#include <cmath>

#include "adjust/field/field_text.h"
#include "adjust/field/import/import_fault.h"
#include "core/text/format.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A name as the field file's tokens can carry it.
std::string FieldName(const std::string& name) {
  std::string written = name;
  for (char& c : written)
    if (c == ' ' || c == '\t' || c == ',' || c == '#' || c == '=' || c == '\r' || c == '\n') c = '_';
  return written;
}

class Writer {
 public:
  explicit Writer(const FieldDocument& doc) : doc_(doc) {}
  std::string text();

 private:
  void line(const std::string& l) { text_ += l + "\r\n"; }
  bool threeD() const { return doc_.frame != DocumentFrame::Plane; }
  const std::string& name(int p) const { return doc_.points[p].name; }
  std::string length(double v) const { return FieldNumberText(v); }
  // A horizontal direction, azimuth or angle, reduced into one turn.
  std::string direction(double radians) const {
    if (doc_.angleUnit == FieldAngleUnit::Degrees) return FieldDmsText(radians);
    double gons = std::fmod(radians * 200 / kPi, 400.0);
    if (gons < 0) gons += 400;
    const std::string text = FieldDecimalText(gons, 10);
    return text == "400" ? "0" : text;
  }
  // A latitude or longitude in decimal degrees (or gons), to 1e-12 of
  // them: 0.1 micrometre.
  std::string position(double radians) const {
    const double perRadian = doc_.angleUnit == FieldAngleUnit::Degrees ? 180 / kPi : 200 / kPi;
    return FieldDecimalText(radians * perRadian, 12);
  }
  std::string angularSd(double radians) const {
    const double v = doc_.angleUnit == FieldAngleUnit::Degrees ? radians * 648000 / kPi
                                                               : radians * 200000 / kPi;
    return FieldDecimalText(v, 6);
  }
  std::string option(const char* key, double v, bool angular = false) const {
    if (v == 0) return {};
    return std::string(" ") + key + "=" + (angular ? angularSd(v) : length(v));
  }
  // A length standard deviation, often converted from millimetres.
  std::string lengthSd(double v) const {
    return v == 0 ? std::string() : " SD=" + FieldSignificantText(v);
  }
  std::string heights(const DocumentObservation& o) const {
    return option("HI", o.instrumentHeight) + option("HT", o.targetHeight);
  }
  void points();
  void observation(const DocumentObservation& o);
  void vector(const char* keyword, const DocumentObservation& o);

  const FieldDocument& doc_;
  std::string text_;
};

void Writer::points() {
  for (const DocumentPoint& p : doc_.points) {
    std::string record = "POINT " + p.name + " ";
    if (doc_.frame == DocumentFrame::Geodetic)
      record += position(*p.north) + " " + position(*p.east);
    else
      record += length(*p.east) + " " + length(*p.north);
    if (p.height) record += " " + length(*p.height);
    else if (threeD()) record += " 0";
    std::string fix;
    if (p.holdEast) fix += 'E';
    if (p.holdNorth) fix += 'N';
    if (p.holdHeight && (p.height || threeD())) fix += 'H';
    if (!fix.empty()) record += " FIX=" + fix;
    line(record);
    if (p.covariance && threeD()) {
      std::string c = "COVARIANCE";
      for (double v : *p.covariance) c += " " + FieldSignificantText(v);
      line(c);
    }
  }
  if (!doc_.datumPoints.empty()) {
    std::string datum = "DATUM";
    for (int p : doc_.datumPoints) datum += " " + name(p);
    line(datum);
  }
}

void Writer::vector(const char* keyword, const DocumentObservation& o) {
  std::string record = std::string(keyword) + " " + name(o.from) + " " + name(o.to);
  for (double v : o.vector) record += " " + length(v);
  for (double v : o.covariance) record += " " + FieldSignificantText(v);
  line(record + heights(o));
}

void Writer::observation(const DocumentObservation& o) {
  if (!o.note.empty()) line("# " + o.note);
  const std::string pair = name(o.from) + " " + name(o.to) + " ";
  const std::string sightHeights = threeD() ? heights(o) : std::string();
  switch (o.kind) {
    case DocumentKind::DirectionSet:
      line("SET " + name(o.from) + (threeD() ? option("HI", o.instrumentHeight) : ""));
      for (const DocumentDirection& d : o.directions)
        line("DIR " + name(d.to) + " " + direction(d.value) +
             (threeD() ? option("HT", d.targetHeight) : "") + option("SD", d.sd, true));
      line("END");
      break;
    case DocumentKind::Slope:
      if (threeD() && o.sdZenith != 0) {
        // The 3D mode's SLOPE takes no SDZ= (its reader refuses it): the pair
        // as two lines, the same two observations.
        line("SDIST " + pair + length(o.value) + heights(o) + lengthSd(o.sd));
        line("ZENITH " + pair + direction(o.zenith) + heights(o) + option("SD", o.sdZenith, true));
        break;
      }
      line("SLOPE " + pair + length(o.value) + " " + direction(o.zenith) + heights(o) +
           lengthSd(o.sd) + option("SDZ", o.sdZenith, true));
      break;
    case DocumentKind::SlopeDistance:
      line("SDIST " + pair + length(o.value) + heights(o) + lengthSd(o.sd));
      break;
    case DocumentKind::Zenith:
      line("ZENITH " + pair + direction(o.zenith) + heights(o) + option("SD", o.sd, true));
      break;
    case DocumentKind::Distance:
      line("DIST " + pair + length(o.value) + sightHeights + lengthSd(o.sd));
      break;
    case DocumentKind::Angle:
      line("ANGLE " + name(o.back) + " " + pair + direction(o.value) + option("SD", o.sd, true));
      break;
    case DocumentKind::Azimuth:
      line("AZIMUTH " + pair + direction(o.value) + option("SD", o.sd, true));
      break;
    case DocumentKind::HeightDifference:
      line("HDIFF " + pair + length(o.value) + lengthSd(o.sd));
      break;
    case DocumentKind::GnssVector:
      vector("GNSS", o);
      break;
    case DocumentKind::LocalVector:
      vector("DELTA", o);
      break;
  }
}

std::string Writer::text() {
  for (const std::string& h : doc_.header) line("# " + h);
  for (const std::string& w : doc_.warnings) line("# " + w);
  if (!doc_.title.empty()) line("TITLE " + doc_.title);
  line(std::string("UNITS ") + (doc_.lengthUnit == FieldLengthUnit::Feet ? "FEET" : "METRES") +
       (doc_.angleUnit == FieldAngleUnit::Gons ? " GONS" : " DEGREES"));
  if (doc_.frame == DocumentFrame::Local) line("FRAME LOCAL");
  if (doc_.frame == DocumentFrame::Geodetic) {
    line("FRAME GEODETIC " + doc_.datumName);
    line("COORDINATES GEODETIC");
  }
  points();
  for (const DocumentObservation& o : doc_.observations) observation(o);
  return text_;
}

}  // namespace

int FieldDocument::point(const std::string& name, int line) {
  const std::string written = FieldName(name);
  if (written.empty()) throw ImportFault(line, "a point has no name.");
  const auto [it, added] = index_.emplace(UpperCase(written), static_cast<int>(points.size()));
  if (added) {
    DocumentPoint p;
    p.name = written;
    p.line = line;
    points.push_back(p);
    if (written != name) warnings.push_back("The point name \"" + name + "\" is written " + written + ".");
  } else if (points[it->second].name != written) {
    throw ImportFault(line, "the points " + points[it->second].name + " and " + written +
                                " would be one point in the field file, which reads names "
                                "without regard to letter case.");
  }
  return it->second;
}

const DocumentPoint* FieldDocument::find(const std::string& name) const {
  const auto it = index_.find(UpperCase(FieldName(name)));
  return it == index_.end() ? nullptr : &points[it->second];
}

std::string FieldDocumentText(const FieldDocument& doc) { return Writer(doc).text(); }

}  // namespace trv
