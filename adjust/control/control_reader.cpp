#include "adjust/control/control_reader.h"

#include <cmath>
#include <memory>
#include <set>
#include <unordered_map>

#include "adjust/control/control_geometry.h"
#include "adjust/control/control_model.h"
#include "adjust/control/geoid_grid.h"
#include "adjust/field/field_reader.h"
#include "adjust/field/field_records.h"
#include "adjust/field/field_reduction.h"
#include "adjust/shared/adjustment_data.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "core/text/format.h"
#include "geodesy/geodetic/entry_choices.h"
#include "geodesy/projection/plane_conversion.h"
#include "geodesy/projection/zone_catalog.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;
using Fault = FieldLineFault;

enum class PointForm { Geodetic, Geocentric, Grid, Local };

class ControlParser {
 public:
  explicit ControlParser(ControlNetwork& net) : net_(net) {}
  void record(const std::vector<std::string>& tokens, int line);
  void finish();

 private:
  double angle(const std::string& text, const std::string& what) const {
    return FieldAngle(text, what, net_.angleUnit);
  }
  double sigmaAngle(const std::string& text) const { return FieldAngularSigma(text, net_.angleUnit); }
  double smallAngle(const std::string& text) const {
    const double v = FieldNumberOf(text, "the deflection");
    return net_.angleUnit == FieldAngleUnit::Gons ? v * 1e-3 * kPi / 200 : v * kPi / 648000;
  }
  // A length of the file in metres.
  double length(const std::string& text, const std::string& what) const {
    return FieldNumberOf(text, what) * net_.unitLength();
  }
  double length(const FieldRecord& f, const char* key) const {
    const auto it = f.options.find(key);
    return it == f.options.end() ? 0.0 : length(it->second, std::string(key) + "=");
  }
  double positiveLength(const std::string& text, const std::string& what) const {
    const double v = length(text, what);
    if (v <= 0) throw Fault(what + " must be greater than 0.");
    return v;
  }
  // A covariance element of lengths, in metres squared.
  double lengthSquared(const std::string& text) const {
    return FieldNumberOf(text, "the covariance element") * net_.unitLength() * net_.unitLength();
  }
  int station(const std::string& name) const {
    const auto found = index_.find(UpperCase(name));
    if (found == index_.end())
      throw Fault("the point " + name + " has not been declared by a POINT line.");
    return found->second;
  }
  void frame(const FieldRecord& f);
  void coordinates(const FieldRecord& f);
  void point(const FieldRecord& f, int line);
  void covariance(const FieldRecord& f);
  void vectorRecord(ControlKind kind, const FieldRecord& f, int line);
  void single(ControlKind kind, const std::string& name, const FieldRecord& f, int line);
  void angleRecord(const FieldRecord& f, int line);
  void units(const FieldRecord& f);
  void setCovariance(const FieldRecord& f);
  ControlObservation& push(ControlObservation o);
  std::optional<double> undulationAt(const ControlStation& s) const;
  void needFrame() const {
    if (!frameGiven_) throw Fault("FRAME must come first in a 3D field file.");
  }

  ControlNetwork& net_;
  std::unordered_map<std::string, int> index_;
  bool frameGiven_ = false;
  PointForm form_ = PointForm::Geodetic;
  bool orthometric_ = false;
  int openSet_ = -1;
  int lastPoint_ = -1;  // the POINT a COVARIANCE line may follow
  std::unique_ptr<GeoidGrid> grid_;
  std::optional<PlaneConversion> zone_;
};

ControlObservation& ControlParser::push(ControlObservation o) {
  if (o.from == o.to && o.kind != ControlKind::Coordinates)
    throw Fault("an observation needs two different points.");
  net_.observations.push_back(o);
  lastPoint_ = -1;
  return net_.observations.back();
}

std::optional<double> ControlParser::undulationAt(const ControlStation& s) const {
  if (s.undulation) return s.undulation;
  if (grid_) return grid_->undulation(s.latitude, s.longitude);
  return std::nullopt;
}

void ControlParser::frame(const FieldRecord& f) {
  if (frameGiven_) throw Fault("FRAME is given twice.");
  if (!net_.stations.empty()) throw Fault("FRAME must come before the points.");
  ExpectFieldRecord(f, 1, "FRAME", {});
  const std::string kind = UpperCase(f.positional[0]);
  if (kind == "LOCAL") {
    net_.frame.kind = ControlFrameKind::Local;
    net_.frame.sphereRadius = kControlEarthRadius;
    form_ = PointForm::Local;
  } else if (kind == "GEODETIC") {
    std::string name = "WGS 84";
    if (f.positional.size() > 1) {
      name.clear();
      for (std::size_t k = 1; k < f.positional.size(); ++k) name += (k > 1 ? " " : "") + f.positional[k];
    }
    int found = -1;
    const auto& list = DatumListTexts();
    for (int i = 0; i < kBuiltInEllipsoids; ++i)
      if (ChoiceKey(list[i]) == ChoiceKey(name)) found = i;
    if (found < 0) throw Fault("unknown datum " + name + " (a datum of the datum list).");
    const NamedEllipsoid e = BuiltInEllipsoid(found);
    net_.frame.kind = ControlFrameKind::Geodetic;
    net_.frame.ellipsoid = e.ellipsoid;
    net_.frame.datumName = e.name;
  } else {
    throw Fault("FRAME is GEODETIC [datum] or LOCAL.");
  }
  frameGiven_ = true;
}

void ControlParser::coordinates(const FieldRecord& f) {
  needFrame();
  ExpectFieldRecord(f, 1, "COORDINATES", {});
  const std::string w = UpperCase(f.positional[0]);
  if (w == "GEODETIC") form_ = PointForm::Geodetic;
  else if (w == "GEOCENTRIC") form_ = PointForm::Geocentric;
  else if (w == "GRID") form_ = PointForm::Grid;
  else if (w == "LOCAL") form_ = PointForm::Local;
  else throw Fault("COORDINATES is GEODETIC, GEOCENTRIC, GRID or LOCAL.");
  if ((form_ == PointForm::Local) != !net_.geodetic())
    throw Fault(net_.geodetic() ? "LOCAL coordinates need FRAME LOCAL."
                                : "a local frame takes LOCAL coordinates only.");
  if (form_ == PointForm::Grid && !zone_) throw Fault("GRID coordinates need a ZONE before them.");
  orthometric_ = false;
  if (f.positional.size() > 1) {
    const std::string h = UpperCase(f.positional[1]);
    if (h == "ORTHOMETRIC") orthometric_ = true;
    else if (h != "ELLIPSOIDAL") throw Fault("heights are ELLIPSOIDAL or ORTHOMETRIC.");
    if (orthometric_ && form_ == PointForm::Geocentric)
      throw Fault("GEOCENTRIC coordinates have no orthometric height.");
  }
}

void ControlParser::point(const FieldRecord& f, int line) {
  needFrame();
  ExpectFieldRecord(f, 4, "POINT", {"FIX", "N", "XI", "ETA", "SD", "SDE", "SDN", "SDH"});
  if (f.positional.size() > 4) throw Fault("POINT has 4 fields: name and three coordinates.");
  const std::string& name = f.positional[0];
  if (!index_.emplace(UpperCase(name), static_cast<int>(net_.stations.size())).second)
    throw Fault("the point " + name + " is declared twice.");
  ControlStation s;
  s.name = name;
  s.line = line;
  if (const auto n = f.options.find("N"); n != f.options.end())
    s.undulation = length(n->second, "the undulation N=");
  if (const auto xi = f.options.find("XI"); xi != f.options.end()) s.xi = smallAngle(xi->second);
  if (const auto eta = f.options.find("ETA"); eta != f.options.end()) s.eta = smallAngle(eta->second);
  const auto& p = f.positional;
  const double third = length(p[3], "the height");
  switch (form_) {
    case PointForm::Local:
      s.x = length(p[1], "the x coordinate");
      s.y = length(p[2], "the y coordinate");
      s.height = third;
      break;
    case PointForm::Geodetic:
      s.latitude = angle(p[1], "the latitude");
      s.longitude = angle(p[2], "the longitude");
      if (std::fabs(s.latitude) >= kPi / 2) throw Fault("a latitude lies between -90 and 90 degrees.");
      s.height = third;
      break;
    case PointForm::Grid: {
      const auto g = ConvertInverse(*zone_, length(p[1], "the easting"), length(p[2], "the northing"));
      if (!g) throw Fault("the grid position has no geodetic position in the zone.");
      s.latitude = g->latitude;
      s.longitude = g->longitude;
      s.height = third;
      break;
    }
    case PointForm::Geocentric: {
      const Vec3 xyz{length(p[1], "X"), length(p[2], "Y"), third};
      if (!SetFromGeocentric(net_.frame, xyz, s)) throw Fault("the point has no geodetic position.");
      break;
    }
  }
  if (orthometric_) {
    const auto n = undulationAt(s);
    if (!n) throw Fault("the orthometric height of " + name + " needs its geoid undulation (N= or GEOID).");
    s.height += *n;
  }
  if (!s.undulation && grid_ && net_.geodetic()) s.undulation = undulationAt(s);
  if (!net_.geodetic()) s.undulation = 0.0;
  if (const auto fix = f.options.find("FIX"); fix != f.options.end()) {
    for (char c : UpperCase(fix->second)) {
      if (c == 'E') s.heldEast = true;
      else if (c == 'N') s.heldNorth = true;
      else if (c == 'H') s.heldUp = true;
      else throw Fault("FIX= takes the letters E, N and H.");
    }
  }
  net_.stations.push_back(s);
  lastPoint_ = -1;
  // Observed coordinates: SD= (every axis) or SDE=, SDN=, SDH= (the missing
  // ones held as given? no: all three are needed).
  double sd[3] = {0, 0, 0};
  const char* keys[3] = {"SDE", "SDN", "SDH"};
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    const auto it = f.options.find(keys[k]);
    const auto all = f.options.find("SD");
    const std::string* text = it != f.options.end() ? &it->second
                              : all != f.options.end() ? &all->second : nullptr;
    if (!text) continue;
    sd[k] = positiveLength(*text, "a standard deviation");
    any = true;
  }
  if (!any) {
    lastPoint_ = static_cast<int>(net_.stations.size()) - 1;
    return;
  }
  for (double v : sd)
    if (v == 0) throw Fault("observed coordinates need SD= or all of SDE=, SDN= and SDH=.");
  ControlStation& st = net_.stations.back();
  st.observed = true;
  ControlObservation o;
  o.kind = ControlKind::Coordinates;
  o.line = line;
  o.from = o.to = static_cast<int>(net_.stations.size()) - 1;
  const StationGeometry g = GeometryOf(net_.frame, st);
  if (net_.geodetic()) {
    o.value = g.position;
    // R diag(sd^2) R' with R = [e n u].
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) o.covariance[r][c] += g.jacobian[r][k] * sd[k] * sd[k] * g.jacobian[c][k];
  } else {
    o.value = {st.x, st.y, st.height};
    for (int k = 0; k < 3; ++k) o.covariance[k][k] = sd[k] * sd[k];
  }
  push(o);
  lastPoint_ = o.from;
}

void ControlParser::covariance(const FieldRecord& f) {
  if (lastPoint_ < 0) throw Fault("COVARIANCE follows the POINT whose position it weights.");
  ExpectFieldRecord(f, 6, "COVARIANCE", {}, 6);
  Matrix33 c{};
  const int order[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
  for (int k = 0; k < 6; ++k)
    c[order[k][0]][order[k][1]] = c[order[k][1]][order[k][0]] = lengthSquared(f.positional[k]);
  Matrix33 w;
  if (!WhiteningOf(c, w)) throw Fault("the covariance is not positive definite.");
  ControlStation& st = net_.stations[lastPoint_];
  ControlObservation* existing = nullptr;
  if (st.observed)
    for (ControlObservation& o : net_.observations)
      if (o.kind == ControlKind::Coordinates && o.from == lastPoint_) existing = &o;
  if (!existing) {
    st.observed = true;
    ControlObservation o;
    o.kind = ControlKind::Coordinates;
    o.line = st.line;
    o.from = o.to = lastPoint_;
    const StationGeometry g = GeometryOf(net_.frame, st);
    o.value = net_.geodetic() ? g.position : Vec3{st.x, st.y, st.height};
    net_.observations.push_back(o);
    existing = &net_.observations.back();
  }
  existing->covariance = c;
  lastPoint_ = -1;
}

void ControlParser::vectorRecord(ControlKind kind, const FieldRecord& f, int line) {
  const char* name = kind == ControlKind::Gnss ? "GNSS" : "DELTA";
  if (kind == ControlKind::Gnss && !net_.geodetic())
    throw Fault("GNSS vectors need the geodetic frame; give DELTA vectors in a local frame.");
  ExpectFieldRecord(f, 5, name, {"HI", "HT"});
  const auto& p = f.positional;
  if (p.size() != 5 && p.size() != 8 && p.size() != 11)
    throw Fault(std::string(name) +
                " gives the three components, then three standard deviations or six covariance elements.");
  ControlObservation o;
  o.kind = kind;
  o.line = line;
  o.from = station(p[0]);
  o.to = station(p[1]);
  o.planned = p[2] == "*";
  for (int k = 0; k < 3; ++k)
    o.value[k] = o.planned ? 0.0 : length(p[2 + k], "the vector component");
  o.instrumentHeight = length(f, "HI");
  o.targetHeight = length(f, "HT");
  if (p.size() == 8) {
    for (int k = 0; k < 3; ++k) {
      const double s = positiveLength(p[5 + k], "a standard deviation");
      o.covariance[k][k] = s * s;
    }
  } else if (p.size() == 11) {
    const int order[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
    for (int k = 0; k < 6; ++k)
      o.covariance[order[k][0]][order[k][1]] = o.covariance[order[k][1]][order[k][0]] =
          lengthSquared(p[5 + k]);
  } else {
    throw Fault(std::string(name) + " needs its covariance or standard deviations.");
  }
  Matrix33 w;
  if (!WhiteningOf(o.covariance, w)) throw Fault("the covariance is not positive definite.");
  push(o);
}

void ControlParser::single(ControlKind kind, const std::string& name, const FieldRecord& f, int line) {
  ControlObservation o;
  o.kind = kind;
  o.line = line;
  const auto& p = f.positional;
  const bool sight = kind != ControlKind::HeightDifference;
  if (sight)
    ExpectFieldRecord(f, 3, name, {"SD", "HI", "HT"}, 3);
  else
    ExpectFieldRecord(f, 3, name, {"SD"}, 3);
  o.from = station(p[0]);
  o.to = station(p[1]);
  o.planned = p[2] == "*";
  if (!o.planned) {
    if (IsAngular(kind)) o.value[0] = angle(p[2], "the " + std::string(kind == ControlKind::Zenith ? "zenith angle" : "azimuth"));
    else o.value[0] = length(p[2], "the value");
    if ((kind == ControlKind::SlopeDistance || kind == ControlKind::HorizontalDistance) && o.value[0] <= 0)
      throw Fault("a distance must be greater than 0.");
  }
  if (sight) {
    o.instrumentHeight = length(f, "HI");
    o.targetHeight = length(f, "HT");
  }
  if (const auto sd = f.options.find("SD"); sd != f.options.end())
    o.sigma = IsAngular(kind) ? sigmaAngle(sd->second) : positiveLength(sd->second, "a standard deviation");
  if (kind == ControlKind::HeightDifference && net_.geodetic())
    for (int s : {o.from, o.to})
      if (!net_.stations[s].undulation)
        throw Fault("the leveled difference needs the geoid undulation of " + net_.stations[s].name +
                    " (N= or GEOID).");
  push(o);
}

void ControlParser::angleRecord(const FieldRecord& f, int line) {
  ExpectFieldRecord(f, 4, "ANGLE", {"SD"}, 4);
  const auto& p = f.positional;
  const int back = station(p[0]), at = station(p[1]), fore = station(p[2]);
  if (back == at || fore == at) throw Fault("an observation needs two different points.");
  const bool planned = p[3] == "*";
  const double a = planned ? 0.0 : angle(p[3], "the angle");
  double sigma = 0;
  if (const auto sd = f.options.find("SD"); sd != f.options.end())
    sigma = sigmaAngle(sd->second) / std::sqrt(2.0);
  net_.sets.push_back({at, line, 0, {}, {}});
  const int set = static_cast<int>(net_.sets.size()) - 1;
  for (const auto& [target, value] : {std::pair{back, 0.0}, std::pair{fore, a}}) {
    ControlObservation o;
    o.kind = ControlKind::Direction;
    o.line = line;
    o.from = at;
    o.to = target;
    o.set = set;
    o.value[0] = value;
    o.planned = planned;
    o.sigma = sigma;
    push(o);
    net_.sets[set].directions.push_back(static_cast<int>(net_.observations.size()) - 1);
  }
}

// UNITS as in the plane mode, and USFEET (US survey feet) beside FEET
// (international feet).
void ControlParser::units(const FieldRecord& f) {
  if (frameGiven_) throw Fault("UNITS must come before FRAME.");
  static const std::set<std::string> plane{"METRES", "METERS", "M",   "FEET", "FT",
                                           "DEGREES", "DEG",   "GONS", "GON", "GRADS"};
  FieldRecord planeWords;
  bool surveyFeet = false;
  for (const std::string& word : f.positional) {
    const std::string w = UpperCase(word);
    if (w == "USFEET" || w == "USFT") surveyFeet = true;
    else if (plane.count(w)) planeWords.positional.push_back(word);
    else throw Fault("unknown unit " + word + " (METRES, FEET, USFEET, DEGREES or GONS).");
  }
  FieldLengthUnit length = FieldLengthUnit::Metres;
  ReadFieldUnits(planeWords, length, net_.angleUnit);
  net_.lengthUnit = surveyFeet                        ? PlaneUnits::SurveyFeet
                    : length == FieldLengthUnit::Feet ? PlaneUnits::SiFeet
                                                      : PlaneUnits::Meters;
}

// COVARIANCE inside a SET, after its last DIR: the upper triangle by rows of
// the covariance of its directions, in seconds squared (mgon squared with
// GONS).
void ControlParser::setCovariance(const FieldRecord& f) {
  DirectionSet3& set = net_.sets[openSet_];
  if (!set.covariance.empty()) throw Fault("the SET has a COVARIANCE already.");
  const std::size_t k = set.directions.size();
  if (f.positional.size() != k * (k + 1) / 2)
    throw Fault("the COVARIANCE of a set of " + std::to_string(k) + " directions has " +
                std::to_string(k * (k + 1) / 2) + " elements (the upper triangle by rows).");
  const double unit = FieldAngularSigma("1", net_.angleUnit);
  set.covariance.assign(k * k, 0.0);
  std::size_t next = 0;
  for (std::size_t r = 0; r < k; ++r)
    for (std::size_t c = r; c < k; ++c)
      set.covariance[r * k + c] = set.covariance[c * k + r] =
          FieldNumberOf(f.positional[next++], "the covariance element") * unit * unit;
  if (!CovarianceInverse(set.covariance, k)) throw Fault("the covariance is not positive definite.");
  for (int d : set.directions)
    if (net_.observations[d].sigma != 0)
      throw Fault("a set with a COVARIANCE takes no SD= on its directions.");
}

void ControlParser::record(const std::vector<std::string>& tokens, int line) {
  const std::string keyword = UpperCase(tokens[0]);
  const FieldRecord f = SplitFieldRecord(tokens);
  if (openSet_ >= 0 && keyword != "DIR" && keyword != "END" && keyword != "COVARIANCE")
    throw Fault("the SET opened in line " + std::to_string(net_.sets[openSet_].line) +
                " is not closed by END before " + keyword + ".");
  if (keyword != "COVARIANCE" && keyword != "POINT") lastPoint_ = -1;
  if (keyword == "TITLE") {
  } else if (keyword == "FRAME") {
    frame(f);
  } else if (keyword == "UNITS") {
    units(f);
  } else if (keyword == "INSTRUMENT") {
    FieldInstrumentExtras extras{{"HI"}, {}};
    ReadFieldInstrument(f, net_.angleUnit, net_.defaults.instrument, &extras);
    if (extras.values.count("HI")) net_.defaults.heightOfInstrument = extras.values["HI"];
  } else if (keyword == "VECTORS") {
    const auto& p = f.positional;
    for (std::size_t k = 0; k < p.size(); k += 2) {
      const std::string key = UpperCase(p[k]);
      if (k + 1 >= p.size()) throw Fault("VECTORS " + key + " needs its value.");
      const double v = FieldNumberOf(p[k + 1], "the value of " + key);
      if (key == "SCALE" && v > 0) net_.defaults.gnssScale = v;
      else if ((key == "CENTRING" || key == "CENTERING") && v >= 0) net_.defaults.gnssCentring = v;
      else throw Fault("VECTORS takes SCALE f (above 0) and CENTRING s (not negative).");
    }
  } else if (keyword == "REFRACTION") {
    ExpectFieldRecord(f, 1, "REFRACTION", {}, 1);
    net_.refraction = FieldNumberOf(f.positional[0], "the coefficient");
  } else if (keyword == "ZONE") {
    needFrame();
    if (!net_.geodetic()) throw Fault("a ZONE needs the geodetic frame.");
    std::string name;
    for (const std::string& w : f.positional) name += (name.empty() ? "" : " ") + w;
    const auto zone = FindZoneByName(name);
    const auto params = zone ? BuiltInZone(zone->first, zone->second) : std::nullopt;
    if (!params) throw Fault("unknown zone " + name + " (UTM such as 33N, or a State Plane zone).");
    const std::string title =
        zone->first == kUtmEntry ? "UTM zone " + ZoneNames(kUtmEntry)[zone->second]
                                 : StatePlaneZoneName(zone->first, zone->second);
    zone_ = PlaneConversion{{net_.frame.datumName, net_.frame.ellipsoid}, *params, title, PlaneUnits::Meters};
    net_.zone = ControlZone{title, *params};
  } else if (keyword == "GEOID") {
    needFrame();
    ExpectFieldRecord(f, 1, "GEOID", {});
    if (!net_.geodetic()) throw Fault("a GEOID needs the geodetic frame.");
    grid_ = std::make_unique<GeoidGrid>();
    if (!grid_->open(f.positional[0])) throw Fault("PROJ cannot open the geoid grid " + f.positional[0] + ".");
    net_.geoid.grid = f.positional[0];
  } else if (keyword == "COORDINATES") {
    coordinates(f);
  } else if (keyword == "DATUM") {
    ExpectFieldRecord(f, 1, "DATUM", {});
    for (const std::string& name : f.positional) net_.datumStations.push_back(station(name));
    net_.datumNamed = true;
  } else if (keyword == "POINT") {
    point(f, line);
  } else if (keyword == "COVARIANCE") {
    if (openSet_ >= 0) setCovariance(f);
    else covariance(f);
  } else if (keyword == "SET") {
    ExpectFieldRecord(f, 1, "SET", {"HI"}, 1);
    net_.sets.push_back({station(f.positional[0]), line, length(f, "HI"), {}, {}});
    openSet_ = static_cast<int>(net_.sets.size()) - 1;
  } else if (keyword == "END") {
    if (openSet_ < 0) throw Fault("END without a SET.");
    if (net_.sets[openSet_].directions.empty())
      throw Fault("the SET opened in line " + std::to_string(net_.sets[openSet_].line) +
                  " holds no direction.");
    openSet_ = -1;
  } else if (keyword == "DIR") {
    if (openSet_ < 0) throw Fault("DIR stands outside a SET ... END block.");
    if (!net_.sets[openSet_].covariance.empty())
      throw Fault("the set's COVARIANCE comes after its last DIR.");
    ExpectFieldRecord(f, 2, "DIR", {"SD", "HT"}, 2);
    ControlObservation o;
    o.kind = ControlKind::Direction;
    o.line = line;
    o.set = openSet_;
    o.from = net_.sets[openSet_].station;
    o.to = station(f.positional[0]);
    o.planned = f.positional[1] == "*";
    if (!o.planned) o.value[0] = angle(f.positional[1], "the direction");
    o.instrumentHeight = net_.sets[openSet_].instrumentHeight;
    o.targetHeight = length(f, "HT");
    if (const auto sd = f.options.find("SD"); sd != f.options.end()) o.sigma = sigmaAngle(sd->second);
    push(o);
    net_.sets[openSet_].directions.push_back(static_cast<int>(net_.observations.size()) - 1);
  } else if (keyword == "SLOPE") {
    ExpectFieldRecord(f, 4, "SLOPE", {"HI", "HT", "SD", "SDZ"}, 4);
    FieldRecord distance = f, zenith = f;
    distance.positional.erase(distance.positional.begin() + 3);
    distance.options.erase("SDZ");
    zenith.positional.erase(zenith.positional.begin() + 2);
    zenith.options.erase("SD");
    if (const auto sdz = f.options.find("SDZ"); sdz != f.options.end()) zenith.options["SD"] = sdz->second;
    single(ControlKind::SlopeDistance, "SLOPE", distance, line);
    single(ControlKind::Zenith, "SLOPE", zenith, line);
    const int z = static_cast<int>(net_.observations.size()) - 1;
    net_.observations[z].partner = z - 1;
    net_.observations[z - 1].partner = z;
  } else if (keyword == "SDIST") {
    single(ControlKind::SlopeDistance, "SDIST", f, line);
  } else if (keyword == "ZENITH") {
    single(ControlKind::Zenith, "ZENITH", f, line);
  } else if (keyword == "DIST") {
    single(ControlKind::HorizontalDistance, "DIST", f, line);
  } else if (keyword == "AZIMUTH") {
    single(ControlKind::Azimuth, "AZIMUTH", f, line);
  } else if (keyword == "HDIFF") {
    single(ControlKind::HeightDifference, "HDIFF", f, line);
  } else if (keyword == "ANGLE") {
    angleRecord(f, line);
  } else if (keyword == "GNSS") {
    vectorRecord(ControlKind::Gnss, f, line);
  } else if (keyword == "DELTA") {
    vectorRecord(ControlKind::LocalVector, f, line);
  } else {
    throw Fault("unknown record " + tokens[0] + ".");
  }
  if (keyword == "POINT" || keyword == "COVARIANCE") return;
}

void ControlParser::finish() {
  if (openSet_ >= 0)
    throw Fault("the SET opened in line " + std::to_string(net_.sets[openSet_].line) +
                " is not closed by END.");
  // The defaults' lengths, which INSTRUMENT and VECTORS may give before UNITS.
  const double unit = net_.unitLength();
  FieldInstrument& ins = net_.defaults.instrument;
  for (double* v : {&ins.distanceConstant, &ins.centringInstrument, &ins.centringTarget,
                    &ins.heightDifference, &net_.defaults.heightOfInstrument, &net_.defaults.gnssCentring})
    *v *= unit;
}

// The standard deviations a line left to the defaults (conventions in the
// help page): a distance's ppm of its observed value, centring and heights
// over the lengths between the given coordinates (a planned distance's ppm
// too).
void ResolveSigmas(ControlNetwork& net) {
  for (const DirectionSet3& set : net.sets) {
    const std::size_t k = set.directions.size();
    if (!set.covariance.empty())
      for (std::size_t d = 0; d < k; ++d)
        net.observations[set.directions[d]].sigma = std::sqrt(set.covariance[d * k + d]);
  }
  FieldInstrument& ins = net.defaults.instrument;
  ApplyBuiltInInstrumentDefaults(ins, FieldLengthUnit::Metres);
  std::vector<StationGeometry> geo;
  for (const ControlStation& s : net.stations) geo.push_back(GeometryOf(net.frame, s));
  const double ci2 = ins.centringInstrument * ins.centringInstrument;
  const double ct2 = ins.centringTarget * ins.centringTarget;
  const double sh2 = net.defaults.heightOfInstrument * net.defaults.heightOfInstrument;
  for (ControlObservation& o : net.observations) {
    const Vec3 d = Minus(geo[o.to].position, geo[o.from].position);
    const Horizon& h = geo[o.from].geodetic;
    const double e = Dot(d, h.east), n = Dot(d, h.north), u = Dot(d, h.up);
    const double hd2 = std::fmax(e * e + n * n, 1e-12), s2 = std::fmax(hd2 + u * u, 1e-12);
    const double cosz2 = u * u / s2, sinz2 = hd2 / s2;
    const double heights = sh2 * ((o.instrumentHeight != 0) + (o.targetHeight != 0));
    if (o.kind == ControlKind::Gnss) {
      Matrix33& c = o.covariance;
      const double centring = 2 * net.defaults.gnssCentring * net.defaults.gnssCentring;
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
          c[r][k] *= net.defaults.gnssScale;
          if (r == k) c[r][k] += centring;
          if (o.instrumentHeight != 0) c[r][k] += sh2 * geo[o.from].geodetic.up[r] * geo[o.from].geodetic.up[k];
          if (o.targetHeight != 0) c[r][k] += sh2 * geo[o.to].geodetic.up[r] * geo[o.to].geodetic.up[k];
        }
      continue;
    }
    if (o.sigma != 0 || ComponentCount(o.kind) == 3) continue;
    switch (o.kind) {
      case ControlKind::Direction:
        o.sigma = std::sqrt(ins.direction * ins.direction + (ci2 + ct2) / hd2);
        break;
      case ControlKind::Azimuth:
        o.sigma = std::sqrt(ins.azimuth * ins.azimuth + (ci2 + ct2) / hd2);
        break;
      case ControlKind::Zenith:
        o.sigma = std::sqrt(ins.zenith * ins.zenith + ((ci2 + ct2) * cosz2 + heights * sinz2) / s2);
        break;
      case ControlKind::SlopeDistance: {
        const double sd = FieldDistanceSigma(ins, o.planned ? std::sqrt(s2) : o.value[0]);
        o.sigma = std::sqrt(sd * sd + heights * cosz2);
        break;
      }
      case ControlKind::HorizontalDistance:
        o.sigma = FieldDistanceSigma(ins, o.planned ? std::sqrt(hd2) : o.value[0]);
        break;
      case ControlKind::HeightDifference:
        o.sigma = ins.heightDifference;
        break;
      default:
        break;
    }
  }
}

}  // namespace

int ControlNetwork::findStation(const std::string& name) const {
  const std::string key = UpperCase(name);
  for (std::size_t i = 0; i < stations.size(); ++i)
    if (UpperCase(stations[i].name) == key) return static_cast<int>(i);
  return -1;
}

bool IsControlSurvey(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const auto tokens = FieldTokens(line);
    if (!tokens.empty() && UpperCase(tokens[0]) == "FRAME") return true;
  }
  return false;
}

bool ParseControlNetwork(const std::vector<std::string>& lines, Host& host, ControlNetwork& net) {
  ControlParser parser(net);
  int number = 0;
  try {
    for (const std::string& text : lines) {
      ++number;
      const auto tokens = FieldTokens(text);
      if (tokens.empty()) continue;
      if (UpperCase(tokens[0]) == "TITLE") net.title = FieldTitleOf(text);
      parser.record(tokens, number);
    }
    parser.finish();
  } catch (const FieldLineFault& fault) {
    host.message("Line " + std::to_string(number) + " of the field file: " + fault.what());
    return false;
  }
  bool any = false;
  for (const ControlObservation& o : net.observations) {
    any = any || o.kind != ControlKind::Coordinates;
    net.preanalysis = net.preanalysis || o.planned;
  }
  if (!any) {
    host.message("The field file holds no observations.");
    return false;
  }
  ResolveSigmas(net);
  return true;
}

bool ReadControlNetwork(const std::string& dataPath, Host& host, ControlNetwork& net) {
  const RunFiles files = FieldNetworkRunFiles(dataPath);
  const auto lines = ReadAdjustmentData(host, files, "Error in opening file " + dataPath);
  if (!lines) return false;
  net.reportName = files.output(OutputRole::Report);
  return ParseControlNetwork(*lines, host, net);
}

}  // namespace trv
