/*
 * Reads GVX XML into a geodetic FieldDocument. read() checks the root, then takes the units and
 * the ellipsoid name from REFERENCE_SYSTEM. It reads every POINT before any GNSS_VECTOR. point()
 * maps each occupation ID in occupations_ to its mark and antenna height, and vector() looks up
 * both ends there; only a mark's first occupation sets its a-priori latitude, longitude and
 * height. Each vector becomes one GnssVector observation, scaled to metres, with a covariance
 * built from its standard deviations and correlations.
 */
#include "adjust/field/import/gvx_import.h"

#include <cmath>
#include <map>

#include "adjust/field/field_text.h"
#include "adjust/field/import/covariance.h"
#include "adjust/field/import/import_fault.h"
#include "adjust/field/import/xml_input.h"
#include "core/text/format.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The first element of that local name at or below node, depth first.
pugi::xml_node Descendant(pugi::xml_node node, const char* name) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (LocalName(child) == name) return child;
    if (pugi::xml_node found = Descendant(child, name)) return found;
  }
  return {};
}

// Factors applied to every length and angle read. The defaults, metre and degree, stand when the
// file states no unit.
struct Units {
  double metres = 1;             // per length unit of the file
  double radians = kPi / 180;    // per angle unit of the file
};

// Names are compared in upper case. Survey foot is tested before foot, since "US SURVEY FOOT" also
// holds FOOT. A recognised name wins over any CONVERSION_FACTOR, which is used only for other
// names and must be above 0. An empty angular name keeps degrees.
Units UnitsOf(const XmlInput& in, pugi::xml_node system) {
  Units units;
  if (pugi::xml_node linear = Child(system, "LINEAR_UNIT")) {
    const std::string name = UpperCase(in.text(Child(linear, "NAME")));
    const auto factor = in.childNumber(linear, "CONVERSION_FACTOR");
    if (name.find("SURVEY") != std::string::npos || name == "USFT" || name == "US_FT")
      units.metres = 1200.0 / 3937.0;
    else if (name.find("FOOT") != std::string::npos || name.find("FEET") != std::string::npos || name == "FT")
      units.metres = 0.3048;
    else if (name.empty() || name.find("METER") != std::string::npos ||
             name.find("METRE") != std::string::npos || name == "M")
      units.metres = 1;
    else if (factor && *factor > 0)
      units.metres = *factor;
    else
      throw ImportFault(in.line(linear), "the linear unit \"" + in.text(Child(linear, "NAME")) +
                                             "\" is neither meter nor foot, and has no CONVERSION_FACTOR.");
  }
  if (pugi::xml_node angular = Child(system, "ANGULAR_UNIT")) {
    const std::string name = UpperCase(in.text(Child(angular, "NAME")));
    if (name.find("RADIAN") != std::string::npos) units.radians = 1;
    else if (!name.empty() && name.find("DEG") == std::string::npos)
      throw ImportFault(in.line(angular), "the angular unit \"" + in.text(Child(angular, "NAME")) +
                                              "\" is neither degree nor radian.");
  }
  return units;
}

// One POINT element: the index of the mark it occupies in doc_.points, and its antenna height
// already in metres.
struct Occupation {
  int mark = 0;
  double arpHeight = 0;
};

class GvxReader {
 public:
  explicit GvxReader(const std::string& bytes) : in_(bytes) {}
  FieldDocument read();

 private:
  void point(pugi::xml_node node);
  void vector(pugi::xml_node node);
  const Occupation& occupation(pugi::xml_node vector, const char* element) const;

  XmlInput in_;
  FieldDocument doc_;
  Units units_;
  std::map<std::string, Occupation> occupations_;  // by the POINT's ID
};

// The occupation is recorded before the early return, so every POINT ID can be named by vectors
// even when its mark already has a position.
void GvxReader::point(pugi::xml_node node) {
  const std::string id = in_.text(in_.requiredChild(node, "ID"));
  const std::string name = in_.text(in_.requiredChild(node, "NAME"));
  const int mark = doc_.point(name, in_.line(node));
  const auto arp = in_.childNumber(node, "ARP_HEIGHT");
  occupations_[id] = {mark, arp.value_or(0) * units_.metres};
  DocumentPoint& p = doc_.points[mark];
  if (p.north) return;  // the first occupation's position stands for the mark
  const pugi::xml_node geodetic = in_.requiredChild(in_.requiredChild(node, "COORDINATES"),
                                                    "GEODETIC_COORDINATES");
  // Latitude and longitude go into north and east as radians, since the document is geodetic.
  const double latitude = in_.requiredChildNumber(geodetic, "LATITUDE") * units_.radians;
  double longitude = in_.requiredChildNumber(geodetic, "LONGITUDE") * units_.radians;
  // A latitude of exactly 90 degrees is rejected too.
  if (std::fabs(latitude) >= kPi / 2)
    throw ImportFault(in_.line(geodetic), "the latitude of " + name + " lies beyond 90 degrees.");
  // Example: 350 degrees becomes -10 degrees.
  if (longitude > kPi) longitude -= 2 * kPi;  // 0..360 east, as some write it
  p.north = latitude;
  p.east = longitude;
  p.height = in_.requiredChildNumber(geodetic, "ELLIPSOIDAL_HEIGHT") * units_.metres;
}

// Returns a reference into occupations_; vector() inserts nothing while it holds one.
const Occupation& GvxReader::occupation(pugi::xml_node vector, const char* element) const {
  const std::string id = in_.text(in_.requiredChild(vector, element));
  const auto found = occupations_.find(id);
  if (found == occupations_.end())
    throw ImportFault(in_.line(vector), std::string("the ") + element + " " + id +
                                            " of <GNSS_VECTOR> names no <POINT>.");
  return found->second;
}

void GvxReader::vector(pugi::xml_node node) {
  const int line = in_.line(node);
  const Occupation& from = occupation(node, "INITIAL_POINT_ID");
  const Occupation& to = occupation(node, "TERMINAL_POINT_ID");
  const std::string id = in_.text(Child(node, "ID"));
  // The test compares marks, so two occupations of one mark are rejected as well.
  if (from.mark == to.mark)
    throw ImportFault(line, "the vector " + id + " joins the mark " + doc_.points[from.mark].name +
                                " to itself.");
  // The deltas and the matrix may lie at any depth below the vector element.
  const pugi::xml_node deltas = Descendant(node, "ECEF_DELTAS");
  if (!deltas) throw ImportFault(line, "<GNSS_VECTOR> has no element ECEF_DELTAS.");
  const pugi::xml_node matrix = Descendant(node, "CORRELATION_MATRIX");
  if (!matrix) throw ImportFault(line, "<GNSS_VECTOR> has no element CORRELATION_MATRIX.");
  DocumentObservation o;
  o.kind = DocumentKind::GnssVector;
  o.from = from.mark;
  o.to = to.mark;
  const char* components[3] = {"DX", "DY", "DZ"};
  for (int k = 0; k < 3; ++k) o.vector[k] = in_.requiredChildNumber(deltas, components[k]) * units_.metres;
  double sd[3];
  const char* sigmas[3] = {"SDX", "SDY", "SDZ"};
  for (int k = 0; k < 3; ++k) {
    sd[k] = in_.requiredChildNumber(matrix, sigmas[k]) * units_.metres;
    // Written as !(sd > 0), so a NaN is rejected too.
    if (!(sd[k] > 0))
      throw ImportFault(in_.line(matrix), std::string("the standard deviation ") + sigmas[k] +
                                              " of the vector " + id + " is not above 0.");
  }
  // Only the standard deviations are scaled to metres; PXY, PXZ and PYZ go in as read.
  o.covariance = CovarianceOf(sd[0], sd[1], sd[2], in_.requiredChildNumber(matrix, "PXY"),
                              in_.requiredChildNumber(matrix, "PXZ"),
                              in_.requiredChildNumber(matrix, "PYZ"));
  if (!IsPositiveDefinite(o.covariance))
    throw ImportFault(in_.line(matrix), "the covariance of the vector " + id + " is not positive definite.");
  // The antenna heights go only into the note; the vector itself is not changed by them.
  o.note = "vector " + id + ": antenna heights " + FieldNumberText(from.arpHeight) + " at " +
           doc_.points[o.from].name + ", " + FieldNumberText(to.arpHeight) + " at " +
           doc_.points[o.to].name + " (already in the mark-to-mark vector)";
  doc_.observations.push_back(o);
}

FieldDocument GvxReader::read() {
  const pugi::xml_node root = in_.root();
  if (LocalName(root) != "GVX")
    throw ImportFault(in_.line(root), "the root element is " + ElementText(root) + ", not <GVX>.");
  doc_.frame = DocumentFrame::Geodetic;
  doc_.datumName = "GRS 80";
  std::string frameName = "not stated";
  if (pugi::xml_node system = Child(root, "REFERENCE_SYSTEM")) {
    units_ = UnitsOf(in_, system);
    frameName = in_.text(Child(system, "NAME"));
    // Any frame name containing WGS selects WGS 84; all others keep GRS 80.
    if (UpperCase(frameName).find("WGS") != std::string::npos) doc_.datumName = "WGS 84";
  }
  if (pugi::xml_node project = Child(root, "PROJECT_INFORMATION")) doc_.title = in_.text(Child(project, "TITLE"));
  if (doc_.title.empty()) doc_.title = "GNSS vectors";
  doc_.header.push_back("Reference system: " + frameName + "; ellipsoid " + doc_.datumName + ".");
  doc_.header.push_back("A-priori coordinates as approximate positions; no station held.");
  // All points are read before any vector, so a vector may name a POINT that comes later in the
  // file.
  for (pugi::xml_node node : Children(root, "POINT")) point(node);
  for (pugi::xml_node node : Children(root, "GNSS_VECTOR")) vector(node);
  if (doc_.observations.empty()) throw ImportFault(in_.line(root), "the file holds no <GNSS_VECTOR>.");
  // Only one warning is given, however many sessions hold a CCM_BLOCK.
  for (pugi::xml_node session : Children(root, "SESSION"))
    if (Descendant(session, "CCM_BLOCK")) {
      doc_.warnings.push_back("Not carried over: the correlations between the vectors of a session.");
      break;
    }
  return doc_;
}

}  // namespace

FieldDocument ReadGvx(const std::string& bytes) { return GvxReader(bytes).read(); }

}  // namespace trv
