#pragma once
// A circular route curve: its elements from two defining values, its
// stationing, the deflections and chords that stake it from the PC, and the
// plane coordinates of its stations.
//
// Units: angles in radians, lengths in feet or metres as entered. The degree
// of curvature D always refers to 100 feet: the central angle of a 100-foot
// arc (arc definition) or of a 100-foot chord (chord definition); in metric
// work lengths are turned into feet with f = 3.2808333333333333 ft/m (the
// US survey foot) where D enters. The intersection angle I is negative for a
// curve to the left of the back tangent.
//
// Elements: R = 100/D ft (arc) or 50/sin(D/2) ft (chord); L = R·I (arc) or
// 100·I/D ft (chord); T = R·tan(I/2); LC = 2R·sin(I/2); M = R(1 − cos(I/2));
// E = R(1/cos(I/2) − 1); k = I/(2L), the deflection per unit length.
// Closed forms, exact to rounding. The computation refuses what makes no
// curve: fewer than two defining values, I not in (0°, 180°), R, D or L not
// positive, a chord-definition radius under 50 ft or D over 180 degrees (the
// 100-ft chord would exceed the diameter, or the arc run the long way round).

#include <string>
#include <vector>

#include "core/computation/outcome.h"
#include "core/numeric/plane_point.h"

namespace trv {

inline constexpr double kUsFeetPerMetre = 3.2808333333333333;

enum class CurveDefinition { Arc, Chord };

// The defining values as entered; a value counts only when its flag is set.
// D is not used when R is given.
struct CurveDefiningValues {
  bool hasI = false, hasR = false, hasD = false, hasL = false;
  double I = 0, R = 0, D = 0, L = 0;  // I and D positive radians
  CurveDefinition definition = CurveDefinition::Arc;
  bool metric = false;
};

struct CurveElements : ComputeStatus {
  double I = 0;  // positive here; the caller gives it the direction's sign
  double R = 0, L = 0, D = 0, T = 0, LC = 0, M = 0, E = 0, k = 0;
};

// failure names the message of the defining value to re-enter and field its
// box ("I", "R", "D", "L"), or "Please pick 2 unique defining parameters."
CurveElements ComputeCurveElements(const CurveDefiningValues& values);

// The stations of a curve whose entered station S0 is the PI's or the PC's.
struct CurveStations {
  double PC = 0, PI = 0, PT = 0, ahead = 0;  // ahead: PI + T, the PT on the forward tangent
};
CurveStations StationCurve(double enteredStation, bool enteredIsPC, double T, double L);

// One row of the staking table, from the PT back to the PC.
struct StakingRow {
  double station = 0;
  double chord = 0;       // absolute
  double increment = 0;   // deflection increment, absolute
  double deflection = 0;  // total deflection from the back tangent at the PC, signed
  bool isPC = false;      // the closing row: station only
};

enum class ChordMethod { Incremental, Total };

// The staking table of a curve with signed I: the PT, every full station of
// interval Si (at or before the PT, after the PC), the first full station
// after the PC and the PC. A station within 1e-9·Si of a full station counts
// as on it. An arc with no full station on it (the circular arc between
// spirals, shorter than Si) has the PT row, staked from the PC, and the PC row.
std::vector<StakingRow> StakingTable(double I, double R, double L, double k, double PC,
                                     double PT, double Si, ChordMethod method);

// Plane coordinates of a station of the table, staked from the origin O (PC)
// with back tangent azimuth a0: at distance 2R·sin|Δ| in direction a0 + Δ.
PlanePoint StakedPoint(PlanePoint origin, double a0, double R, double deflection);

}  // namespace trv
