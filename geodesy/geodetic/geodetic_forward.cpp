/*
 * Places a second station from a first one and one observation, then hands the finished line to
 * GeodeticLineDialog. Parse reads the first station through ReadLineStart, then the observation
 * kind, which decides what Obs1 to Obs3 and the azimuth mean. Solve places the first station and
 * finds the second in one of three ways: by coordinate differences, by a geodesic of given length,
 * or by repeating that geodesic until its mark-to-mark length matches. It then fills the line's
 * measures. A refused choice or an unplaceable first station ends Solve before any other geometry
 * is done.
 */
#include "geodesy/geodetic/geodetic_forward.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "geodesy/geodetic/entry_choices.h"
#include "geodesy/geodetic/geodetic_line.h"
#include "geodesy/geodetic/geodetic_line_dialog.h"
#include "geodesy/geodetic/station_entry.h"

namespace trv {

namespace {

// The order matches the ObsGroup option list in Parse, so the index EntryChoices returns is the
// enumerator itself. MarkToMark is the default.
enum Observation { LocalDifferences, GeocentricDifferences, Ellipsoidal, MarkToMark };

struct Fields : GeodeticLineFields {
  std::string obsGroup, obs1, obs2, obs3, azd, azm, azs;
};

constexpr NamedField<Fields> kFields[] = {
    {"Units", &Fields::units, Domain::Choice()}, {"StaGroup", &Fields::staGroup, Domain::Choice()},
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"Z1", &Fields::z1, Domain::Finite()}, {"Lat1D", &Fields::lat1d, Domain::Latitude()},
    {"Lat1M", &Fields::lat1m, Domain::AnglePart()}, {"Lat1S", &Fields::lat1s, Domain::AnglePart()},
    {"NS1", &Fields::ns1, Domain::Choice()}, {"Lon1D", &Fields::lon1d, Domain::AnyAngle()},
    {"Lon1M", &Fields::lon1m, Domain::AnglePart()}, {"Lon1S", &Fields::lon1s, Domain::AnglePart()},
    {"EW1", &Fields::ew1, Domain::Choice()}, {"H1", &Fields::h1, Domain::Finite()},
    {"ObsGroup", &Fields::obsGroup, Domain::Choice()}, {"Obs1", &Fields::obs1, Domain::Finite()},
    {"Obs2", &Fields::obs2, Domain::Finite()}, {"Obs3", &Fields::obs3, Domain::Finite()},
    {"AzD", &Fields::azd, Domain::AnyAngle()}, {"AzM", &Fields::azm, Domain::AnglePart()},
    {"AzS", &Fields::azs, Domain::AnglePart()}};

const StationEntryMessages kStationMessages = {
    "Please re-enter the X coordinate", "Please re-enter the Y coordinate",
    "Please re-enter the Z coordinate", "Please re-enter the latitude.",
    "Please re-enter the longitude.", "Please re-enter the ellipsoid height of the station."};

constexpr const char* kEllipsoidalMessage = "Please re-enter the ellipsoid distance, S.";
constexpr const char* kChordMessage = "Please re-enter the mark-to-mark distance, S.";
constexpr const char* kChordTooLong = "Error mark-to-mark distance is too long.";

struct Input : GeodeticLineInput {
  int observation = MarkToMark;
  double v1 = 0, v2 = 0, v3 = 0;  // metres
  double azimuth = 0;
};

Input Parse(const Fields& f, FieldSequence& s, const NamedEllipsoid& datum) {
  Input in;
  EntryChoices choices;
  // The returned factor multiplies every length read below, turning the typed units into metres.
  // choices collects the choice refusals from the station entry as well as ObsGroup.
  const double unit = ReadLineStart(f, s, choices, datum, kStationMessages, in);
  in.observation = choices.read(f.obsGroup, "ObsGroup",
                                {"local", "geocentric", "ellipsoidal", "mark-to-mark"}, MarkToMark);
  if (in.observation == LocalDifferences || in.observation == GeocentricDifferences) {
    const bool local = in.observation == LocalDifferences;
    // Empty differences count as zero, so dn or de can be typed alone. Only the messages differ
    // between the local (n, e, u) and geocentric (x, y, z) kinds.
    in.v1 = s.real(f.obs1, "Obs1", local ? "Please re-enter dn." : "Please re-enter dx.",
                   EmptyField::Zero) * unit;
    in.v2 = s.real(f.obs2, "Obs2", local ? "Please re-enter de." : "Please re-enter dy.",
                   EmptyField::Zero) * unit;
    in.v3 = s.real(f.obs3, "Obs3", local ? "Please re-enter du." : "Please re-enter dz.",
                   EmptyField::Zero) * unit;
  } else {
    const char* distanceMessage =
        in.observation == Ellipsoidal ? kEllipsoidalMessage : kChordMessage;
    // For the two distance kinds the distance must be typed, and Obs2 is never read.
    in.v1 = s.real(f.obs1, "Obs1", distanceMessage, EmptyField::ReadError) * unit;
    // A distance is a length: a negative one would turn the azimuth round.
    if (s.ok() && in.v1 < 0) s.reject("Obs1", distanceMessage);
    in.azimuth = s.angle(f.azd, f.azm, f.azs, "AzD", "Please re-enter the azimuth.");
    // Obs3 is the change in height, zero when empty. It is added to the first station's height to
    // give the second's.
    in.v3 = s.real(f.obs3, "Obs3", "Please re-enter change in height.", EmptyField::Zero) * unit;
  }
  // Copied last so that a bad choice is held apart from numeric failures, and Solve checks it
  // first.
  in.choices = choices.status();
  return in;
}

// The second station along the ellipsoidal line S at the azimuth, dh above the
// first; when the direct problem has no answer, failure is the line's message.
void AlongEllipsoid(const Ellipsoid& e, const Input& in, double distance, GeodeticLine& line,
                    const char* failure) {
  // line.first must already be placed. The second station is built from the geodesic's end point.
  const GeodeticPosition& p1 = line.first.geodetic;
  // The typed azimuth goes into the direct problem as is; only the stored forward azimuth is
  // brought into range.
  const GeodesicEnd end = GeodeticDirect(e, p1.latitude, p1.longitude, in.azimuth, distance);
  if (end.status != NumericStatus::Ok) {
    line.failure = failure;
    line.field = "Obs1";
    return;
  }
  // The second height is the first plus dh, and MeasureBetween then derives the line's remaining
  // measures from the two placed stations.
  line.second = StationAt(e, {end.latitude, end.longitude, p1.height + in.v3});
  line.ellipsoidalDistance = distance;
  line.forwardAzimuth = AzimuthInRange(in.azimuth);
  line.backAzimuth = end.backAzimuth;
  MeasureBetween(line);
}

void AlongChord(const Ellipsoid& e, const Input& in, GeodeticLine& line) {
  const double chord = in.v1, dh = in.v3;
  if (chord < 0) {
    line.failure = kChordMessage;
    line.field = "Obs1";
    return;
  }
  // A chord must be longer than |dh|, except for the zero line. For example, chord 100 with dh 100
  // is refused, while chord 0 with dh 0 passes.
  if (!(std::abs(dh) < chord) && !(chord == 0 && dh == 0)) {
    // No line of that length rises that far; the arcsine below would have no value.
    line.failure = "Please re-enter change in height.";
    line.field = "Obs3";
    return;
  }
  const double h1 = line.first.geodetic.height;
  // MarkToEllipsoid gives a starting ellipsoidal distance, which the loop then corrects by the
  // chord misfit.
  double distance = MarkToEllipsoid(e, chord, h1, h1 + dh, in.azimuth, line.first.geodetic.latitude);
  // A chord longer than the Earth is wide has no arc (NaN); near that it does not settle.
  for (int pass = 0; pass < 31 && std::isfinite(distance); ++pass) {
    AlongEllipsoid(e, in, distance, line, kChordTooLong);
    if (!line.ok()) return;
    // Each pass measures the resulting mark-to-mark length and adds the shortfall. If the chord is
    // 10,000.000 m and the line measures 9,999.950 m, the next distance is 0.050 m longer.
    const double misfit = chord - line.markToMark;
    // Once within a millimetre, the second station placed in this pass is kept.
    if (std::abs(misfit) < 0.001) return;
    distance += misfit;
  }
  // Reached when the starting distance is not finite or when 31 passes never come within a
  // millimetre.
  line.failure = kChordTooLong;
  line.field = "Obs1";
}

GeodeticLine Solve(const Input& in) {
  // RefusedLine carries the choice failure, and no station is placed.
  if (!in.choices.ok()) return RefusedLine(in.choices);
  GeodeticLine line;
  const Ellipsoid& e = in.datum.ellipsoid;
  // A first station that cannot be placed is reported at field X1, whichever form it was entered
  // in.
  if (!PlaceStation(e, in.first, line.first, line, "X1")) return line;
  switch (in.observation) {
    case LocalDifferences:
    case GeocentricDifferences: {
      GeocentricPosition d{in.v1, in.v2, in.v3};
      // Local north, east and up differences are rotated into geocentric ones at the first
      // station's latitude and longitude. Geocentric differences are used as typed.
      if (in.observation == LocalDifferences)
        d = LocalToXYZ(line.first.geodetic.latitude, line.first.geodetic.longitude,
                       {in.v1, in.v2, in.v3});
      const GeocentricPosition& a = line.first.geocentric;
      StationEntry second;
      second.rectangular = true;
      // The second station is entered as rectangular coordinates, and a failure to place it is
      // reported at Obs1.
      second.geocentric = {a.x + d.x, a.y + d.y, a.z + d.z};
      if (!PlaceStation(e, second, line.second, line, "Obs1")) return line;
      // With both stations fixed, SolveBetween derives the rest of the line from them.
      SolveBetween(e, line);
      break;
    }
    case Ellipsoidal:
      AlongEllipsoid(e, in, in.v1, line, kEllipsoidalMessage);
      break;
    default:
      AlongChord(e, in, line);
      break;
  }
  return line;
}

}  // namespace

const DialogComputation& GeodeticForward() {
  // Built once on the first call. GeodeticLineDialog turns the caption, help topic 46, fields and
  // steps into the description.
  static const DialogComputation description =
      GeodeticLineDialog("Forward Geodetic Computations", 46, kFields, Parse, Solve);
  return description;
}

}  // namespace trv
