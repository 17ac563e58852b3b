#include "geodesy/geodetic/geodetic_inverse.h"

#include "core/computation/dialog_steps.h"
#include "geodesy/geodetic/entry_choices.h"
#include "geodesy/geodetic/geodetic_line.h"
#include "geodesy/geodetic/geodetic_line_dialog.h"
#include "geodesy/geodetic/station_entry.h"

namespace trv {

namespace {

struct Fields : GeodeticLineFields {
  std::string x2, y2, z2, lat2d, lat2m, lat2s, ns2, lon2d, lon2m, lon2s, ew2, h2;
};

constexpr NamedField<Fields> kFields[] = {
    {"Units", &Fields::units, Domain::Choice()}, {"StaGroup", &Fields::staGroup, Domain::Choice()},
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"Z1", &Fields::z1, Domain::Finite()}, {"Lat1D", &Fields::lat1d, Domain::Latitude()},
    {"Lat1M", &Fields::lat1m, Domain::AnglePart()}, {"Lat1S", &Fields::lat1s, Domain::AnglePart()},
    {"NS1", &Fields::ns1, Domain::Choice()}, {"Lon1D", &Fields::lon1d, Domain::AnyAngle()},
    {"Lon1M", &Fields::lon1m, Domain::AnglePart()}, {"Lon1S", &Fields::lon1s, Domain::AnglePart()},
    {"EW1", &Fields::ew1, Domain::Choice()}, {"H1", &Fields::h1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"Z2", &Fields::z2, Domain::Finite()}, {"Lat2D", &Fields::lat2d, Domain::Latitude()},
    {"Lat2M", &Fields::lat2m, Domain::AnglePart()}, {"Lat2S", &Fields::lat2s, Domain::AnglePart()},
    {"NS2", &Fields::ns2, Domain::Choice()}, {"Lon2D", &Fields::lon2d, Domain::AnyAngle()},
    {"Lon2M", &Fields::lon2m, Domain::AnglePart()}, {"Lon2S", &Fields::lon2s, Domain::AnglePart()},
    {"EW2", &Fields::ew2, Domain::Choice()}, {"H2", &Fields::h2, Domain::Finite()}};

const StationEntryMessages kFirstMessages = {
    "Please re-enter the X coordinate", "Please re-enter the Y coordinate",
    "Please re-enter the Z coordinate", "Please re-enter the latitude the first station.",
    "Please re-enter the longitude of the first station.",
    "Please re-enter the ellipsoid height of the first station."};
const StationEntryMessages kSecondMessages = {
    "Please re-enter the X coordinate of the second station",
    "Please re-enter the Y coordinate of the second station",
    "Please re-enter the Z coordinate of the second station",
    "Please re-enter the latitude of the second station.",
    "Please re-enter the longitude of the second station.",
    "Please re-enter the ellipsoid height of the second station."};

struct Input : GeodeticLineInput {
  StationEntry second;
};

Input Parse(const Fields& f, FieldSequence& s, const NamedEllipsoid& datum) {
  Input in;
  EntryChoices choices;
  const double unit = ReadLineStart(f, s, choices, datum, kFirstMessages, in);
  in.second = ReadStation(s, choices,
                          {f.staGroup, f.x2, f.y2, f.z2, f.lat2d, f.lat2m, f.lat2s, f.ns2, f.lon2d,
                           f.lon2m, f.lon2s, f.ew2, f.h2},
                          {"X2", "Y2", "Z2", "Lat2D", "NS2", "Lon2D", "EW2", "H2"}, kSecondMessages, unit);
  in.choices = choices.status();
  return in;
}

GeodeticLine Solve(const Input& in) {
  if (!in.choices.ok()) return RefusedLine(in.choices);
  GeodeticLine line;
  const Ellipsoid& e = in.datum.ellipsoid;
  if (PlaceStation(e, in.first, line.first, line, "X1") &&
      PlaceStation(e, in.second, line.second, line, "X2"))
    SolveBetween(e, line);
  return line;
}

}  // namespace

const DialogComputation& GeodeticInverseComputation() {
  static const DialogComputation description =
      GeodeticLineDialog("Inverse Geodetic Computations", 47, kFields, Parse, Solve);
  return description;
}

}  // namespace trv
