/*
 * Reduces one observed azimuth and zenith angle to geodetic values. Parse reads the thirteen field
 * texts in order, keeping the deflections in seconds, lengths in metres and angles in radians.
 * Solve first refuses a polar latitude or a vertical sight; otherwise it adds the three azimuth
 * corrections and the zenith correction. Compose prints the inputs beside the results. Steps ties
 * the three to the field table, and Solve sees only what Parse produced.
 */
#include "geodesy/geodetic/geodetic_azimuth_reduction.h"

#include <cmath>
#include <numbers>

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"
#include "geodesy/geodetic/ellipsoid_geometry.h"

namespace trv {

namespace {

constexpr double kSecondsPerRadian = 206264.8;

struct Fields {
  std::string eta, xi, h2, s, latd, latm, lats, azd, azm, azs, zd, zm, zs;
};

constexpr NamedField<Fields> kFields[] = {
    {"Eta", &Fields::eta, Domain::Finite()}, {"Xi", &Fields::xi, Domain::Finite()},
    {"H2", &Fields::h2, Domain::Finite()}, {"S", &Fields::s, Domain::NonNegative()},
    {"LatD", &Fields::latd, Domain::Latitude()}, {"LatM", &Fields::latm, Domain::AnglePart()},
    {"LatS", &Fields::lats, Domain::AnglePart()}, {"AzD", &Fields::azd, Domain::AnyAngle()},
    {"AzM", &Fields::azm, Domain::AnglePart()}, {"AzS", &Fields::azs, Domain::AnglePart()},
    {"ZD", &Fields::zd, Domain::AngleWithin(0, 360)}, {"ZM", &Fields::zm, Domain::AnglePart()},
    {"ZS", &Fields::zs, Domain::AnglePart()}};

constexpr const char* kZenithMessage = "Error in entry of zenith angle. Please re-enter.";
constexpr const char* kLatitudeMessage =
    "Error in entry of latitude of observing station. Please re-enter.";

struct Input {
  // Kept in seconds of arc as typed. Solve converts each correction by kSecondsPerRadian only when
  // applying it.
  double eta = 0, xi = 0;  // seconds of arc
  double h2 = 0, s = 0;    // metres
  double latitude = 0, azimuth = 0, zenith = 0;
};

Input Parse(const Fields& f, FieldSequence& s) {
  Input in;
  in.eta = s.real(f.eta, "Eta", "Error in entry of eta. Please re-enter.", EmptyField::Zero);
  in.xi = s.real(f.xi, "Xi", "Error in entry of xi. Please re-enter.", EmptyField::Zero);
  in.h2 = s.real(f.h2, "H2", "Error in entry of the target height. Please re-enter.",
                 EmptyField::ReadError);
  in.s = s.real(f.s, "S", "Error in entry of the geodetic distance to target. Please re-enter.",
                EmptyField::Zero);
  in.latitude = s.angle(f.latd, f.latm, f.lats, "LatD", kLatitudeMessage);
  in.azimuth = s.angle(f.azd, f.azm, f.azs, "AzD", "Error in entry of Azimuth. Please re-enter.");
  in.zenith = s.angle(f.zd, f.zm, f.zs, "ZD", kZenithMessage);
  return in;
}

struct Result : ComputeStatus {
  double azimuth = 0, zenith = 0;
};

Result Solve(const Input& in) {
  Result r;
  // The negated test also refuses a NaN latitude.
  if (!(std::abs(in.latitude) < std::numbers::pi / 2)) {
    r.failure = kLatitudeMessage;  // at a pole tan(latitude) has no value: no azimuth to reduce
    r.field = "LatD";
    return r;
  }
  const double tanZ = std::tan(in.zenith);
  // sin(z) near zero covers both 0 and 180 degrees. tanZ, taken just above, is the divisor
  // standing for cot(z) in the Laplace term, so it must not be near zero's reciprocal blow-up.
  if (std::abs(std::sin(in.zenith)) < 1e-12) {
    r.failure = kZenithMessage;  // a plumb-line sight has no azimuth to correct
    r.field = "ZD";
    return r;
  }
  const double a = in.azimuth, cos2 = std::cos(in.latitude) * std::cos(in.latitude);
  // All three terms are in seconds of arc and are summed before the single conversion to radians.
  const double laplace = -in.eta * std::tan(in.latitude) -
                         (in.xi * std::sin(a) - in.eta * std::cos(a)) / tanZ;
  // Metres are divided by 1000 to give kilometres. For example, a 500 m target height gives 0.108
  // cos²(lat) sin(2A) × 0.5 seconds.
  const double skew = 0.108 * cos2 * std::sin(2 * a) * in.h2 / 1000;
  // S = 50,000 m gives 50 / 100 = 0.5, which squares to 0.25. At latitude 0 with A = 45 degrees,
  // that makes c3 = -0.028 × 0.25 = -0.007 seconds.
  const double geodesic = -0.028 * cos2 * std::sin(2 * a) * std::pow(in.s / 1000 / 100, 2);
  // Brought into 0..360 so that a correction across north never prints a negative azimuth.
  r.azimuth = AzimuthInRange(a + (laplace + skew + geodesic) / kSecondsPerRadian);
  // Unlike the azimuth, the reduced zenith angle is used as summed, with no range adjustment.
  r.zenith = in.zenith + (in.xi * std::cos(a) + in.eta * std::sin(a)) / kSecondsPerRadian;
  return r;
}

std::string Compose(const Input& in, const Result& r) {
  // Observed angles print to 1 decimal of a second and reduced ones to 2, so the size of the
  // correction shows in the last digits.
  std::string text = "          Xi: " + FormatNumber(0, 2, in.xi) + "\"        Eta: " +
                     FormatNumber(0, 2, in.eta) + "\"\r\n";
  text += "          Latitude of observing station: " + FormatDMS(0, 5, false, in.latitude) + "\r\n";
  text += "          Geodetic distance between stations: " + FormatNumber(0, 3, in.s) + "\r\n";
  text += "          Geodetic height of sighted station: " + FormatNumber(0, 3, in.h2) + "\r\n\r\n";
  text += "               Observed azimuth: " + FormatDMS(0, 1, false, in.azimuth) + "\r\n";
  text += "          Observed zenith angle: " + FormatDMS(0, 1, false, in.zenith) + "\r\n\r\n";
  text += "               Geodetic azimuth: " + FormatDMS(0, 2, false, r.azimuth) + "\r\n";
  text += "           Reduced zenith angle: " + FormatDMS(0, 2, false, r.zenith) + "\r\n";
  return text;
}

}  // namespace

const DialogComputation& GeodeticAzimuthReduction() {
  // Built once on the first call. Parse here takes no datum, unlike the geocentric and line
  // dialogs.
  static const DialogComputation description{
      .caption = "Geodetic Azimuth Reduction", .helpTopic = 71, .fileHeading = true,
      .recordEnd = "\r\n", .fields = FieldNames(kFields), .domains = FieldDomains(kFields),
      .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
