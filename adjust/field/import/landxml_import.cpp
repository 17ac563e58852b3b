/*
 * Reads LandXML survey data into a FieldDocument of direction sets and distance or slope lines.
 * read() settles the units first, since every length goes through lengthFactor_ and every angle
 * through angles_. It then reads the CgPoints, the root's and then the Survey's, before any
 * observation, so their coordinates come before the coordinate texts of the points observations
 * name. Next it collects the survey-level TargetSetups and raw observations and passes each
 * InstrumentSetup to setup(). setup() gathers that setup's raw observations, groups directions
 * into sets by setID, and appends its sets and then its lines to doc_.observations. targetHeights_
 * is shared by all setups.
 */
#include "adjust/field/import/landxml_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "adjust/field/import/approximate_positions.h"
#include "adjust/field/import/import_fault.h"
#include "adjust/field/import/xml_input.h"
#include "core/text/format.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// How angle attributes are written, as chosen in the Units element. PackedDms holds degrees,
// minutes and seconds in one decimal number.
enum class AngleForm { Radians, Grads, DecimalDegrees, PackedDms };

class LandXmlReader {
 public:
  explicit LandXmlReader(const std::string& bytes) : in_(bytes) {}
  FieldDocument read();

 private:
  void units(pugi::xml_node root);
  void cgPoints(pugi::xml_node node);
  // A missing attribute counts as a length of 0.
  double length(pugi::xml_node node, const char* name) const {
    return in_.numberAttribute(node, name).value_or(0) * lengthFactor_;
  }
  std::optional<double> angle(pugi::xml_node node, const char* name) const;
  // The point a TargetPoint, BacksightPoint or InstrumentPoint names; its
  // coordinate text, when it has one, as an approximate position.
  int pointOf(pugi::xml_node node);
  void coordinates(pugi::xml_node node, int point, bool hold);
  // A setup's observations: its own, those of its groups, and those of the
  // survey's groups that name it (the survey's raw observations with the
  // setupID they or their group give).
  void setup(pugi::xml_node setup,
             const std::vector<std::pair<pugi::xml_node, std::string>>& surveyObservations);
  void skip(pugi::xml_node node, const std::string& what) {
    doc_.warnings.push_back("Not carried over: " + what + " (line " + std::to_string(in_.line(node)) + ").");
  }

  XmlInput in_;
  FieldDocument doc_;
  // Multiplier from the file's linear unit to the document's metres or feet, such as 1000 for
  // kilometer or 1/12 for inch.
  double lengthFactor_ = 1;
  AngleForm angles_ = AngleForm::DecimalDegrees;
  // Survey-level targets are read first; a setup's own target with the same id replaces that entry
  // for that setup and for later ones.
  std::map<std::string, double> targetHeights_;  // by TargetSetup id
};

// Without Metric or Imperial, metres and decimal degrees stand. USSurveyFoot and foot both map to
// feet with factor 1. Radians and packed dms are written out as degrees; only grads keep gons.
void LandXmlReader::units(pugi::xml_node root) {
  const pugi::xml_node units = Child(root, "Units");
  pugi::xml_node system = Child(units, "Metric");
  if (!system) system = Child(units, "Imperial");
  if (!system) return;
  const std::string linear = in_.attribute(system, "linearUnit").value_or("meter");
  const std::map<std::string, std::pair<FieldLengthUnit, double>> lengths = {
      {"meter", {FieldLengthUnit::Metres, 1}},       {"kilometer", {FieldLengthUnit::Metres, 1000}},
      {"centimeter", {FieldLengthUnit::Metres, 0.01}}, {"millimeter", {FieldLengthUnit::Metres, 0.001}},
      {"foot", {FieldLengthUnit::Feet, 1}},          {"USSurveyFoot", {FieldLengthUnit::Feet, 1}},
      {"inch", {FieldLengthUnit::Feet, 1.0 / 12}}};
  const auto length = lengths.find(linear);
  if (length == lengths.end())
    throw ImportFault(in_.line(system), "the linear unit \"" + linear + "\" is not a unit of LandXML 1.2.");
  doc_.lengthUnit = length->second.first;
  lengthFactor_ = length->second.second;
  const std::string angular = in_.attribute(system, "angularUnit").value_or("decimal degrees");
  const std::map<std::string, AngleForm> forms = {{"radians", AngleForm::Radians},
                                                  {"grads", AngleForm::Grads},
                                                  {"decimal degrees", AngleForm::DecimalDegrees},
                                                  {"decimal dd.mm.ss", AngleForm::PackedDms}};
  const auto form = forms.find(angular);
  if (form == forms.end())
    throw ImportFault(in_.line(system), "the angular unit \"" + angular + "\" is not a unit of LandXML 1.2.");
  angles_ = form->second;
  doc_.angleUnit = angles_ == AngleForm::Grads ? FieldAngleUnit::Gons : FieldAngleUnit::Degrees;
}

std::optional<double> LandXmlReader::angle(pugi::xml_node node, const char* name) const {
  const auto value = in_.numberAttribute(node, name);
  if (!value) return std::nullopt;
  switch (angles_) {
    case AngleForm::Radians: return *value;
    case AngleForm::Grads: return *value * kPi / 200;
    case AngleForm::DecimalDegrees: return *value * kPi / 180;
    case AngleForm::PackedDms: break;
  }
  // "45.3025" is 45 degrees 30 minutes 25 seconds; seconds may have decimals.
  const std::string text = in_.attribute(node, name).value_or(std::string("0"));
  const bool negative = !text.empty() && text[0] == '-';
  const auto point = text.find('.');
  const double degrees = std::fabs(std::trunc(*value));
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
  // A fraction holding anything but digits, such as an exponent, is set to 60 minutes so that it
  // fails the check below.
  const bool digits = fraction.find_first_not_of("0123456789") == std::string::npos;
  const double minutes = digits ? std::stod(fraction.substr(0, 2)) : 60;
  const double seconds = digits ? std::stod(fraction.substr(2, 2) + "." + fraction.substr(4) + "0") : 60;
  if (minutes >= 60 || seconds >= 60)
    throw ImportFault(in_.line(node), std::string("the attribute ") + name + " of " + ElementText(node) +
                                          " is \"" + text + "\", not an angle in dd.mm.ss.");
  const double radians = (degrees + minutes / 60 + seconds / 3600) * kPi / 180;
  return negative ? -radians : radians;
}

// Values are northing first, as LandXML writes them, each scaled by lengthFactor_. One value, more
// than three, or a non-number throws; an empty text leaves the point as it is.
void LandXmlReader::coordinates(pugi::xml_node node, int point, bool hold) {
  const std::string text = in_.text(node);
  if (text.empty()) return;
  std::istringstream words(text);
  std::vector<double> values;
  bool numbers = true;
  for (std::string word; numbers && words >> word;) {
    const auto v = NumberOfText(word);
    numbers = v.has_value();
    if (numbers) values.push_back(*v * lengthFactor_);
  }
  if (!numbers || values.size() < 2 || values.size() > 3)
    throw ImportFault(in_.line(node), "the coordinates \"" + text + "\" of " + ElementText(node) +
                                          " are not \"northing easting [elevation]\".");
  DocumentPoint& p = doc_.points[point];
  // Held coordinates replace an earlier position, while unheld ones only fill a point that has
  // none, so the first position read stands.
  if (p.north && !hold) return;  // a point's own CgPoint comes first
  p.north = values[0];
  p.east = values[1];
  if (values.size() == 3) p.height = values[2];
  p.holdNorth = p.holdEast = hold;
  // The height is held only when a third value was given.
  p.holdHeight = hold && values.size() == 3;
}

// Direct CgPoints come before those of nested CgPoints groups. A point is held when its role or
// pntSurv marks it as control.
void LandXmlReader::cgPoints(pugi::xml_node node) {
  for (pugi::xml_node cg : Children(node, "CgPoint")) {
    const int p = doc_.point(in_.requiredAttribute(cg, "name"), in_.line(cg));
    const bool control = in_.attribute(cg, "role").value_or("") == "control point" ||
                         in_.attribute(cg, "pntSurv").value_or("") == "control";
    coordinates(cg, p, control);
  }
  for (pugi::xml_node nested : Children(node, "CgPoints")) cgPoints(nested);
}

int LandXmlReader::pointOf(pugi::xml_node node) {
  // pntRef is used before name.
  std::string name = in_.attribute(node, "pntRef").value_or("");
  if (name.empty()) name = in_.attribute(node, "name").value_or("");
  if (name.empty()) throw ImportFault(in_.line(node), ElementText(node) + " names no point (pntRef or name).");
  const int p = doc_.point(name, in_.line(node));
  coordinates(node, p, false);
  return p;
}

void LandXmlReader::setup(pugi::xml_node node,
                          const std::vector<std::pair<pugi::xml_node, std::string>>& surveyObservations) {
  const std::string id = in_.requiredAttribute(node, "id");
  const pugi::xml_node instrumentPoint = Child(node, "InstrumentPoint");
  // Without an InstrumentPoint, the station is the one stationName names.
  const int station = instrumentPoint ? pointOf(instrumentPoint)
                                      : doc_.point(in_.requiredAttribute(node, "stationName"), in_.line(node));
  // instrumentHeight is required, unlike target heights, which default to 0.
  const double hi = in_.requiredNumber(node, "instrumentHeight") * lengthFactor_;
  for (pugi::xml_node t : Children(node, "TargetSetup"))
    targetHeights_[in_.requiredAttribute(t, "id")] = length(t, "targetHeight");
  // raws keeps the order own, group, survey; this becomes the order of directions within a set and
  // of the lines.
  std::vector<pugi::xml_node> raws = Children(node, "RawObservation");
  for (pugi::xml_node group : Children(node, "ObservationGroup"))
    for (pugi::xml_node raw : Children(group, "RawObservation")) raws.push_back(raw);
  for (const auto& [raw, setupId] : surveyObservations)
    if (setupId == id) raws.push_back(raw);

  std::vector<std::string> setIds;
  std::map<std::string, DocumentObservation> sets;
  std::vector<DocumentObservation> lines;
  for (pugi::xml_node raw : raws) {
    const std::string status = in_.attribute(raw, "status").value_or("");
    // Observations marked unused or deleted are dropped before their target is named, so they add
    // no point.
    if (in_.attribute(raw, "unused").value_or("") == "true" || status == "deleted") continue;
    const int target = pointOf(in_.requiredChild(raw, "TargetPoint"));
    if (target == station) throw ImportFault(in_.line(raw), ElementText(raw) + " sights its own station.");
    auto horizontal = angle(raw, "horizAngle");
    auto zenith = angle(raw, "zenithAngle");
    const auto slope = in_.numberAttribute(raw, "slopeDistance");
    const auto flat = in_.numberAttribute(raw, "horizDistance");
    // Face two is taken from directFace="false" or from a zenith angle beyond 200 gons. With
    // directFace false and a face-one zenith, only the horizontal angle is turned by half a
    // circle.
    const bool faceTwo = in_.attribute(raw, "directFace").value_or("") == "false" || (zenith && *zenith > kPi);
    if (zenith && *zenith > kPi) zenith = 2 * kPi - *zenith;
    if (horizontal && faceTwo) horizontal = *horizontal - kPi;
    double ht = length(raw, "targetHeight");
    // A targetSetupID is used only when the observation has no targetHeight of its own. An unknown
    // id throws, and with neither the height is 0.
    if (const auto ts = in_.attribute(raw, "targetSetupID"); ts && !in_.attribute(raw, "targetHeight")) {
      const auto found = targetHeights_.find(*ts);
      if (found == targetHeights_.end())
        throw ImportFault(in_.line(raw), "the targetSetupID " + *ts + " of <RawObservation> names no <TargetSetup>.");
      ht = found->second;
    }
    // Directions are grouped into one set per setID, with an absent setID forming the set "".
    // setIds keeps the sets in the order they first appear, which the map alone would lose.
    if (horizontal) {
      const std::string setId = in_.attribute(raw, "setID").value_or("");
      if (!sets.count(setId)) {
        setIds.push_back(setId);
        sets[setId].kind = DocumentKind::DirectionSet;
        sets[setId].from = station;
      }
      sets[setId].directions.push_back({target, *horizontal, ht, 0});
    }
    DocumentObservation o;
    o.from = station;
    o.to = target;
    o.instrumentHeight = hi;
    o.targetHeight = ht;
    // A slope distance with a zenith wins over a horizontal distance. A slope distance without a
    // zenith is skipped with a warning, and its horizontal distance is then dropped as well.
    if (slope && zenith) {
      o.kind = DocumentKind::Slope;
      o.value = *slope * lengthFactor_;
      o.zenith = *zenith;
      lines.push_back(o);
    } else if (flat && !slope) {
      o.kind = DocumentKind::Distance;
      o.value = *flat * lengthFactor_;
      lines.push_back(o);
    } else if (slope) {
      skip(raw, "a slope distance without its zenith angle");
    } else if (zenith) {
      skip(raw, "a zenith angle without a slope distance");
    }
    // A vertical distance beside a slope distance is dropped without a warning.
    if (in_.attribute(raw, "vertDistance") && !slope) skip(raw, "a vertical distance");
  }
  // Backsights go to the front of the first set, which is created when the setup has no direction.
  // A point the set already sights is not added twice, and the circle attribute must be present.
  for (pugi::xml_node back : Children(node, "Backsight")) {
    const pugi::xml_node point = Child(back, "BacksightPoint");
    if (!point) continue;
    const int target = pointOf(point);
    if (setIds.empty()) {
      setIds.push_back("");
      sets[""].kind = DocumentKind::DirectionSet;
      sets[""].from = station;
    }
    DocumentObservation& first = sets[setIds.front()];
    bool sighted = false;
    for (const DocumentDirection& d : first.directions) sighted = sighted || d.to == target;
    if (sighted) continue;
    in_.requiredAttribute(back, "circle");
    first.directions.insert(first.directions.begin(),
                            {target, *angle(back, "circle"), length(back, "targetHeight"), 0});
  }
  // Each setup's direction sets come before its lines in doc_.observations.
  for (const std::string& s : setIds) doc_.observations.push_back(sets[s]);
  for (const DocumentObservation& o : lines) doc_.observations.push_back(o);
}

FieldDocument LandXmlReader::read() {
  const pugi::xml_node root = in_.root();
  if (LocalName(root) != "LandXML")
    throw ImportFault(in_.line(root), "the root element is " + ElementText(root) + ", not <LandXML>.");
  // Units come first, since cgPoints and every later reading scale by them.
  units(root);
  // The root's CgPoints are read before the Survey's, so for unheld positions the root's stand.
  cgPoints(root);
  const pugi::xml_node survey = in_.requiredChild(root, "Survey");
  cgPoints(survey);
  // The last SurveyHeader wins even when its name is empty, in which case the default title is
  // used.
  for (pugi::xml_node header : Children(survey, "SurveyHeader")) doc_.title = in_.attribute(header, "name").value_or("");
  if (doc_.title.empty()) doc_.title = "Total station survey";
  for (pugi::xml_node t : Children(survey, "TargetSetup"))
    targetHeights_[in_.requiredAttribute(t, "id")] = length(t, "targetHeight");
  // A survey-level raw observation takes its own setupID, else its group's; only a setup whose id
  // matches uses it.
  std::vector<std::pair<pugi::xml_node, std::string>> surveyObservations;
  for (pugi::xml_node group : Children(survey, "ObservationGroup"))
    for (pugi::xml_node raw : Children(group, "RawObservation"))
      surveyObservations.emplace_back(raw, in_.attribute(raw, "setupID")
                                               .value_or(in_.attribute(group, "setupID").value_or("")));
  const auto setups = Children(survey, "InstrumentSetup");
  if (setups.empty()) throw ImportFault(in_.line(survey), "<Survey> has no element InstrumentSetup.");
  for (pugi::xml_node s : setups) setup(s, surveyObservations);
  CompleteApproximatePositions(doc_);
  return doc_;
}

}  // namespace

FieldDocument ReadLandXml(const std::string& bytes) { return LandXmlReader(bytes).read(); }

}  // namespace trv
