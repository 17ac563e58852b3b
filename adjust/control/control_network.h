#pragma once
// A control survey adjusted in 3D: the field file's 3D mode (grammar in
// control_reader.h). Stations with their positions in the survey's frame (an
// ellipsoid of the datum list, or a local engineering frame about a sphere),
// and the observations: GNSS vectors, coordinate differences in a local
// frame, observed coordinates (weighted control), direction sets, slope
// distances, zenith angles, horizontal distances, angles, azimuths and leveled
// height differences. Lengths are metres (a file in feet is converted when it
// is read, and its report printed back in feet); angles radians. Standard
// deviations a line leaves out are filled from the file's defaults when it is
// read.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "adjust/field/field_network.h"
#include "core/ellipsoid/ellipsoid.h"
#include "geodesy/projection/plane_conversion.h"
#include "geodesy/projection/zone_params.h"

namespace trv {

enum class ControlFrameKind { Geodetic, Local };

struct ControlFrame {
  ControlFrameKind kind = ControlFrameKind::Geodetic;
  Ellipsoid ellipsoid;      // Geodetic: the datum's ellipsoid
  std::string datumName;    // as the report names it
  double sphereRadius = 0;  // Local: 6,371 km
};

// A grid zone named by ZONE: station positions may be given in it, and the
// report lists grid coordinates with scale factor and convergence.
struct ControlZone {
  std::string name;  // the zone's title
  ZoneParams params;
};

// Where the geoid undulations come from.
struct ControlGeoid {
  std::string grid;  // a PROJ-readable grid (file name or path); empty: none
};

struct ControlStation {
  std::string name;
  // The position: geodetic latitude, longitude (radians) and ellipsoidal
  // height; in a local frame x (east), y (north) and the height above the
  // sphere.
  double latitude = 0, longitude = 0, height = 0;
  double x = 0, y = 0;
  std::optional<double> undulation;  // N: orthometric height H = h - N
  double xi = 0, eta = 0;             // deflection of the vertical, radians
  bool heldEast = false, heldNorth = false, heldUp = false;
  bool observed = false;  // given coordinates enter as an observation (SD=/COVARIANCE)
  int line = 0;
};

enum class ControlKind {
  Direction,        // in a set: azimuth of the sight minus the set's orientation
  SlopeDistance,    // instrument to target, straight line
  Zenith,           // from the instrument's vertical, refraction applied
  HorizontalDistance,
  Angle,            // foresight azimuth minus backsight azimuth
  Azimuth,          // astronomic (geodetic without deflections)
  HeightDifference, // leveled: orthometric height of to minus from
  Gnss,             // geocentric vector of antenna to antenna, 3 components
  LocalVector,      // east, north, up (x, y, height) vector in from's frame, 3 components
  Coordinates,      // the station's given position as an observation, 3 components
};

// A symmetric 3 x 3 matrix by rows.
using Matrix33 = std::array<std::array<double, 3>, 3>;

struct ControlObservation {
  ControlKind kind = ControlKind::SlopeDistance;
  int line = 0;
  int from = 0, to = 0, back = -1, set = -1;
  std::array<double, 3> value{};  // one value, or the three components
  bool planned = false;           // no value: pre-analysis only
  double instrumentHeight = 0, targetHeight = 0;  // along each mark's normal
  double sigma = 0;      // single values
  Matrix33 covariance{};  // three components (geocentric for Gnss and Coordinates)
  // Lines of SLOPE give a distance and a zenith angle: the zenith angle is
  // its own observation, and partner links them for the report.
  int partner = -1;
};

struct DirectionSet3 {
  int station = 0;
  int line = 0;
  double instrumentHeight = 0;
  // A covariance block for the set's directions (k x k by rows, radians^2),
  // or empty for independent directions.
  std::vector<double> covariance;
  std::vector<int> directions;  // observation numbers, in the file's order
};

// Defaults for what a line leaves out (metres, radians).
struct ControlDefaults {
  FieldInstrument instrument;
  double heightOfInstrument = 0;  // sigma of HI and HT, summed in quadrature
  double gnssScale = 1;           // multiplies every GNSS covariance (variances)
  double gnssCentring = 0;        // sigma added at each end, every component
};

struct ControlNetwork {
  std::string title;
  std::string reportName;
  PlaneUnits lengthUnit = PlaneUnits::Meters;  // the file's: metres, US survey or international feet
  FieldAngleUnit angleUnit = FieldAngleUnit::Degrees;
  ControlFrame frame;
  std::optional<ControlZone> zone;
  ControlGeoid geoid;
  double refraction = 0.13;
  ControlDefaults defaults;
  std::vector<ControlStation> stations;
  std::vector<DirectionSet3> sets;
  std::vector<ControlObservation> observations;
  std::vector<int> datumStations;  // DATUM: inner constraints over these
  bool datumNamed = false;
  bool preanalysis = false;

  int findStation(const std::string& name) const;
  bool geodetic() const { return frame.kind == ControlFrameKind::Geodetic; }
  // Metres per unit of the file's lengths.
  double unitLength() const { return UnitLength(lengthUnit); }
};

// The mean earth radius of the refraction term and of the local frame's
// sphere, in metres.
inline constexpr double kControlEarthRadius = 6371000.0;

}  // namespace trv
