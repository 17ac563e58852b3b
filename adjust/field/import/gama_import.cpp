/*
 * Reads a Gama local network, an XML document rooted at <gama-local>, into a FieldDocument.
 * GamaReader::read takes the axis orientation, angle sense and sigma-apr from <network> first,
 * because later coordinates, angles and leveling deviations depend on them. It then walks each
 * <points-observations> section, whose children are points, observation clusters, height
 * differences, observed coordinates and vectors. A cluster's observations are gathered as Entry
 * values with deviations in Gama's units until finish() applies any cov-mat and converts them to
 * field units. Once every section is read, unadjusted points are held, the frame and angle unit
 * are chosen, approximate positions are completed, and datum() turns constrained points into datum
 * points, held positions or a held bearing.
 */
#include "adjust/field/import/gama_import.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include "adjust/field/field_records.h"
#include "adjust/field/import/approximate_positions.h"
#include "adjust/field/import/covariance.h"
#include "adjust/field/import/import_fault.h"
#include "adjust/field/import/xml_input.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A cc is 1e-4 gon and a gon is pi/200 radians, so 10 cc is about 1.57e-5 radians.
constexpr double kRadiansPerCc = 1e-4 * kPi / 200;
// 648000 is the number of arc seconds in pi radians, 180 times 3600.
constexpr double kRadiansPerSecond = kPi / 648000;

// The implicit standard deviations of one <points-observations> section, reset at the start of
// each section; distance is true only when distance-stdev gave at least one number.
struct Defaults {
  double direction = 0, angle = 0, zenith = 0, azimuth = 0;  // cc (or arc seconds)
  double a = 0, b = 0, c = 1;                                // distance: a + b D^c mm, D in km
  bool distance = false;
};

// What a point's adj= letters asked for: adjusted from any x or y, constrained only from a capital
// X or Y, adjustedHeight from z or Z.
struct Flags {
  bool adjusted = false, constrained = false;  // x and y
  bool adjustedHeight = false;
};

// One observation of a cluster, its standard deviation still in Gama's unit
// (mm, cc or arc seconds) until a cov-mat may replace it.
struct Entry {
  pugi::xml_node node;
  DocumentObservation obs;
  double sd = 0;         // Gama's unit
  double perUnit = 1000;  // Gama's units per field unit (mm per metre, cc per radian)
};

// Builds doc_ as it reads; flags_ and constrainedHeight_ are indexed like doc_.points, and
// defaults_ holds only the section being read.
class GamaReader {
 public:
  explicit GamaReader(const std::string& bytes) : in_(bytes) {}
  FieldDocument read();

 private:
  void axes(pugi::xml_node network);
  void pointsObservations(pugi::xml_node section);
  void point(pugi::xml_node node);
  // east, north from Gama's x, y
  std::pair<double, double> plane(double x, double y) const {
    // Each row of axes_ gives the Gama axes' shares of east or north: with the default "ne", axes_
    // is {{0,1},{1,0}}, so x = 100, y = 20 becomes east 20, north 100.
    return {axes_[0][0] * x + axes_[0][1] * y, axes_[1][0] * x + axes_[1][1] * y};
  }
  // Right-handed angles are negated, so directions, angles and azimuths reach the document in the
  // left-handed sense; zenith angles do not pass through here.
  double turn(double radians) const { return counterclockwise_ ? -radians : radians; }
  // An angle attribute: gons, or "d-m-s" degrees (degrees then set).
  double angle(pugi::xml_node node, const char* name, bool& degrees);
  std::string from(pugi::xml_node node, const std::string& cluster) const;
  // A leveled difference's implicit standard deviation (mm): sigma-apr times
  // the square root of its dist (km); 0 without one.
  double levelingSd(pugi::xml_node dh) const {
    const auto dist = in_.numberAttribute(dh, "dist");
    return dist ? sigmaApr_ * std::sqrt(std::fabs(*dist)) : 0.0;
  }
  // The document's index for the named point; the element's line goes with the name to doc_.point.
  int pointNamed(pugi::xml_node node, const std::string& name) { return doc_.point(name, in_.line(node)); }
  void sights(const DocumentObservation& o, pugi::xml_node node, double clusterHi, DocumentObservation& out) const;
  void cluster(pugi::xml_node obs);
  void heightDifferences(pugi::xml_node node);
  void coordinates(pugi::xml_node node);
  void vectors(pugi::xml_node node);
  // The cov-mat of a cluster of dim observations, as a full matrix in Gama's
  // units; empty when the cluster has none.
  std::vector<std::vector<double>> covMat(pugi::xml_node cluster, std::size_t dim);
  void finish(std::vector<Entry>& entries, pugi::xml_node cluster, const char* implicitName);
  void datum();

  XmlInput in_;
  FieldDocument doc_;
  double axes_[2][2] = {{0, 1}, {1, 0}};  // axes-xy="ne"
  bool counterclockwise_ = false;
  // Used by levelingSd; the last <parameters sigma-apr> in <network> replaces it.
  double sigmaApr_ = 10;
  Defaults defaults_;
  std::vector<Flags> flags_;  // per document point, as far as declared
  // Set by a capital Z in adj=; a height-constrained point that does not hold its height joins the
  // datum points.
  std::vector<bool> constrainedHeight_;
  // Which angle notations appeared anywhere; read() picks degrees as the document's angle unit
  // only when every angle was d-m-s.
  bool anyGons_ = false, anyDegrees_ = false;
};

void GamaReader::axes(pugi::xml_node network) {
  // The two letters tell where Gama's x and y axes point; the eight accepted codes are every pair
  // of one north-south and one east-west letter.
  const std::string code = in_.attribute(network, "axes-xy").value_or("ne");
  const std::string codes[] = {"ne", "sw", "es", "wn", "en", "nw", "se", "ws"};
  if (std::find(std::begin(codes), std::end(codes), code) == std::end(codes))
    throw ImportFault(in_.line(network), "the attribute axes-xy of <network> is \"" + code +
                                             "\", not one of ne, sw, es, wn, en, nw, se, ws.");
  // A letter becomes a unit step east or north: with "sw", x points south and y west, so east = -y
  // and north = -x.
  auto unit = [](char c, double& east, double& north) {
    east = c == 'e' ? 1 : c == 'w' ? -1 : 0;
    north = c == 'n' ? 1 : c == 's' ? -1 : 0;
  };
  unit(code[0], axes_[0][0], axes_[1][0]);
  unit(code[1], axes_[0][1], axes_[1][1]);
  const std::string sense = in_.attribute(network, "angles").value_or("left-handed");
  if (sense != "left-handed" && sense != "right-handed")
    throw ImportFault(in_.line(network), "the attribute angles of <network> is \"" + sense +
                                             "\", not left-handed or right-handed.");
  counterclockwise_ = sense == "right-handed";
}

double GamaReader::angle(pugi::xml_node node, const char* name, bool& degrees) {
  const std::string text = in_.requiredAttribute(node, name);
  // The search starts after the first character, so the leading minus of a gon value such as
  // "-12.5" is not taken for d-m-s; "12-30-15" is degrees.
  degrees = text.find('-', 1) != std::string::npos;
  if (degrees) {
    anyDegrees_ = true;
    try {
      return FieldAngle(text, "", FieldAngleUnit::Degrees);
    } catch (const FieldLineFault&) {
      throw ImportFault(in_.line(node), std::string("the attribute ") + name + " of " +
                                            ElementText(node) + " is \"" + text + "\", not an angle.");
    }
  }
  anyGons_ = true;
  // A gon is pi/200 radians, so 100 gons gives pi/2.
  return *in_.numberAttribute(node, name) * kPi / 200;
}

void GamaReader::point(pugi::xml_node node) {
  const int p = pointNamed(node, in_.requiredAttribute(node, "id"));
  // Observations may have named points since the last <point>, so both vectors are brought up to
  // doc_.points' size before p indexes them.
  if (flags_.size() < doc_.points.size()) flags_.resize(doc_.points.size());
  constrainedHeight_.resize(doc_.points.size());
  DocumentPoint& pt = doc_.points[p];
  const auto x = in_.numberAttribute(node, "x"), y = in_.numberAttribute(node, "y");
  if (x.has_value() != y.has_value())
    throw ImportFault(in_.line(node), "<point> gives one of x and y without the other.");
  // Both coordinates go through plane(), so x and y land in east and north according to axes-xy.
  if (x) std::tie(pt.east, pt.north) = plane(*x, *y);
  if (const auto z = in_.numberAttribute(node, "z")) pt.height = *z;
  // Accepts only x, y and z in either case; an absent attribute gives an empty string, which sets
  // nothing.
  auto letters = [&](const char* attribute) {
    const std::string value = in_.attribute(node, attribute).value_or("");
    for (char c : value)
      if (std::string("xyzXYZ").find(c) == std::string::npos)
        throw ImportFault(in_.line(node), std::string("the attribute ") + attribute + " of <point> is \"" +
                                              value + "\", not made of x, y and z.");
    return value;
  };
  const std::string fix = letters("fix"), adj = letters("adj");
  // Any x or y letter in fix holds both east and north, so fix="x" alone holds the point in plan.
  if (fix.find_first_of("xyXY") != std::string::npos) pt.holdEast = pt.holdNorth = true;
  if (fix.find_first_of("zZ") != std::string::npos) pt.holdHeight = true;
  if (adj.find_first_of("xyXY") != std::string::npos) flags_[p].adjusted = true;
  // Capitals mean constrained as well as adjusted: adj="XY" sets both flags, adj="xy" only
  // adjusted.
  if (adj.find_first_of("XY") != std::string::npos) flags_[p].constrained = true;
  if (adj.find('Z') != std::string::npos) constrainedHeight_[p] = true;
  if (adj.find_first_of("zZ") != std::string::npos) flags_[p].adjustedHeight = true;
  // A point held in plan needs coordinates, from this element or from an earlier <point> of the
  // same name.
  if ((pt.holdEast || pt.holdNorth) && !x && !pt.north)
    throw ImportFault(in_.line(node), "the held point " + pt.name + " has no x and y.");
  if (pt.holdHeight && !pt.height)
    throw ImportFault(in_.line(node), "the held point " + pt.name + " has no z.");
}

// An observation's own non-empty from wins; otherwise the cluster's station is used, and with
// neither the import stops.
std::string GamaReader::from(pugi::xml_node node, const std::string& cluster) const {
  const std::string own = in_.attribute(node, "from").value_or("");
  if (!own.empty()) return own;
  if (cluster.empty()) throw ImportFault(in_.line(node), ElementText(node) + " has no attribute from.");
  return cluster;
}

std::vector<std::vector<double>> GamaReader::covMat(pugi::xml_node cluster, std::size_t dim) {
  // A cluster without <cov-mat> keeps each observation's stdev or implicit deviation.
  const pugi::xml_node cov = Child(cluster, "cov-mat");
  if (!cov) return {};
  const double d = in_.requiredNumber(cov, "dim"), band = in_.requiredNumber(cov, "band");
  if (d != static_cast<double>(dim))
    throw ImportFault(in_.line(cov), "<cov-mat> has dim " + in_.attribute(cov, "dim").value_or("") + "; its " +
                                         ElementText(cluster) + " holds " + std::to_string(dim) + " observations.");
  // band counts the diagonals above the main one; it must be a whole number below dim, and for dim
  // 0 only 0 passes.
  if (band < 0 || band >= std::max<double>(d, 1) || band != std::floor(band))
    throw ImportFault(in_.line(cov), "the band of <cov-mat> lies outside 0 to dim - 1.");
  std::istringstream numbers(in_.text(cov));
  std::vector<double> values;
  for (std::string word; numbers >> word;) {
    const auto v = NumberOfText(word);
    if (!v) throw ImportFault(in_.line(cov), "<cov-mat> holds \"" + word + "\", not a number.");
    values.push_back(*v);
  }
  std::size_t needed = 0;
  const std::size_t b = static_cast<std::size_t>(band);
  // Row i holds band + 1 numbers, fewer near the end: dim 3 and band 1 need 2 + 2 + 1 = 5 numbers,
  // and band 0 needs one per observation.
  for (std::size_t i = 0; i < dim; ++i) needed += std::min(b + 1, dim - i);
  if (values.size() != needed)
    throw ImportFault(in_.line(cov), "<cov-mat> of dim " + std::to_string(dim) + " and band " +
                                         std::to_string(b) + " needs " + std::to_string(needed) +
                                         " numbers; it has " + std::to_string(values.size()) + ".");
  std::vector<std::vector<double>> m(dim, std::vector<double>(dim, 0.0));
  std::size_t k = 0;
  for (std::size_t i = 0; i < dim; ++i)
    for (std::size_t j = i; j < std::min(i + b + 1, dim); ++j) m[i][j] = m[j][i] = values[k++];
  return m;
}

void GamaReader::finish(std::vector<Entry>& entries, pugi::xml_node cluster, const char* implicitName) {
  // The matrix rows follow the entries' order, which is the cluster's element order without the
  // cov-mat.
  const auto m = covMat(cluster, entries.size());
  bool correlated = false;
  for (std::size_t i = 0; i < m.size(); ++i) {
    // The negated comparison also rejects a NaN variance.
    if (!(m[i][i] > 0))
      throw ImportFault(in_.line(entries[i].node), "the variance of this " + ElementText(entries[i].node) +
                                                       " in <cov-mat> is not above 0.");
    // A cov-mat variance replaces any stdev or implicit deviation of that observation.
    entries[i].sd = std::sqrt(m[i][i]);
    for (std::size_t j = i + 1; j < m.size(); ++j) correlated = correlated || m[i][j] != 0;
  }
  // Off-diagonal terms are dropped; one warning per cluster says so.
  if (correlated)
    doc_.warnings.push_back("Not carried over: the correlations of the <cov-mat> on line " +
                            std::to_string(in_.line(Child(cluster, "cov-mat"))) + " (its variances are).");
  for (Entry& e : entries) {
    if (!(e.sd > 0))
      throw ImportFault(in_.line(e.node), ElementText(e.node) + " has no standard deviation (stdev, " +
                                              implicitName + " or a <cov-mat>).");
    // Dividing by perUnit gives field units: 5 mm becomes 0.005 m, and 10 cc becomes 10 times
    // kRadiansPerCc radians.
    e.obs.sd = e.sd / e.perUnit;
  }
}

// Each element child becomes an Entry; after finish(), the directions are written as one set and
// the rest one by one, a slope distance joined with a matching zenith angle.
void GamaReader::cluster(pugi::xml_node obs) {
  const std::string station = in_.attribute(obs, "from").value_or("");
  // from_dh on <obs> is the instrument height for each child without its own, and for the
  // direction set.
  const double clusterHi = in_.numberAttribute(obs, "from_dh").value_or(0);
  std::vector<Entry> entries;
  for (pugi::xml_node node : obs.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string kind = LocalName(node);
    if (kind == "cov-mat") continue;
    Entry e;
    e.node = node;
    DocumentObservation& o = e.obs;
    o.instrumentHeight = in_.numberAttribute(node, "from_dh").value_or(clusterHi);
    o.targetHeight = in_.numberAttribute(node, "to_dh").value_or(0);
    bool degrees = false;
    const auto stdev = in_.numberAttribute(node, "stdev");
    auto angular = [&](double implicitSd) {
      // A d-m-s angle takes its stdev in arc seconds and a gon angle in cc; perUnit is Gama's
      // units per radian.
      e.perUnit = 1 / (degrees ? kRadiansPerSecond : kRadiansPerCc);
      e.sd = stdev.value_or(implicitSd);
    };
    // Any other element child, apart from the cov-mat skipped above, stops the import.
    const char* kinds[] = {"direction", "distance", "s-distance", "angle", "z-angle", "azimuth", "dh"};
    if (std::find_if(std::begin(kinds), std::end(kinds), [&](const char* k) { return kind == k; }) ==
        std::end(kinds))
      throw ImportFault(in_.line(node), ElementText(node) + " is not an observation of <obs>.");
    if (kind == "direction") {
      // One set per cluster: its directions share the cluster's station.
      if (in_.attribute(node, "from"))
        throw ImportFault(in_.line(node), "<direction> takes its station from <obs from>, not from its own.");
      if (station.empty()) throw ImportFault(in_.line(obs), "<obs> with directions has no attribute from.");
      // Directions take their station from the cluster, so all of them belong to the one set built
      // after finish().
      o.from = pointNamed(obs, station);
    } else {
      o.from = pointNamed(node, from(node, station));
    }
    if (kind == "angle") {
      o.back = pointNamed(node, in_.requiredAttribute(node, "bs"));
      o.to = pointNamed(node, in_.requiredAttribute(node, "fs"));
    } else {
      o.to = pointNamed(node, in_.requiredAttribute(node, "to"));
    }
    if (kind == "direction" || kind == "angle" || kind == "azimuth") {
      o.kind = kind == "direction" ? DocumentKind::DirectionSet
               : kind == "angle"   ? DocumentKind::Angle
                                   : DocumentKind::Azimuth;
      o.value = turn(angle(node, "val", degrees));
      angular(kind == "direction" ? defaults_.direction : kind == "angle" ? defaults_.angle : defaults_.azimuth);
    } else if (kind == "z-angle") {
      o.kind = DocumentKind::Zenith;
      o.zenith = angle(node, "val", degrees);
      angular(defaults_.zenith);
    } else if (kind == "dh") {
      o.kind = DocumentKind::HeightDifference;
      o.value = in_.requiredNumber(node, "val");
      // A dh inside a cluster defaults to sigma-apr times the square root of its dist: 10 and 4 km
      // give 20 mm.
      e.sd = stdev.value_or(levelingSd(node));
    } else {
      o.kind = kind == "distance" ? DocumentKind::Distance : DocumentKind::SlopeDistance;
      o.value = in_.requiredNumber(node, "val");
      // With a = 2, b = 2, c = 1, a 1500 m distance gets 2 + 2 × 1.5 = 5 mm. Without
      // distance-stdev the deviation stays 0, and finish() stops the import unless stdev or a
      // cov-mat gives one.
      e.sd = stdev.value_or(defaults_.distance
                                ? defaults_.a + defaults_.b * std::pow(o.value / 1000, defaults_.c)
                                : 0.0);
    }
    // Rejects an observation whose target or backsight is its own station.
    if (o.from == o.to || o.back == o.from)
      throw ImportFault(in_.line(node), ElementText(node) + " needs two different points.");
    entries.push_back(e);
  }
  // finish() runs before the set is built, so the direction sds copied into it are already in
  // radians.
  finish(entries, obs, "the implicit standard deviation of <points-observations>");
  // Directions first, as one set; then the others, a slope distance and a
  // zenith angle of the same sight joined into one SLOPE line.
  DocumentObservation set;
  set.kind = DocumentKind::DirectionSet;
  set.instrumentHeight = clusterHi;
  // All directions share the cluster's station, so from is the same whichever direction sets it
  // last.
  for (const Entry& e : entries)
    if (e.obs.kind == DocumentKind::DirectionSet) {
      set.from = e.obs.from;
      set.directions.push_back({e.obs.to, e.obs.value, e.obs.targetHeight, e.obs.sd});
    }
  if (!set.directions.empty()) doc_.observations.push_back(set);
  std::vector<bool> used(entries.size(), false);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    DocumentObservation o = entries[i].obs;
    if (o.kind == DocumentKind::DirectionSet || used[i]) continue;
    // A slope distance takes the first unused zenith angle with the same stations and heights; the
    // zenith's sd, already in radians, becomes sdZenith, and the zenith is not written on its own.
    if (o.kind == DocumentKind::SlopeDistance)
      for (std::size_t j = 0; j < entries.size(); ++j) {
        const DocumentObservation& z = entries[j].obs;
        if (used[j] || z.kind != DocumentKind::Zenith || z.from != o.from || z.to != o.to ||
            z.instrumentHeight != o.instrumentHeight || z.targetHeight != o.targetHeight)
          continue;
        used[j] = true;
        o.kind = DocumentKind::Slope;
        o.zenith = z.zenith;
        o.sdZenith = z.sd;
        break;
      }
    used[i] = true;
    doc_.observations.push_back(o);
  }
}

// Each <dh> needs its own from and to; finish() applies the element's cov-mat in <dh> order.
void GamaReader::heightDifferences(pugi::xml_node node) {
  std::vector<Entry> entries;
  for (pugi::xml_node dh : Children(node, "dh")) {
    Entry e;
    e.node = dh;
    e.obs.kind = DocumentKind::HeightDifference;
    e.obs.from = pointNamed(dh, in_.requiredAttribute(dh, "from"));
    e.obs.to = pointNamed(dh, in_.requiredAttribute(dh, "to"));
    if (e.obs.from == e.obs.to) throw ImportFault(in_.line(dh), "<dh> needs two different points.");
    e.obs.value = in_.requiredNumber(dh, "val");
    e.sd = in_.numberAttribute(dh, "stdev").value_or(levelingSd(dh));
    entries.push_back(e);
  }
  // The implicit name shows in the fault message when a dh has no stdev, no dist and no cov-mat
  // variance.
  finish(entries, node, "dist");
  for (const Entry& e : entries) doc_.observations.push_back(e.obs);
}

void GamaReader::coordinates(pugi::xml_node node) {
  struct Observed {
    pugi::xml_node node;
    int point;
    std::vector<int> axes;  // 0 x, 1 y, 2 z, in the cov-mat's order
    double value[3];
  };
  std::vector<Observed> points;
  std::size_t dim = 0;
  for (pugi::xml_node p : Children(node, "point")) {
    // axes lists the coordinates given, in x, y, z order, which is the order of their rows in the
    // cov-mat.
    Observed o{p, pointNamed(p, in_.requiredAttribute(p, "id")), {}, {0, 0, 0}};
    const char* names[3] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k)
      if (const auto v = in_.numberAttribute(p, names[k])) {
        o.axes.push_back(k);
        o.value[k] = *v;
      }
    if (o.axes.empty() || (o.axes[0] == 0) != (o.axes.size() > 1 && o.axes[1] == 1))
      throw ImportFault(in_.line(p), "an observed <point> gives x and y, z, or all three.");
    // The cov-mat covers every given coordinate of every point in turn, so dim is their total.
    dim += o.axes.size();
    points.push_back(o);
  }
  const auto m = covMat(node, dim);
  // Observed coordinates have no implicit deviation, so the cov-mat is required.
  if (m.empty()) throw ImportFault(in_.line(node), "<coordinates> has no element cov-mat.");
  // t maps Gama's x, y, z onto east, north and height by the same mapping as plane(), with height
  // unchanged.
  const double t[3][3] = {{axes_[0][0], axes_[0][1], 0}, {axes_[1][0], axes_[1][1], 0}, {0, 0, 1}};
  std::size_t first = 0;
  bool correlated = false;
  for (const Observed& o : points) {
    DocumentPoint& pt = doc_.points[o.point];
    const std::size_t n = o.axes.size();
    // Checks the rows of this point's block against the columns outside it; any non-zero term
    // there is a correlation between points, which is not carried over.
    for (std::size_t i = 0; i < dim; ++i)
      for (std::size_t j = 0; j < dim; ++j)
        if ((i >= first && i < first + n) != (j >= first && j < first + n) && i >= first && i < first + n)
          correlated = correlated || m[i][j] != 0;
    if (n == 3) {
      std::tie(pt.east, pt.north) = plane(o.value[0], o.value[1]);
      pt.height = o.value[2];
      Covariance6 c{};
      const int order[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
      // order lists the upper triangle xx, xy, xz, yy, yz, zz; dividing by 1e6 turns mm² into m².
      for (int k = 0; k < 6; ++k) c[k] = m[first + order[k][0]][first + order[k][1]] / 1e6;
      pt.covariance = Rotated(c, t);
      if (!IsPositiveDefinite(*pt.covariance))
        throw ImportFault(in_.line(o.node), "the covariance of the observed point " + pt.name +
                                                " is not positive definite.");
    } else {
      doc_.warnings.push_back("Not carried over: the observed coordinates of " + pt.name + " (line " +
                              std::to_string(in_.line(o.node)) + "), which the field file takes only "
                              "as x, y and height together.");
    }
    // first moves past this point's rows whether or not its coordinates were carried over, so the
    // next point reads its own block.
    first += n;
  }
  if (correlated)
    doc_.warnings.push_back("Not carried over: the correlations between the observed points of <coordinates> "
                            "on line " + std::to_string(in_.line(node)) + ".");
}

void GamaReader::vectors(pugi::xml_node node) {
  const auto vecs = Children(node, "vec");
  // Each <vec> owns three rows, dx, dy and dz, so the cov-mat's dim must be three times the number
  // of vectors.
  const auto m = covMat(node, 3 * vecs.size());
  if (m.empty()) throw ImportFault(in_.line(node), "<vectors> has no element cov-mat.");
  const double t[3][3] = {{axes_[0][0], axes_[0][1], 0}, {axes_[1][0], axes_[1][1], 0}, {0, 0, 1}};
  bool correlated = false;
  for (std::size_t v = 0; v < vecs.size(); ++v) {
    const pugi::xml_node vec = vecs[v];
    DocumentObservation o;
    o.kind = DocumentKind::LocalVector;
    o.from = pointNamed(vec, in_.requiredAttribute(vec, "from"));
    o.to = pointNamed(vec, in_.requiredAttribute(vec, "to"));
    if (o.from == o.to) throw ImportFault(in_.line(vec), "<vec> needs two different points.");
    const double dx = in_.requiredNumber(vec, "dx"), dy = in_.requiredNumber(vec, "dy");
    // dx and dy are turned into east and north like point coordinates; dz stays the height
    // component.
    std::tie(o.vector[0], o.vector[1]) = plane(dx, dy);
    o.vector[2] = in_.requiredNumber(vec, "dz");
    o.instrumentHeight = in_.numberAttribute(vec, "from_dh").value_or(0);
    o.targetHeight = in_.numberAttribute(vec, "to_dh").value_or(0);
    Covariance6 c{};
    const int order[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
    for (int k = 0; k < 6; ++k) c[k] = m[3 * v + order[k][0]][3 * v + order[k][1]] / 1e6;
    // Any non-zero term between this vector's rows and another vector's columns counts as a
    // correlation, dropped with one warning.
    for (std::size_t j = 0; j < m.size(); ++j)
      if (j / 3 != v)
        for (int k = 0; k < 3; ++k) correlated = correlated || m[3 * v + k][j] != 0;
    o.covariance = Rotated(c, t);
    if (!IsPositiveDefinite(o.covariance))
      throw ImportFault(in_.line(vec), "the covariance of this <vec> is not positive definite.");
    doc_.observations.push_back(o);
  }
  if (correlated)
    doc_.warnings.push_back("Not carried over: the correlations between the vectors of <vectors> on line " +
                            std::to_string(in_.line(node)) + ".");
}

void GamaReader::pointsObservations(pugi::xml_node section) {
  // Each section starts from zero deviations and c = 1, so one section's stdevs never reach the
  // next.
  defaults_ = {};
  defaults_.direction = in_.numberAttribute(section, "direction-stdev").value_or(0);
  defaults_.angle = in_.numberAttribute(section, "angle-stdev").value_or(0);
  defaults_.zenith = in_.numberAttribute(section, "zenith-angle-stdev").value_or(0);
  defaults_.azimuth = in_.numberAttribute(section, "azimuth-stdev").value_or(0);
  // distance-stdev is "a [b [c]]": "5 3" sets a = 5 and b = 3 and leaves c at 1; a fourth number
  // or a non-number stops the import.
  if (const auto model = in_.attribute(section, "distance-stdev"); model && !model->empty()) {
    std::istringstream words(*model);
    std::vector<double> abc;
    for (std::string word; words >> word;) {
      const auto v = NumberOfText(word);
      if (!v || abc.size() == 3)
        throw ImportFault(in_.line(section), "the attribute distance-stdev of <points-observations> is \"" +
                                                 *model + "\", not \"a [b [c]]\".");
      abc.push_back(*v);
    }
    defaults_.distance = !abc.empty();
    if (abc.size() > 0) defaults_.a = abc[0];
    if (abc.size() > 1) defaults_.b = abc[1];
    if (abc.size() > 2) defaults_.c = abc[2];
  }
  // Children are handled in document order; the defaults above apply to all of them, wherever they
  // stand.
  for (pugi::xml_node node : section.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string kind = LocalName(node);
    if (kind == "point") point(node);
    else if (kind == "obs") cluster(node);
    else if (kind == "height-differences") heightDifferences(node);
    else if (kind == "coordinates") coordinates(node);
    else if (kind == "vectors") vectors(node);
    else throw ImportFault(in_.line(node), ElementText(node) + " is not an element of <points-observations>.");
  }
}

void GamaReader::datum() {
  // Points first named by observations after the last <point> have no flags yet; resizing gives
  // them false.
  flags_.resize(doc_.points.size());
  constrainedHeight_.resize(doc_.points.size());
  std::vector<int> held, constrained;
  for (std::size_t p = 0; p < doc_.points.size(); ++p) {
    const DocumentPoint& pt = doc_.points[p];
    if (pt.holdEast) held.push_back(static_cast<int>(p));
    // held lists the points holding east; constrained lists those with a capital X or Y that are
    // not held.
    if (flags_[p].constrained && !pt.holdEast) constrained.push_back(static_cast<int>(p));
  }
  std::vector<int> datum = constrained;
  // Points with a capital Z that do not hold their height join the list once, after the
  // plan-constrained ones.
  for (std::size_t p = 0; p < doc_.points.size(); ++p)
    if (constrainedHeight_[p] && !doc_.points[p].holdHeight &&
        std::find(datum.begin(), datum.end(), static_cast<int>(p)) == datum.end())
      datum.push_back(static_cast<int>(p));
  if (datum.empty()) return;
  // With no held point, the constrained points alone become the datum points.
  if (held.empty()) {
    doc_.datumPoints = datum;
    return;
  }
  if (doc_.frame == DocumentFrame::Local) {
    // Inner constraints about the centroid of the held and constrained
    // points: with one of each, the constrained point's correction has no
    // component across the line between them, as in Gama.
    doc_.datumPoints = held;
    doc_.datumPoints.insert(doc_.datumPoints.end(), datum.begin(), datum.end());
    if (constrained.size() > 1 || held.size() > 1)
      doc_.warnings.push_back("Gama's minimum of the constrained points' corrections is approximated by "
                              "inner constraints over the held and constrained points (DATUM).");
    return;
  }
  // A plane network gets more only with exactly one held point and at least one constrained point;
  // otherwise nothing is added.
  if (held.size() != 1 || constrained.empty()) return;
  bool rotation = true, scale = true;
  for (const DocumentObservation& o : doc_.observations) {
    rotation = rotation && o.kind != DocumentKind::Azimuth;
    scale = scale && o.kind != DocumentKind::Distance && o.kind != DocumentKind::Slope;
  }
  // An observed azimuth already fixes the rotation, so nothing is added.
  if (!rotation) return;
  const DocumentPoint& h = doc_.points[held[0]];
  DocumentPoint& c = doc_.points[constrained[0]];
  // With no distance or slope observation the scale is open too, so the first constrained point is
  // held in plan.
  if (scale) {
    c.holdEast = c.holdNorth = true;
    doc_.header.push_back("The constrained point " + c.name + " fixes the rotation and scale that " +
                          "the held point " + h.name + " leaves open: it is held at its given position.");
  } else {
    DocumentObservation a;
    a.kind = DocumentKind::Azimuth;
    a.from = held[0];
    a.to = constrained[0];
    // The bearing from the held point, from north toward east: a point 100 m east and 100 m north
    // of it gives atan2(100, 100) = pi/4, 50 gons. It needs positions for both points, which
    // read() completes before calling datum().
    a.value = std::atan2(*c.east - *h.east, *c.north - *h.north);
    // 0.001" or 0.001 mgon: the residual is 0 whatever the weight.
    a.sd = doc_.angleUnit == FieldAngleUnit::Gons ? 1e-6 * kPi / 200 : 0.001 * kRadiansPerSecond;
    a.note = "The constrained point " + c.name + " fixes the rotation the held point " + h.name +
             " leaves open: their bearing, held (its residual is 0).";
    doc_.observations.push_back(a);
  }
  // The warning says the datum rests on the first constrained point alone.
  if (constrained.size() > 1)
    doc_.warnings.push_back("Gama's datum over several constrained points is taken from the first, " +
                            c.name + ", alone.");
}

FieldDocument GamaReader::read() {
  const pugi::xml_node root = in_.root();
  // Any root other than <gama-local> stops the import.
  if (LocalName(root) != "gama-local")
    throw ImportFault(in_.line(root), "the root element is " + ElementText(root) + ", not <gama-local>.");
  const pugi::xml_node network = in_.requiredChild(root, "network");
  // axes() must run before any section, since point(), coordinates() and vectors() go through
  // axes_, and angles through turn().
  axes(network);
  // sigma-apr is read before the sections because levelingSd uses it while they are read.
  for (pugi::xml_node parameters : Children(network, "parameters"))
    if (const auto s = in_.numberAttribute(parameters, "sigma-apr")) sigmaApr_ = *s;
  bool sections = false;
  for (pugi::xml_node node : network.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string kind = LocalName(node);
    // Only the first line of the first <description> becomes the title.
    if (kind == "description" && doc_.title.empty()) {
      std::istringstream text(in_.text(node));
      std::getline(text, doc_.title);
    } else if (kind == "points-observations") {
      pointsObservations(node);
      sections = true;
    }
  }
  if (!sections) throw ImportFault(in_.line(network), "<network> has no element points-observations.");
  if (doc_.title.empty()) doc_.title = "Gama network";
  // Points named only by observations have no flags yet; resizing gives them false before p
  // indexes them.
  flags_.resize(doc_.points.size());
  for (std::size_t p = 0; p < doc_.points.size(); ++p) {
    DocumentPoint& pt = doc_.points[p];
    // A point with x and y, no adj letter for them and no observed covariance is held, with a
    // warning; observed points keep their coordinates free.
    if (!pt.holdEast && !flags_[p].adjusted && pt.north && !pt.covariance) {
      pt.holdEast = pt.holdNorth = true;
      doc_.warnings.push_back("The point " + pt.name + " has x and y and no adj=: they are held.");
    }
    if (!pt.holdHeight && !flags_[p].adjustedHeight && pt.height && !pt.covariance) {
      pt.holdHeight = true;
      doc_.warnings.push_back("The point " + pt.name + " has z and no adj=: it is held.");
    }
  }
  bool threeD = false;
  // The frame is Local when any point has an observed covariance or any observation is a vector, a
  // slope distance left unpaired or a zenith angle left unpaired.
  for (const DocumentPoint& p : doc_.points) threeD = threeD || p.covariance;
  for (const DocumentObservation& o : doc_.observations)
    threeD = threeD || o.kind == DocumentKind::LocalVector || o.kind == DocumentKind::SlopeDistance ||
             o.kind == DocumentKind::Zenith;
  doc_.frame = threeD ? DocumentFrame::Local : DocumentFrame::Plane;
  // Degrees are chosen only when every angle read was d-m-s; gons when any angle was in gons or
  // none appeared.
  doc_.angleUnit = anyDegrees_ && !anyGons_ ? FieldAngleUnit::Degrees : FieldAngleUnit::Gons;
  if (doc_.observations.empty()) throw ImportFault(in_.line(network), "the network holds no observations.");
  // Approximate positions come before datum(), whose bearing needs both points' coordinates.
  CompleteApproximatePositions(doc_);
  datum();
  return doc_;
}

}  // namespace

// Each call uses a fresh reader, so no state carries from one import to the next.
FieldDocument ReadGama(const std::string& bytes) { return GamaReader(bytes).read(); }

}  // namespace trv
