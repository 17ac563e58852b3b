#include "traverse/inverse/inverse_angle.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "traverse/inverse/inverse_station.h"

namespace trv {

namespace {

struct Fields {
  std::string x1, y1;  // backsight station
  std::string x2, y2;  // occupied station
  std::string x3, y3;  // sighted (foresight) station
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"X3", &Fields::x3, Domain::Finite()}, {"Y3", &Fields::y3, Domain::Finite()}};

const char* const kMessages[] = {
    "Enter X coordinate of backsight station.", "Enter Y coordinate of backsight station.",
    "Enter X coordinate of occupied station.",  "Enter Y coordinate of occupied station.",
    "Enter X coordinate of sighted station.",   "Enter Y coordinate of sighted station."};

struct Input {
  PlanePoint backsight, occupied, sighted;
};

Input Parse(const Fields& fields, FieldSequence& sequence) {
  const auto v = ReadReals(sequence, fields, kFields, kMessages, EmptyField::Zero);
  return {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
}

AngleInverseResult Solve(const Input& in) {
  return ComputeAngleInverse(in.backsight, in.occupied, in.sighted);
}

std::string Line(double distance, double azimuth) {
  return "Distance: " + FormatNumber(0, 3, distance) +
         "     Azimuth: " + FormatDMS(0, 1, true, azimuth) +
         "      Bearing: " + FormatBearing(0, 1, azimuth);
}

std::string Compose(const Input& in, const AngleInverseResult& r) {
  std::string text;
  text += "     Backsight station coordinates: " + InverseStationText(in.backsight) + "\r\n";
  text += "     Occupied station coordinates: " + InverseStationText(in.occupied) + "\r\n";
  text += "     Sighted station coordinates: " + InverseStationText(in.sighted) + "\r\n\r\n";
  text += "     Backsight, " + Line(r.backDistance, r.backAzimuth) + "\r\n";
  text += "     Foresight, " + Line(r.foreDistance, r.foreAzimuth) + "\r\n\r\n";
  text += "     Clockwise Angle: " + FormatDMS(0, 1, true, r.angle);
  return text;
}

}  // namespace

AngleInverseResult ComputeAngleInverse(PlanePoint backsight, PlanePoint occupied,
                                       PlanePoint sighted) {
  AngleInverseResult r;
  r.backDistance = DistanceTo(occupied, backsight);
  r.foreDistance = DistanceTo(occupied, sighted);
  if (!std::isfinite(r.backDistance) || !std::isfinite(r.foreDistance)) {
    r.failure = "The coordinates are too large to compute with.";
    r.field = "X1";
    return r;
  }
  // A line of zero length has no azimuth, so the angle would be invented.
  if (r.backDistance == 0) {
    r.failure = "The backsight and occupied stations coincide: there is no angle.";
    r.field = "X1";
    return r;
  }
  if (r.foreDistance == 0) {
    r.failure = "The sighted and occupied stations coincide: there is no angle.";
    r.field = "X3";
    return r;
  }
  r.backAzimuth = AzimuthTo(occupied, backsight);
  r.foreAzimuth = AzimuthTo(occupied, sighted);
  r.angle = r.foreAzimuth - r.backAzimuth;
  if (r.foreAzimuth <= r.backAzimuth) r.angle += kTwoPi;
  return r;
}

const DialogComputation& AngleInverse() {
  // Filed angle inverses carry no heading.
  static const DialogComputation description{
      .caption = "Angle Inverse", .helpTopic = 51, .fileHeading = false, .recordEnd = "\r\n",
      .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
