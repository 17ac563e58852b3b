#include "cogo/resection/resection.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

const char* const kNoSolution = "Sorry, cannot determine solution from data.";
const char* const kDangerCircle =
    "The occupied point lies on or near the circle through the three control stations "
    "(the danger circle), or too far from them: one second of arc moves it by more than "
    "1/1000 of its longest sight, so its position cannot be determined reliably from these "
    "angles.";
// The most that one second of arc in either angle may move P, as a fraction
// of P's longest sight.
constexpr double kWeakestFix = 1e-3;

struct Fields {
  std::string x1, y1, x2, y2, x3, y3;
  std::string ad, am, as, bd, bm, bs;
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()},
    {"X3", &Fields::x3, Domain::Finite()}, {"Y3", &Fields::y3, Domain::Finite()},
    {"A1D", &Fields::ad, Domain::AnyAngle()}, {"A1M", &Fields::am, Domain::AnglePart()},
    {"A1S", &Fields::as, Domain::AnglePart()}, {"A2D", &Fields::bd, Domain::AnyAngle()},
    {"A2M", &Fields::bm, Domain::AnglePart()}, {"A2S", &Fields::bs, Domain::AnglePart()}};

// The most decimals typed in the coordinate boxes, kept for the run until a
// computation fails.
struct CoordinateDecimals {
  int decimals = 0;
  void forgetOnFailure() { decimals = 0; }
};

struct Input {
  PlanePoint s1, s2, s3;
  double a = 0, b = 0;
  int decimals = 0;
};

PlanePoint ReadPoint(FieldSequence& f, const std::string& x, const std::string& y,
                     const char* xName, const char* yName, const char* station, int& decimals) {
  PlanePoint p;
  p.x = f.real(x, xName, std::string("Please re-enter x-coordinate for ") + station + ".",
               EmptyField::ReadError, &decimals);
  p.y = f.real(y, yName, std::string("Please re-enter y-coordinate for ") + station + ".",
               EmptyField::ReadError, &decimals);
  return p;
}

Input Parse(const Fields& fields, FieldSequence& f, CoordinateDecimals& memory) {
  Input in;
  in.s1 = ReadPoint(f, fields.x1, fields.y1, "X1", "Y1", "Station 1", memory.decimals);
  in.s2 = ReadPoint(f, fields.x2, fields.y2, "X2", "Y2", "Station 2", memory.decimals);
  in.s3 = ReadPoint(f, fields.x3, fields.y3, "X3", "Y3", "Station 3", memory.decimals);
  in.a = f.angle(fields.ad, fields.am, fields.as, "A1D", "Please re-enter angle a.");
  in.b = f.angle(fields.bd, fields.bm, fields.bs, "A2D", "Please re-enter angle b.");
  in.decimals = memory.decimals;
  return in;
}

ResectionResult Solve(const Input& in) { return ComputeResection(in.s1, in.s2, in.s3, in.a, in.b); }

std::string Compose(const Input& in, const ResectionResult& r) {
  const auto station = [&](const char* n, PlanePoint p) {
    return std::string("        ") + n + "   " + FormatNumber(14, in.decimals, p.x) +
           FormatNumber(14, in.decimals, p.y) + "\r\n";
  };
  std::string t = "      Coordinates of Control\r\n";
  t += "      Station          X             Y\r\n";
  t += "      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n";
  t += station("1", in.s1) + station("2", in.s2) + station("3", in.s3) + "\r\n";
  t += "      Angle 1: " + FormatDMS(0, 1, true, in.a) + "\r\n";
  t += "      Angle 2: " + FormatDMS(0, 1, true, in.b) + "\r\n\r\n";
  t += "      Solution:\r\n";
  t += "             ( " + FormatNumber(0, 3, r.point.x) + ", " + FormatNumber(0, 3, r.point.y) +
       " )\r\n\r\n";
  return t;
}

ResectionResult Failed(const char* message) {
  ResectionResult r;
  r.failure = message;
  return r;
}

// How far one second of arc in the angles can move P, as a fraction of P's
// longest sight: the smallest singular value of the 2x2 Jacobian of (a, b)
// with respect to P gives the largest displacement per radian. Scale-free, so
// stations strung along a straight road with P well off it pass, while P on
// the danger circle (where the Jacobian is singular) or far beyond the
// stations does not.
double DisplacementPerSecond(PlanePoint s1, PlanePoint s2, PlanePoint s3, PlanePoint p) {
  // The gradient of the azimuth from P to a station, with respect to P.
  const auto gradient = [&](PlanePoint s, double& gx, double& gy) {
    const double dx = s.x - p.x, dy = s.y - p.y, d2 = dx * dx + dy * dy;
    gx = -dy / d2;
    gy = dx / d2;
  };
  double g1x, g1y, g2x, g2y, g3x, g3y;
  gradient(s1, g1x, g1y);
  gradient(s2, g2x, g2y);
  gradient(s3, g3x, g3y);
  const double m11 = g2x - g1x, m12 = g2y - g1y, m21 = g3x - g2x, m22 = g3y - g2y;
  const double det = std::fabs(m11 * m22 - m12 * m21);
  const double frobenius2 = m11 * m11 + m12 * m12 + m21 * m21 + m22 * m22;
  const double largest =
      (std::sqrt(frobenius2 + 2 * det) + std::sqrt(std::fmax(frobenius2 - 2 * det, 0.0))) / 2;
  const double smallest = det / largest;
  const double longest =
      std::fmax(DistanceTo(p, s1), std::fmax(DistanceTo(p, s2), DistanceTo(p, s3)));
  const double perSecond = kPi / (180 * 3600) / smallest;
  return perSecond / longest;  // infinite on the circle itself
}

}  // namespace

ResectionResult ComputeResection(PlanePoint s1, PlanePoint s2, PlanePoint s3, double a, double b) {
  const double c12 = DistanceTo(s1, s2);
  const double c23 = DistanceTo(s2, s3);
  if (!(c12 > 0 && c23 > 0 && DistanceTo(s1, s3) > 0) || std::fabs(std::sin(b)) < 1e-12)
    return Failed(kNoSolution);
  const double a3 = NormalizeAngle(AzimuthTo(s2, s3));
  double a1 = NormalizeAngle(AzimuthTo(s2, s1));
  if (a1 < a3) a1 += kTwoPi;
  const double angleAt2 = a1 - a3;  // clockwise from the line to 3 to the line to 1
  const double j = kTwoPi - a - b - angleAt2;
  const double r = std::sin(a) * c23 / (std::sin(b) * c12);
  double x = kPi / 2;  // the angle at station 3 in the triangle P-2-3
  if (std::fabs(std::cos(j) + r) >= 1e-12) {
    x = std::atan(std::sin(j) / (std::cos(j) + r));
    if (x < 0) x += kPi;
  }
  const double y = kPi - x - b;
  const double s = c23 * std::sin(y) / std::sin(b);
  const double z = NormalizeAngle(AzimuthTo(s3, s2) - x);
  const PlanePoint p = Along(s3, z, s);
  if (!(std::isfinite(p.x) && std::isfinite(p.y))) return Failed(kNoSolution);
  if (!(DistanceTo(p, s1) > 0 && DistanceTo(p, s2) > 0 && DistanceTo(p, s3) > 0))
    return Failed(kNoSolution);  // no angle can be measured at a station towards itself
  if (!(DisplacementPerSecond(s1, s2, s3, p) <= kWeakestFix)) return Failed(kDangerCircle);
  ResectionResult result;
  result.point = p;
  return result;
}

const DialogComputation& Resection() {
  static const DialogComputation description{.caption = "Three-point Resection",
                                             .helpTopic = 44,
                                             .fields = FieldNames(kFields),
                                             .domains = FieldDomains(kFields),
                                             .filesResults = false,
                                             .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
