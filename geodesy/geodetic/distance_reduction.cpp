/*
 * Defines the slope-distance reduction as a dialog computation. The field table binds each named
 * box to a Fields member and its domain. Parse reads the boxes into an Input, reading only the
 * H2/HR or zenith boxes that the chosen method uses, together with the NamedEllipsoid it is given.
 * Solve checks the values and reduces the distance on the sphere of the normal section's radius,
 * and Compose writes the report text. StepsOn chains the three in that order.
 */
#include "geodesy/geodetic/distance_reduction.h"

#include <cmath>
#include <numbers>

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"
#include "geodesy/geodetic/entry_choices.h"

namespace trv {

namespace {

constexpr double kRightAngle = std::numbers::pi / 2;
constexpr const char* kSlopeMessage = "Error in entry of slope distance. Please re-enter.";
constexpr const char* kZenith1Message = "Error in observing station zenith angle. Please re-enter.";
constexpr const char* kZenith2Message = "Error in target station zenith angle. Please re-enter.";
// A reciprocal zenith angle this close to 0 counts as not observed.
constexpr double kNoReciprocal = 0.001;

struct Fields {
  std::string method, s, latd, latm, lats, azd, azm, azs, h1, hi, h2, hr;
  std::string z1d, z1m, z1s, z2d, z2m, z2s;
};

constexpr NamedField<Fields> kFields[] = {
    {"Method", &Fields::method, Domain::Choice()}, {"S", &Fields::s, Domain::Positive()},
    {"LatD", &Fields::latd, Domain::Latitude()}, {"LatM", &Fields::latm, Domain::AnglePart()},
    {"LatS", &Fields::lats, Domain::AnglePart()}, {"AzD", &Fields::azd, Domain::AnyAngle()},
    {"AzM", &Fields::azm, Domain::AnglePart()}, {"AzS", &Fields::azs, Domain::AnglePart()},
    {"H1", &Fields::h1, Domain::Finite()}, {"HI", &Fields::hi, Domain::NonNegative()},
    {"H2", &Fields::h2, Domain::Finite()}, {"HR", &Fields::hr, Domain::NonNegative()},
    {"Z1D", &Fields::z1d, Domain::AngleWithin(0, 360)}, {"Z1M", &Fields::z1m, Domain::AnglePart()},
    {"Z1S", &Fields::z1s, Domain::AnglePart()}, {"Z2D", &Fields::z2d, Domain::AngleWithin(0, 360)},
    {"Z2M", &Fields::z2m, Domain::AnglePart()}, {"Z2S", &Fields::z2s, Domain::AnglePart()}};

struct Input {
  NamedEllipsoid datum;
  bool byZenith = false;
  double s = 0, latitude = 0, azimuth = 0, h1 = 0, hi = 0, h2 = 0, hr = 0, z1 = 0, z2 = 0;
  ComputeStatus choices;
};

Input Parse(const Fields& f, FieldSequence& s, const NamedEllipsoid& datum) {
  Input in;
  in.datum = datum;
  EntryChoices choices;
  // Only choice index 1 ("zenith angles") selects zenith; the default 0 means elevations. The
  // choice's status is kept so that Solve reports a bad Method before any number.
  in.byZenith = choices.read(f.method, "Method", {"elevations", "zenith angles"}, 0) == 1;
  in.choices = choices.status();
  in.s = s.real(f.s, "S", kSlopeMessage, EmptyField::ReadError);
  in.latitude = s.angle(f.latd, f.latm, f.lats, "LatD",
                        "Error in entry of observing station latitude. Please re-enter.");
  in.azimuth = s.angle(f.azd, f.azm, f.azs, "AzD",
                       "Error in entry of azimuth of distance. Please re-enter.");
  in.h1 = s.real(f.h1, "H1", "Error in entry of the geodetic height of observing station. Please re-enter.",
                 EmptyField::ReadError);
  in.hi = s.real(f.hi, "HI", "Error in entry of the hi. Please re-enter.", EmptyField::ReadError);
  // The boxes of the other method are never read, so their Input members stay 0.
  if (in.byZenith) {
    in.z1 = s.angle(f.z1d, f.z1m, f.z1s, "Z1D", kZenith1Message);
    in.z2 = s.angle(f.z2d, f.z2m, f.z2s, "Z2D", kZenith2Message);
  } else {
    in.h2 = s.real(f.h2, "H2", "Error in entry of the geodetic height of target station. Please re-enter.",
                   EmptyField::ReadError);
    in.hr = s.real(f.hr, "HR", "Error in entry of the hr. Please re-enter.", EmptyField::ReadError);
  }
  return in;
}

struct Result : ComputeStatus {
  double geodetic = 0, markToMark = 0;
};

Result Refused(const char* message, const char* field) {
  Result r;
  r.failure = message;
  r.field = field;
  return r;
}

// A zenith angle that sights along a line: strictly between 0 and 180 degrees.
bool Sideways(double zenith) { return zenith > 0 && zenith < 2 * kRightAngle; }

Result Solve(const Input& in) {
  Result r;
  static_cast<ComputeStatus&>(r) = in.choices;
  if (!r.ok()) return r;
  // Written as !(s > 0) so that a NaN is refused as well as zero or a negative.
  if (!(in.s > 0)) return Refused(kSlopeMessage, "S");
  const double radius = in.datum.ellipsoid.normalSectionRadius(in.latitude, in.azimuth);
  // B is the observing instrument's height above the ellipsoid.
  const double b = in.h1 + in.hi;
  if (in.byZenith) {
    // Straight up or down (an empty box is 0) the line has no horizontal part.
    if (!Sideways(in.z1)) return Refused(kZenith1Message, "Z1D");
    // An unobserved z2, whose empty boxes read as 0, selects the single-angle formula below.
    const bool reciprocal = std::abs(in.z2) > kNoReciprocal;
    if (reciprocal && !Sideways(in.z2)) return Refused(kZenith2Message, "Z2D");
    const double e1 = kRightAngle - in.z1;
    // Reciprocal: z1 = 89 deg and z2 = 91.002 deg give e1 = 1 deg and e = (1 + 1.002) / 2 = 1.001
    // deg. Single: at s = 10000 m and R + h1 about 6.38e6 m, refraction adds (5/14) * 10000 /
    // 6.38e6, about 0.00056 rad.
    const double e = reciprocal ? (e1 - (kRightAngle - in.z2)) / 2
                                : e1 + (5.0 / 14.0) * (std::cos(e1) * in.s / (radius + in.h1));
    const double hs = in.s * std::cos(e), vs = in.s * std::sin(e);
    // theta is the angle at the sphere's centre that the horizontal part subtends at height B.
    const double theta = hs / (radius + b);
    // The horizontal part is corrected for the vertical part's tilt, then scaled from radius R + B
    // down to R.
    r.geodetic = (hs - std::tan(theta / 2) * vs) * radius / (radius + b);
    // Beyond a diameter (or bent past the vertical) the sphere has no such line.
    if (!(hs < 2 * (radius + b)) || !(r.geodetic > 0)) return Refused(kSlopeMessage, "S");
    return r;
  }
  const double j = in.h2 + in.hr;
  // For example, s = 100 with B = 10 and J = 120 is refused, because |J - B| = 110 is not less
  // than s; this also keeps the square root's argument positive.
  if (!(in.s > std::abs(j - b))) {
    // The instruments are further apart in height than the distance measured.
    return Refused(kSlopeMessage, "S");
  }
  // With B = J = 0 and s = 1000 m, k = 1000 and the geodetic distance exceeds it by only about k^3
  // / (24 R^2), near 1e-6 m.
  const double k = std::sqrt((in.s * in.s - (j - b) * (j - b)) /
                             ((1 + b / radius) * (1 + j / radius)));
  // The chord at the ellipsoid cannot reach across the sphere.
  if (!(k < 2 * radius)) return Refused(kSlopeMessage, "S");
  r.geodetic = 2 * radius * std::asin(k / (2 * radius));
  // Uses the mark heights h1 and h2 without hi and hr, giving the straight distance between the
  // marks themselves.
  r.markToMark = std::sqrt((in.h2 - in.h1) * (in.h2 - in.h1) +
                           k * k * (1 + in.h1 / radius) * (1 + in.h2 / radius));
  return r;
}

std::string Compose(const Input& in, const Result& r) {
  std::string text = "     DATUM: " + in.datum.name + "\r\n\r\n";
  text += "          Slope distance: " + FormatNumber(0, 3, in.s) + "\r\n";
  text += "          Latitude: " + FormatDMS(0, 4, false, in.latitude) + "\r\n";
  text += "          Azimuth of distance: " + FormatDMS(0, 1, true, in.azimuth) + "\r\n\r\n";
  // The zenith branch has no mark-to-mark distance, so it reports only the geodetic distance.
  if (in.byZenith) {
    text += "          Zenith angle at station 1: " + FormatDMS(0, 1, false, in.z1) + "\r\n";
    text += "          Zenith angle at station 2: " + FormatDMS(0, 1, false, in.z2) + "\r\n\r\n";
    text += "          Geodetic distance of line: " + FormatNumber(0, 3, r.geodetic) + "\r\n";
    return text;
  }
  text += "          Geodetic height of 1: " + FormatNumber(0, 3, in.h1) + " m     hi = " +
          FormatNumber(0, 3, in.hi) + " m\r\n";
  text += "          Geodetic height of 2: " + FormatNumber(0, 3, in.h2) + " m     hr = " +
          FormatNumber(0, 3, in.hr) + " m\r\n\r\n";
  text += "          Geodetic distance of line: " + FormatNumber(0, 3, r.geodetic) + "\r\n";
  text += "              Mark-to-mark distance: " + FormatNumber(0, 3, r.markToMark) + "\r\n";
  return text;
}

}  // namespace

const DialogComputation& DistanceReduction() {
  // A function-local static, built on the first call and shared by every later one.
  static const DialogComputation description{
      .caption = "Geodetic Reduction of Slope Distances", .helpTopic = 72, .fileHeading = true,
      .recordEnd = "\r\n", .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = {},
      .startOn = StepsOn(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
