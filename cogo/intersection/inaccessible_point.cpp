#include "cogo/intersection/inaccessible_point.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

const char* const kNoSolution = "Sorry, cannot determine solution from data.";
const char* const kZenithA = "Please re-enter zenith angle at left station.";
const char* const kZenithB = "Please re-enter zenith angle at right station.";

struct Fields {
  std::string xa, ya, za, hia, had, ham, has, zad, zam, zas;
  std::string xb, yb, zb, hib, hbd, hbm, hbs, zbd, zbm, zbs;
};

constexpr NamedField<Fields> kFields[] = {
    {"XA", &Fields::xa, Domain::Finite()}, {"YA", &Fields::ya, Domain::Finite()},
    {"ZA", &Fields::za, Domain::Finite()}, {"HIA", &Fields::hia, Domain::NonNegative()},
    {"HAD", &Fields::had, Domain::AnyAngle()}, {"HAM", &Fields::ham, Domain::AnglePart()},
    {"HAS", &Fields::has, Domain::AnglePart()}, {"ZAD", &Fields::zad, Domain::AngleWithin(0, 360)},
    {"ZAM", &Fields::zam, Domain::AnglePart()}, {"ZAS", &Fields::zas, Domain::AnglePart()},
    {"XB", &Fields::xb, Domain::Finite()}, {"YB", &Fields::yb, Domain::Finite()},
    {"ZB", &Fields::zb, Domain::Finite()}, {"HIB", &Fields::hib, Domain::NonNegative()},
    {"HBD", &Fields::hbd, Domain::AnyAngle()}, {"HBM", &Fields::hbm, Domain::AnglePart()},
    {"HBS", &Fields::hbs, Domain::AnglePart()}, {"ZBD", &Fields::zbd, Domain::AngleWithin(0, 360)},
    {"ZBM", &Fields::zbm, Domain::AnglePart()}, {"ZBS", &Fields::zbs, Domain::AnglePart()}};

// The most decimals typed in the coordinate, elevation and height boxes in
// the session; it only grows.
struct TypedDecimals {
  int decimals = 0;
};

struct Input {
  SightStation a, b;
  int precision = 1;
};

Input Parse(const Fields& t, FieldSequence& f, TypedDecimals& memory) {
  int& d = memory.decimals;
  const auto real = [&](const std::string& text, const char* name, const char* message) {
    return f.real(text, name, message, EmptyField::ReadError, &d);
  };
  Input in;
  SightStation& a = in.a;
  a.position.x = real(t.xa, "XA", "Please re-enter x-coordinate for the left station.");
  a.position.y = real(t.ya, "YA", "Please re-enter y-coordinate for the left station.");
  a.elevation = real(t.za, "ZA", "Please re-enter elevation for the left station.");
  a.instrumentHeight =
      real(t.hia, "HIA", "Please re-enter height of instrument at the left station.");
  a.horizontalAngle =
      f.angle(t.had, t.ham, t.has, "HAD", "Please re-enter horizontal angle at left station.");
  a.zenithAngle = f.angle(t.zad, t.zam, t.zas, "ZAD", kZenithA);
  SightStation& b = in.b;
  b.position.x = real(t.xb, "XB", "Please re-enter x-coordinate for the right station.");
  b.position.y = real(t.yb, "YB", "Please re-enter y-coordinate for the right station.");
  b.elevation = real(t.zb, "ZB", "Please re-enter elevation for the right station.");
  b.instrumentHeight = real(t.hib, "HIB", "Please re-enter height of instrument at right station.");
  b.horizontalAngle =
      f.angle(t.hbd, t.hbm, t.hbs, "HBD", "Please re-enter horizontal angle at right station.");
  b.zenithAngle = f.angle(t.zbd, t.zbm, t.zbs, "ZBD", kZenithB);
  in.precision = d + 1;
  return in;
}

InaccessiblePointResult Solve(const Input& in) { return ComputeInaccessiblePoint(in.a, in.b); }

std::string Compose(const Input& in, const InaccessiblePointResult& r) {
  const int n = in.precision;
  return "        X = " + FormatNumber(0, n, r.point.x) + "\r\n" +
         "        Y = " + FormatNumber(0, n, r.point.y) + "\r\n" +
         "Elevation = " + FormatNumber(0, n, r.elevation) + "\r\n";
}

// The vertical angle of a zenith angle read on either face.
double VerticalAngle(double zenith) {
  return zenith < kPi ? kPi / 2 - zenith : zenith - 3 * kPi / 2;
}

InaccessiblePointResult Failed(const char* message, const char* field = "") {
  InaccessiblePointResult r;
  r.failure = message;
  r.field = field;
  return r;
}

}  // namespace

InaccessiblePointResult ComputeInaccessiblePoint(const SightStation& a, const SightStation& b) {
  const double alphaA = VerticalAngle(a.zenithAngle);
  const double alphaB = VerticalAngle(b.zenithAngle);
  // A sight within rounding of the vertical has no horizontal distance to scale.
  if (!(std::cos(alphaA) > 1e-12)) return Failed(kZenithA, "ZAD");
  if (!(std::cos(alphaB) > 1e-12)) return Failed(kZenithB, "ZBD");
  const double d = DistanceTo(a.position, b.position);
  const double k = std::sin(a.horizontalAngle + b.horizontalAngle);
  if (!(d > 0) || std::fabs(k) < 1e-12) return Failed(kNoSolution);
  const double dAP = std::sin(b.horizontalAngle) * d / k;
  const double dBP = std::sin(a.horizontalAngle) * d / k;
  // The two sights meet behind the stations: they never reach P.
  if (!(dAP > 0 && dBP > 0)) return Failed(kNoSolution);
  InaccessiblePointResult r;
  r.point = Along(a.position, AzimuthTo(a.position, b.position) - a.horizontalAngle, dAP);
  const double fromA = a.elevation + a.instrumentHeight + dAP * std::tan(alphaA);
  const double fromB = b.elevation + b.instrumentHeight + dBP * std::tan(alphaB);
  r.elevation = (fromA + fromB) / 2;
  if (!(std::isfinite(r.point.x) && std::isfinite(r.point.y) && std::isfinite(r.elevation)))
    return Failed(kNoSolution);
  return r;
}

const DialogComputation& InaccessiblePoint() {
  static const DialogComputation description{
      .caption = "Inaccessible Point Solution",
      .helpTopic = 74,
      .fields = FieldNames(kFields), .domains = FieldDomains(kFields),
      .start = Steps(kFields, Parse, Solve, Compose, ReaderKind::Second)};
  return description;
}

}  // namespace trv
