#pragma once
// What an import has read, in the field file's own terms (the plane mode of
// field_reader.h, the 3D mode of control_reader.h), before one writer turns it
// into the field file's text. Lengths are in the document's length unit,
// angles in radians and in the world's sense (directions, angles and azimuths
// clockwise from above, zenith angles from the vertical). A standard deviation
// of 0 means none was given: the field file's default applies.

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "adjust/field/field_network.h"

namespace trv {

enum class DocumentFrame {
  Plane,     // no FRAME: easting, northing, height apart
  Local,     // FRAME LOCAL: x (east), y (north), height
  Geodetic,  // FRAME GEODETIC: latitude, longitude, ellipsoidal height
};

struct DocumentPoint {
  std::string name;
  int line = 0;  // where the source first names it, for messages
  // Plane and local: easting (x), northing (y), height. Geodetic: latitude
  // and longitude (radians), ellipsoidal height.
  std::optional<double> east, north, height;
  bool holdEast = false, holdNorth = false, holdHeight = false;
  // The position observed with this covariance (xx xy xz yy yz zz; x, y,
  // height in a local frame), in the 3D modes.
  std::optional<std::array<double, 6>> covariance;
};

enum class DocumentKind {
  DirectionSet, Slope, SlopeDistance, Zenith, Distance, Angle, Azimuth, HeightDifference,
  GnssVector,  // geocentric dX dY dZ (geodetic frame)
  LocalVector, // dE dN dU in from's horizon (x, y, height in a local frame)
};

struct DocumentDirection {
  int to = 0;
  double value = 0;
  double targetHeight = 0;  // 3D modes only
  double sd = 0;
};

// One record of the field file; points are indices into FieldDocument::points.
struct DocumentObservation {
  DocumentKind kind = DocumentKind::Distance;
  int from = 0, to = 0;
  int back = -1;       // the angle's backsight
  double value = 0;    // distance, angle, azimuth, height difference; slope distance
  double zenith = 0;   // Slope and Zenith
  double instrumentHeight = 0, targetHeight = 0;
  double sd = 0, sdZenith = 0;
  std::vector<DocumentDirection> directions;  // DirectionSet (from is the station)
  std::array<double, 3> vector{};             // the vectors' components
  std::array<double, 6> covariance{};         // the vectors': xx xy xz yy yz zz
  std::string note;  // a comment line written above the record
};

struct FieldDocument {
  std::vector<std::string> header;    // comment lines about the source
  std::vector<std::string> warnings;  // what was changed or left out, as sentences
  std::string title;
  DocumentFrame frame = DocumentFrame::Plane;
  std::string datumName;  // the geodetic frame's ellipsoid, of the datum list
  FieldLengthUnit lengthUnit = FieldLengthUnit::Metres;
  FieldAngleUnit angleUnit = FieldAngleUnit::Degrees;
  std::vector<DocumentPoint> points;
  std::vector<DocumentObservation> observations;
  std::vector<int> datumPoints;  // DATUM: the points of the inner constraints

  // The point of that name, added (without a position) when new. Names are
  // written as the field file reads them: a blank, comma, "#" or "=" becomes
  // "_" (with a warning), and two names the field file would take for one (letter case aside) are
  // a fault at line.
  int point(const std::string& name, int line);
  const DocumentPoint* find(const std::string& name) const;

 private:
  std::unordered_map<std::string, int> index_;  // upper-case name -> point
};

// The field file's text, lines ended by CR LF.
std::string FieldDocumentText(const FieldDocument& doc);

}  // namespace trv
