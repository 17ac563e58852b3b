#include "adjust/field/field_reader.h"

#include <cmath>
#include <unordered_map>

#include "adjust/shared/adjustment_data.h"
#include "adjust/field/field_records.h"
#include "adjust/field/field_reduction.h"
#include "core/text/format.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

using LineFault = FieldLineFault;
using Fields = FieldRecord;

double NumberOf(const std::string& text, const std::string& what) {
  return FieldNumberOf(text, what);
}

class FieldParser {
 public:
  explicit FieldParser(FieldNetwork& net) : net_(net) {}

  void record(const std::vector<std::string>& tokens, int line);
  void finish();

 private:
  double angle(const std::string& text, const std::string& what) const;
  double angularSigma(const std::string& text) const;
  double length(const std::string& text, const std::string& what) const {
    return NumberOf(text, what);
  }
  int point(const std::string& name) const;
  // The record holds exactly count fields and only the allowed options.
  void expect(const Fields& f, std::size_t count, const std::string& record,
              const std::vector<std::string>& allowed) const;
  void sigmaOption(const Fields& f, FieldObservation& obs, bool angular) const;

  void units(const Fields& f);
  void instrument(const Fields& f);
  void pointRecord(const Fields& f);
  void observation(FieldKind kind, const Fields& f, int line);

  FieldNetwork& net_;
  std::unordered_map<std::string, int> index_;  // upper-case name -> point
  int openSet_ = -1;
  bool anyObservation_ = false;
};

double FieldParser::angle(const std::string& text, const std::string& what) const {
  return FieldAngle(text, what, net_.angleUnit);
}

double FieldParser::angularSigma(const std::string& text) const {
  return FieldAngularSigma(text, net_.angleUnit);
}

int FieldParser::point(const std::string& name) const {
  const auto found = index_.find(UpperCase(name));
  if (found == index_.end())
    throw LineFault("the point " + name + " has not been declared by a POINT line.");
  return found->second;
}

void FieldParser::expect(const Fields& f, std::size_t count, const std::string& record,
                         const std::vector<std::string>& allowed) const {
  ExpectFieldRecord(f, count, record, allowed, count);
}

void FieldParser::sigmaOption(const Fields& f, FieldObservation& obs, bool angular) const {
  const auto sd = f.options.find("SD");
  if (sd == f.options.end()) return;
  if (angular) {
    obs.sigma = angularSigma(sd->second);
  } else {
    obs.sigma = NumberOf(sd->second, "the standard deviation");
    if (obs.sigma <= 0) throw LineFault("a standard deviation must be greater than 0.");
  }
}

void FieldParser::units(const Fields& f) {
  if (anyObservation_ || !net_.points.empty())
    throw LineFault("UNITS must come before the points and observations.");
  ReadFieldUnits(f, net_.lengthUnit, net_.angleUnit);
}

void FieldParser::instrument(const Fields& f) {
  ReadFieldInstrument(f, net_.angleUnit, net_.instrument);
}

void FieldParser::pointRecord(const Fields& f) {
  ExpectFieldRecord(f, 3, "POINT", {"FIX"});
  if (f.positional.size() > 4) throw LineFault("POINT has at most 4 fields: name, easting, northing, height.");
  if (!index_.emplace(UpperCase(f.positional[0]), static_cast<int>(net_.points.size())).second)
    throw LineFault("the point " + f.positional[0] + " is declared twice.");
  FieldPoint pt;
  pt.name = f.positional[0];
  pt.easting = length(f.positional[1], "the easting");
  pt.northing = length(f.positional[2], "the northing");
  if (f.positional.size() == 4) {
    pt.height = length(f.positional[3], "the height");
    pt.hasHeight = true;
  }
  const auto fix = f.options.find("FIX");
  if (fix != f.options.end()) {
    for (char c : UpperCase(fix->second)) {
      if (c == 'E') pt.fixedEasting = true;
      else if (c == 'N') pt.fixedNorthing = true;
      else if (c == 'H') pt.fixedHeight = true;
      else throw LineFault("FIX= takes the letters E, N and H.");
    }
    if (pt.fixedHeight && !pt.hasHeight) throw LineFault("FIX=H needs the point's height.");
  }
  net_.points.push_back(pt);
}

void FieldParser::observation(FieldKind kind, const Fields& f, int line) {
  FieldObservation obs;
  obs.kind = kind;
  obs.line = line;
  const auto& p = f.positional;
  switch (kind) {
    case FieldKind::Direction:
      if (openSet_ < 0) throw LineFault("DIR stands outside a SET ... END block.");
      expect(f, 2, "DIR", {"SD"});
      obs.set = openSet_;
      obs.from = net_.sets[openSet_].station;
      obs.to = point(p[0]);
      obs.value = angle(p[1], "the direction");
      sigmaOption(f, obs, true);
      break;
    case FieldKind::Angle:
      expect(f, 4, "ANGLE", {"SD"});
      obs.back = point(p[0]);
      obs.from = point(p[1]);
      obs.to = point(p[2]);
      obs.value = angle(p[3], "the angle");
      sigmaOption(f, obs, true);
      break;
    case FieldKind::Azimuth:
      expect(f, 3, "AZIMUTH", {"SD"});
      obs.from = point(p[0]);
      obs.to = point(p[1]);
      obs.value = angle(p[2], "the azimuth");
      sigmaOption(f, obs, true);
      break;
    case FieldKind::Distance:
    case FieldKind::HeightDifference:
      expect(f, 3, kind == FieldKind::Distance ? "DIST" : "HDIFF", {"SD"});
      obs.from = point(p[0]);
      obs.to = point(p[1]);
      obs.value = length(p[2], kind == FieldKind::Distance ? "the distance" : "the difference");
      if (kind == FieldKind::Distance && obs.value <= 0)
        throw LineFault("a distance must be greater than 0.");
      sigmaOption(f, obs, false);
      break;
    case FieldKind::Slope: {
      expect(f, 4, "SLOPE", {"HI", "HT", "SD", "SDZ"});
      obs.from = point(p[0]);
      obs.to = point(p[1]);
      obs.value = length(p[2], "the slope distance");
      if (obs.value <= 0) throw LineFault("a distance must be greater than 0.");
      obs.zenith = angle(p[3], "the zenith angle");
      if (obs.zenith <= 0 || obs.zenith >= kPi)
        throw LineFault("a zenith angle lies between 0 and 180 degrees (200 gons).");
      auto option = [&](const char* key) {
        const auto it = f.options.find(key);
        return it == f.options.end() ? 0.0 : length(it->second, std::string(key) + "=");
      };
      obs.instrumentHeight = option("HI");
      obs.targetHeight = option("HT");
      sigmaOption(f, obs, false);
      const auto sdz = f.options.find("SDZ");
      if (sdz != f.options.end()) obs.sigmaZenith = angularSigma(sdz->second);
      break;
    }
  }
  const bool twoPoints = kind != FieldKind::Angle;
  if ((twoPoints && obs.from == obs.to) ||
      (!twoPoints && (obs.back == obs.from || obs.to == obs.from)))
    throw LineFault("an observation needs two different points.");
  anyObservation_ = true;
  net_.observations.push_back(obs);
}

void FieldParser::record(const std::vector<std::string>& tokens, int line) {
  const std::string keyword = UpperCase(tokens[0]);
  const Fields f = SplitFieldRecord(tokens);
  if (openSet_ >= 0 && keyword != "DIR" && keyword != "END")
    throw LineFault("the SET opened in line " + std::to_string(net_.sets[openSet_].line) +
                    " is not closed by END before " + keyword + ".");
  if (keyword == "TITLE") {
    // The title is the rest of the line as written (filled in by the caller).
  } else if (keyword == "UNITS") {
    units(f);
  } else if (keyword == "INSTRUMENT") {
    instrument(f);
  } else if (keyword == "REFRACTION") {
    expect(f, 1, "REFRACTION", {});
    net_.refraction = NumberOf(f.positional[0], "the coefficient");
  } else if (keyword == "DATUM") {
    ExpectFieldRecord(f, 1, "DATUM", {});
    for (const std::string& name : f.positional) net_.datumPoints.push_back(point(name));
  } else if (keyword == "POINT") {
    pointRecord(f);
  } else if (keyword == "SET") {
    expect(f, 1, "SET", {});
    net_.sets.push_back({point(f.positional[0]), line});
    openSet_ = static_cast<int>(net_.sets.size()) - 1;
  } else if (keyword == "END") {
    if (openSet_ < 0) throw LineFault("END without a SET.");
    if (net_.observations.empty() || net_.observations.back().set != openSet_)
      throw LineFault("the SET opened in line " + std::to_string(net_.sets[openSet_].line) +
                      " holds no direction.");
    openSet_ = -1;
  } else if (keyword == "DIR") {
    observation(FieldKind::Direction, f, line);
  } else if (keyword == "DIST") {
    observation(FieldKind::Distance, f, line);
  } else if (keyword == "ANGLE") {
    observation(FieldKind::Angle, f, line);
  } else if (keyword == "AZIMUTH") {
    observation(FieldKind::Azimuth, f, line);
  } else if (keyword == "HDIFF") {
    observation(FieldKind::HeightDifference, f, line);
  } else if (keyword == "SLOPE") {
    observation(FieldKind::Slope, f, line);
  } else {
    throw LineFault("unknown record " + tokens[0] + ".");
  }
}

void FieldParser::finish() {
  if (openSet_ >= 0)
    throw LineFault("the SET opened in line " + std::to_string(net_.sets[openSet_].line) +
                    " is not closed by END.");
}

// A height difference needs the heights of its points (approximate ones will do).
std::string MissingHeight(const FieldNetwork& net) {
  for (const FieldObservation& o : net.observations) {
    if (o.kind != FieldKind::HeightDifference) continue;
    for (int p : {o.from, o.to})
      if (!net.points[p].hasHeight)
        return "Line " + std::to_string(o.line) + " of the field file: the point " +
               net.points[p].name + " has no height for the height difference.";
  }
  return {};
}



}  // namespace

int FieldNetwork::findPoint(const std::string& name) const {
  const std::string key = UpperCase(name);
  for (std::size_t i = 0; i < points.size(); ++i)
    if (UpperCase(points[i].name) == key) return static_cast<int>(i);
  return -1;
}

bool FieldNetwork::planeDatumFree() const {
  for (const FieldPoint& p : points)
    if (p.fixedEasting || p.fixedNorthing) return false;
  return true;
}

bool FieldNetwork::hasHeightObservations() const {
  for (const FieldObservation& o : observations)
    if (o.kind == FieldKind::Slope || o.kind == FieldKind::HeightDifference) return true;
  return false;
}

bool FieldNetwork::heightDatumFree() const {
  for (const FieldPoint& p : points)
    if (p.fixedHeight) return false;
  return hasHeightObservations();
}

double EarthRadius(FieldLengthUnit unit) {
  return unit == FieldLengthUnit::Feet ? 6371000.0 / 0.3048 : 6371000.0;
}

RunFiles FieldNetworkRunFiles(const std::string& dataPath) {
  return DataWithReport(dataPath, kFieldReportExtension);
}

bool ParseFieldNetwork(const std::vector<std::string>& lines, Host& host, FieldNetwork& net) {
  FieldParser parser(net);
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
  } catch (const LineFault& fault) {
    host.message("Line " + std::to_string(number) + " of the field file: " + fault.what());
    return false;
  }
  if (net.observations.empty()) {
    host.message("The field file holds no observations.");
    return false;
  }
  if (const std::string missing = MissingHeight(net); !missing.empty()) {
    host.message(missing);
    return false;
  }
  ResolveFieldSigmas(net);
  return true;
}

bool ReadFieldNetwork(const std::string& dataPath, Host& host, FieldNetwork& net) {
  const RunFiles files = FieldNetworkRunFiles(dataPath);
  const auto lines = ReadAdjustmentData(host, files, "Error in opening file " + dataPath);
  if (!lines) return false;
  net.reportName = files.output(OutputRole::Report);
  return ParseFieldNetwork(*lines, host, net);
}

}  // namespace trv
