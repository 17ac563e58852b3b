#include "curves/horizontal/horizontal_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trv {
namespace {

constexpr double kPi = std::numbers::pi;

CurveElements Refused(const char* message, const char* field) {
  CurveElements e;
  e.failure = message;
  e.field = field;
  return e;
}

// Radius in feet of the degree of curvature D.
double FeetRadiusOf(double D, CurveDefinition definition) {
  return definition == CurveDefinition::Chord ? 50.0 / std::sin(D / 2) : 100.0 / D;
}

// Degree of curvature of a radius in feet.
double DegreeOf(double feetRadius, CurveDefinition definition) {
  return definition == CurveDefinition::Chord ? 2 * std::asin(50.0 / feetRadius)
                                              : 100.0 / feetRadius;
}

}  // namespace

CurveElements ComputeCurveElements(const CurveDefiningValues& v) {
  static const char* const kI = "Please re-enter intersection angle.";
  static const char* const kR = kI;  // the radius box has the angle's message
  static const char* const kD = "Please re-enter Degree of Curvature.";
  static const char* const kL = "Please re-enter length of curve.";
  const bool hasD = v.hasD && !v.hasR;
  if (v.hasI + (v.hasR || hasD) + v.hasL < 2)
    return Refused("Please pick 2 unique defining parameters.", "");
  if (v.hasI && !(v.I > 0 && v.I < kPi)) return Refused(kI, "I");
  if (v.hasR && !(v.R > 0)) return Refused(kR, "R");
  // A 100-ft chord subtends at most half the circle (D = 180 degrees, R = 50
  // ft); beyond, 50/sin(D/2) grows again and the arc would be the long way
  // round, shorter than its own chord.
  const bool chord = v.definition == CurveDefinition::Chord;
  const bool dFits = chord ? v.D <= kPi + 1e-12 : v.D < 2 * kPi;
  if (hasD && !(v.D > 0 && dFits)) return Refused(kD, "D");
  if (v.hasL && !(v.L > 0)) return Refused(kL, "L");
  const double f = v.metric ? kUsFeetPerMetre : 1.0;
  if (v.hasR && v.definition == CurveDefinition::Chord && v.R * f < 50.0) return Refused(kR, "R");

  CurveElements e;
  if (v.hasR) {
    e.R = v.R;
    e.D = DegreeOf(v.R * f, v.definition);
  } else if (hasD) {
    e.D = v.D;
    e.R = FeetRadiusOf(v.D, v.definition) / f;
  }
  if (v.hasI) {
    e.I = v.I;
    if (v.hasR || hasD) {
      e.L = v.definition == CurveDefinition::Arc && v.hasR ? e.R * e.I : 100.0 * e.I / e.D / f;
    } else {
      e.L = v.L;
      e.D = 100.0 * e.I / (e.L * f);
      if (chord && e.D > kPi + 1e-12) return Refused(kL, "L");
      e.R = FeetRadiusOf(e.D, v.definition) / f;
    }
  } else {
    e.L = v.L;
    e.I = e.L / e.R;
    if (!(e.I < kPi)) return Refused(kL, "L");
  }
  e.LC = std::fabs(2 * e.R * std::sin(e.I / 2));
  e.T = std::fabs(e.R * std::tan(e.I / 2));
  e.k = std::fabs(e.I / (2 * e.L));
  e.M = std::fabs((1 - std::cos(e.I / 2)) * e.R);
  e.E = (1 / std::cos(e.I / 2) - 1) * e.R;
  return e;
}

CurveStations StationCurve(double entered, bool enteredIsPC, double T, double L) {
  CurveStations s;
  s.PC = enteredIsPC ? entered : entered - T;
  s.PI = s.PC + T;
  s.ahead = s.PI + T;
  s.PT = s.PC + L;
  return s;
}

std::vector<StakingRow> StakingTable(double I, double R, double L, double k, double PC,
                                     double PT, double Si, ChordMethod method) {
  const double slack = 1e-9;
  const double sense = I < 0 ? -1.0 : 1.0;
  const double e = std::floor(PT / Si + slack) * Si;  // last full station at or before the PT
  // A circular arc between spirals can be shorter than the interval and hold
  // no full station: then the PT is staked straight from the PC.
  const bool fullStationOnCurve = e >= PC - slack * Si;
  const double c = fullStationOnCurve ? std::max(0.0, PT - e) : L;
  const int m = fullStationOnCurve ? static_cast<int>(std::floor((L - c) / Si + slack)) : 0;
  const bool total = method == ChordMethod::Total;

  std::vector<StakingRow> rows;
  double delta = k * c;
  double deflection = I / 2;
  rows.push_back({PT, std::fabs(2 * R * std::sin(total ? I / 2 : delta)), delta, deflection});
  deflection -= sense * delta;
  double station = e;
  for (int i = 0; i < m; ++i) {
    delta = k * Si;
    rows.push_back({station, std::fabs(2 * R * std::sin(total ? deflection : delta)), delta,
                    deflection});
    deflection -= sense * delta;
    station -= Si;
  }
  if (fullStationOnCurve) {
    delta = std::max(0.0, k * (station - PC));
    rows.push_back({station, std::fabs(2 * R * std::sin(delta)), delta, deflection});
  }
  rows.push_back({PC, 0, 0, 0, true});
  return rows;
}

PlanePoint StakedPoint(PlanePoint origin, double a0, double R, double deflection) {
  return Along(origin, a0 + deflection, 2 * R * std::sin(std::fabs(deflection)));
}

}  // namespace trv
