#include "geodesy/geodetic/radii.h"

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string latd, latm, lats, azd, azm, azs;
};

constexpr NamedField<Fields> kFields[] = {
    {"LatD", &Fields::latd, Domain::Latitude()}, {"LatM", &Fields::latm, Domain::AnglePart()},
    {"LatS", &Fields::lats, Domain::AnglePart()}, {"AzD", &Fields::azd, Domain::AnyAngle()},
    {"AzM", &Fields::azm, Domain::AnglePart()}, {"AzS", &Fields::azs, Domain::AnglePart()}};

struct Input {
  NamedEllipsoid datum;
  double latitude = 0;
  bool withAzimuth = false;
  double azimuth = 0;
};

bool Typed(const std::string& text) { return text.find_first_not_of(" \t") != std::string::npos; }

Input Parse(const Fields& f, FieldSequence& s, const NamedEllipsoid& datum) {
  Input in;
  in.datum = datum;
  in.latitude = s.angle(f.latd, f.latm, f.lats, "LatD", "Please re-enter station's latitude.");
  in.withAzimuth = Typed(f.azd) || Typed(f.azm) || Typed(f.azs);
  if (in.withAzimuth) in.azimuth = s.angle(f.azd, f.azm, f.azs, "AzD", "Please re-enter the azimuth.");
  return in;
}

struct Result : ComputeStatus {
  double n = 0, m = 0, ra = 0;
};

Result Solve(const Input& in) {
  Result r;
  const Ellipsoid& e = in.datum.ellipsoid;
  r.n = e.primeVerticalRadius(in.latitude);
  r.m = e.meridianRadius(in.latitude);
  if (in.withAzimuth) r.ra = e.normalSectionRadius(in.latitude, in.azimuth);
  return r;
}

std::string Compose(const Input& in, const Result& r) {
  std::string text = "     DATUM: " + in.datum.name + "\r\n\r\n";
  text += "          Latitude: " + FormatDMS(0, 5, false, in.latitude) + "\r\n";
  if (in.withAzimuth) text += "          Azimuth: " + FormatDMS(0, 2, true, in.azimuth) + "\r\n\r\n";
  text += "          Radius in Prime Vertical, N = " + FormatNumber(0, 3, r.n) + " meters\r\n";
  text += "          Radius in Meridian, M = " + FormatNumber(0, 3, r.m) + " meters\r\n";
  if (in.withAzimuth)
    text += "          Radius at Azimuth, Ra = " + FormatNumber(0, 3, r.ra) + " meters\r\n";
  return text;
}

}  // namespace

const DialogComputation& Radii() {
  static const DialogComputation description{
      .caption = "Geodetic Radii Computations", .helpTopic = 67, .fileHeading = true,
      .recordEnd = "\r\n", .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = {},
      .startOn = StepsOn(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
