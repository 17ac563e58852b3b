/*
 * Balances a traverse in a fixed order. Angles, for the angle kinds, give the course azimuths; the
 * compass rule turns azimuths and lengths into components and coordinates; the polygon area
 * follows, then observations recomputed from the coordinates. Each step appends to the shared
 * TraverseSolution and later steps read vectors the earlier ones filled, so the order in
 * SolveTraverse is required. A zero total length or any non-finite result makes the solve return
 * nothing.
 */
#include "traverse/traverse_solution.h"

#include <cmath>

#include "core/numeric/geometry.h"
#include "traverse/azimuth_reduction.h"

namespace trv {

double PrecisionDenominator(double sumLengths, double misclosure) {
  // Example: a total of 1234.5 over a misclosure of 0.05 gives 24690, which rounds to 24700.
  const double ratio = std::trunc(sumLengths / misclosure);
  return std::trunc(ratio / 100 + 0.5) * 100;
}

double PrintedArea(double area) {
  // Example: 987.6 stays as it is; 12345.6 becomes 12300.
  return area <= 1000 ? area : std::trunc(area / 100 + 0.5) * 100;
}

namespace {

// Polygon: the angles must sum to (n-2)*180 degrees. Whole turns are dropped
// from the misclosure, so files of exterior angles balance as well.
void BalancePolygonAngles(const TraverseInput& in, TraverseSolution& out) {
  const int n = in.courses;
  double sum = 0;
  for (const auto& a : in.angles) sum += a.radians;
  // Example: four angles summing to 360.01 degrees against 360 give m = -0.01 degrees, so each
  // angle loses 0.0025 degrees.
  out.angularMisclosure = ReduceMisclosure((n - 2) * kPi - sum);
  out.angleCorrection = out.angularMisclosure / n;
  for (const auto& a : in.angles) out.balancedAngles.push_back(a.radians + out.angleCorrection);
  // Course 1 keeps the file's direction; each later azimuth turns the previous one by the balanced
  // angle at its starting station, in the file's turning sense, then reverses by 180 degrees.
  out.azimuths.push_back(in.firstDirection);
  for (int k = 2; k <= n; ++k)
    out.azimuths.push_back(ReduceAzimuth(out.azimuths.back() +
                                         in.turningSign * out.balancedAngles[k - 1] - kPi));
}

// Link: carry the backsight direction through all n+1 angles and compare with
// the known closing direction. The correction takes the turning sign, so that
// counter-clockwise angles are corrected towards closure as well.
void BalanceLinkAngles(const TraverseInput& in, TraverseSolution& out) {
  const int n = in.courses;
  const int s = in.turningSign;
  // Station 1's angle turns the backsight into course 1; stations 2..n+1 each add their angle and
  // reverse, so t ends as the computed closing direction.
  double t = ReduceAzimuth(in.firstDirection + s * in.angles[0].radians);
  for (int k = 2; k <= n + 1; ++k) t = ReduceAzimuth(t + s * in.angles[k - 1].radians - kPi);
  out.angularMisclosure = ReduceMisclosure(in.closingDirection - t);
  // All n+1 angles share the misclosure equally: 4 courses and m = 10 seconds give 2 seconds per
  // angle.
  out.angleCorrection = s * out.angularMisclosure / (n + 1);
  for (const auto& a : in.angles) out.balancedAngles.push_back(a.radians + out.angleCorrection);
  out.azimuths.push_back(ReduceAzimuth(in.firstDirection + s * out.balancedAngles[0]));
  for (int k = 2; k <= n; ++k)
    out.azimuths.push_back(
        ReduceAzimuth(out.azimuths.back() + s * out.balancedAngles[k - 1] - kPi));
  // The angle at station n+1 shapes no course; it is kept for the report's closing row.
  out.closingAngle = ReduceAzimuth(out.balancedAngles[n]);
}

void CompassRule(const TraverseInput& in, TraverseSolution& out) {
  const int n = in.courses;
  for (int k = 0; k < n; ++k) {
    const double length = in.lengths[k];
    out.departures.push_back(length * std::sin(out.azimuths[k]));
    out.latitudes.push_back(length * std::cos(out.azimuths[k]));
    out.sumLengths += length;
    out.sumDepartures += out.departures.back();
    out.sumLatitudes += out.latitudes.back();
  }
  // For a polygon the full sums are the misclosure; a link subtracts the known change from start
  // to end point.
  out.misclosureDeparture = out.sumDepartures;
  out.misclosureLatitude = out.sumLatitudes;
  if (!out.polygon) {
    out.misclosureDeparture -= in.xEnd - in.x1;
    out.misclosureLatitude -= in.yEnd - in.y1;
  }
  out.linearMisclosure = std::hypot(out.misclosureDeparture, out.misclosureLatitude);
  // An exact zero misclosure leaves precision empty rather than dividing by zero.
  if (out.linearMisclosure != 0)
    out.precision = PrecisionDenominator(out.sumLengths, out.linearMisclosure);

  out.x.push_back(in.x1);
  out.y.push_back(in.y1);
  for (int k = 0; k < n; ++k) {
    // Each course takes its length's share of the misclosure: a course of 100 in a total of 400
    // takes a quarter.
    const double share = in.lengths[k] / out.sumLengths;
    out.balancedDepartures.push_back(out.departures[k] - out.misclosureDeparture * share);
    out.balancedLatitudes.push_back(out.latitudes[k] - out.misclosureLatitude * share);
    // Stations accumulate from station 1, so x and y end with n+1 entries; for a polygon the last
    // returns to station 1 up to rounding.
    out.x.push_back(out.x.back() + out.balancedDepartures.back());
    out.y.push_back(out.y.back() + out.balancedLatitudes.back());
  }
}

// Shoelace sum taken about station 1, which keeps large grid coordinates from
// cancelling digits away; the sum itself is unchanged by the shift.
double PolygonArea(const TraverseSolution& out) {
  double sum = 0;
  for (int k = 0; k < out.courses; ++k) {
    const double xk = out.x[k] - out.x[0], yk = out.y[k] - out.y[0];
    const double xn = out.x[k + 1] - out.x[0], yn = out.y[k + 1] - out.y[0];
    sum += xk * yn - yk * xn;
  }
  return std::fabs(sum) / 2;
}

// Distances, directions and angles recomputed from the balanced coordinates.
void AdjustedObservations(const TraverseInput& in, TraverseSolution& out) {
  const int n = in.courses;
  const auto azimuthBetween = [&out](int from, int to) {
    return Azimuth(out.y[to] - out.y[from], out.x[to] - out.x[from]);
  };
  for (int k = 0; k < n; ++k) {
    out.adjustedDistances.push_back(Distance(out.x[k], out.y[k], out.x[k + 1], out.y[k + 1]));
    const double forward = azimuthBetween(k, k + 1);
    out.adjustedDirections.push_back(forward);
    if (!CarriesAngles(in.kind)) continue;
    double back;
    // The back line at station k points to the previous station; a polygon's station 1 looks back
    // to station n, and a link's uses the file's first direction.
    if (k > 0)
      back = azimuthBetween(k, k - 1);
    else if (out.polygon)
      back = azimuthBetween(0, n - 1);
    else
      back = in.firstDirection;  // the backsight reference of station 1
    // The clockwise angle from the back line to the forward line, whatever
    // sense the file turned its angles in.
    out.adjustedAngles.push_back(ReduceAzimuth(forward - back));
  }
}

bool AllFinite(const std::vector<double>& values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool AllFinite(const TraverseSolution& s) {
  // An empty precision is checked as 0, so its absence never fails the check.
  const double scalars[] = {s.sumLengths,      s.sumDepartures,       s.sumLatitudes,
                            s.linearMisclosure, s.area,               s.angularMisclosure,
                            s.closingAngle,     s.precision.value_or(0)};
  for (double v : scalars)
    if (!std::isfinite(v)) return false;
  return AllFinite(s.azimuths) && AllFinite(s.departures) && AllFinite(s.latitudes) &&
         AllFinite(s.balancedDepartures) && AllFinite(s.balancedLatitudes) && AllFinite(s.x) &&
         AllFinite(s.y) && AllFinite(s.adjustedDistances) && AllFinite(s.adjustedDirections) &&
         AllFinite(s.adjustedAngles) && AllFinite(s.balancedAngles);
}

}  // namespace

std::optional<TraverseSolution> SolveTraverse(const TraverseInput& in) {
  TraverseSolution out;
  out.courses = in.courses;
  out.polygon = IsPolygon(in.kind);
  // Fewer than one course, or a length count that differs from the course count, returns before
  // any arithmetic.
  if (in.courses < 1 || static_cast<int>(in.lengths.size()) != in.courses) return std::nullopt;

  if (in.kind == TraverseKind::PolygonAngles)
    BalancePolygonAngles(in, out);
  else if (in.kind == TraverseKind::LinkAngles)
    BalanceLinkAngles(in, out);
  else
    out.azimuths = in.directions;

  CompassRule(in, out);
  // A zero or non-finite total length has already made every share from CompassRule unusable, so
  // the solve stops before area and observations.
  if (out.sumLengths == 0 || !std::isfinite(out.sumLengths)) return std::nullopt;
  if (out.polygon) out.area = PolygonArea(out);
  AdjustedObservations(in, out);
  if (!AllFinite(out)) return std::nullopt;
  return out;
}

}  // namespace trv
