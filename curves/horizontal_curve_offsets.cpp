/*
 * Writes the two offset sections of a horizontal curve report from the rows of its staking table.
 * OffsetStakingNotes walks the rows from the PT to the PC, tracking each row's central angle v. It
 * prints a chord and a plate reading for the inside and outside curves, in a frame with the centre
 * at the origin and the instrument at the PC. OffsetCoordinates instead moves each curve point
 * along its radius about a centre found from the arc's start, prints both offsets and adds them to
 * the point files.
 */
#include "curves/horizontal_curve_offsets.h"

#include <cmath>
#include <numbers>

#include "core/text/format.h"
#include "curves/horizontal_curve_text.h"
#include "curves/station_text.h"

namespace trv {
namespace {

using namespace curve_text;
constexpr double kPi = std::numbers::pi;

}  // namespace

std::string OffsetStakingNotes(const HorizontalCurveJob& job, const std::vector<StakingRow>& rows) {
  const int n = job.decimals;
  const double R = job.elements.R, o = job.offset, I = job.elements.I;
  // Left curves have negative I; sense makes v step toward zero in either case.
  const double sense = I < 0 ? -1.0 : 1.0;
  const double zeroOnPI = I < 0 ? 3 * kPi / 2 : kPi / 2;
  const PlanePoint instrument{0, R};
  const auto plate = [&](double r, double v) {
    // Within a half turn either way: the PC's own outside point of a left
    // curve lies due north of the instrument, -270° from the PI, which is +90°.
    return std::remainder(AzimuthTo(instrument, {r * std::sin(v), r * std::cos(v)}) - zeroOnPI,
                          2 * kPi);
  };
  // At the PC the offset point lies on the radius through the instrument, so its chord is o
  // itself. Otherwise total chords are measured straight from the instrument, and incremental ones
  // subtend twice the row's deflection.
  const auto side = [&](double r, double v, double delta, bool pc) {
    const double chord = pc ? o
                         : job.method == ChordMethod::Total
                             ? DistanceTo(instrument, {r * std::sin(v), r * std::cos(v)})
                             : 2 * r * std::sin(delta);
    return Str(chord, 10, n) + " | " + FormatDMS(17, 0, false, plate(r, v));
  };

  std::string t = kEol + kEol + Banner("*******  Offset Staking Notes  *******");
  t += Centred("Offset distance = " + FormatNumber(0, n, o)) + kEol;
  t += std::string(18, ' ') + "Inside Curve" + std::string(21, ' ') + "Outside Curve" + kEol;
  t += PadLeft("Station", ' ', 10) + " | " + PadLeft("Chord", ' ', 10) + " | " +
       PadLeft("Plate reading", ' ', 17) + " | " + PadLeft("Chord", ' ', 10) + " | " +
       PadLeft("Plate reading", ' ', 17) + " |" + kEol + std::string(78, '=') + kEol;
  double v = I;
  for (const StakingRow& r : rows) {
    // The PC row is set to exactly zero rather than to whatever the summed increments reach.
    if (r.isPC) v = 0;
    t += PadLeft(StationText(r.station, n, job.metric), ' ', 10) + " | " +
         side(R - o, v, r.increment, r.isPC) + " | " + side(R + o, v, r.increment, r.isPC) + " |" +
         kEol;
    // Each step is twice the deflection increment: with I = −30° and an increment of 5°, v goes
    // from −30° to −20°.
    v -= sense * 2 * r.increment;
  }
  t += std::string(78, '=') + kEol;
  t += "NOTE: To use offset staking notes, set plates to zero with instrument at" + kEol;
  t += "      PC station while sighting PI station." + kEol;
  t += "      Chord distances are along offset curve, not from instrument." + kEol;
  return t;
}

std::string OffsetCoordinates(const HorizontalCurveJob& job, const std::vector<StakingRow>& rows,
                              const std::vector<PlanePoint>& points, CurvePointFiles& files) {
  const int n = job.decimals;
  const double R = job.elements.R, o = job.offset;
  const ArcStart start = CircularArcStart(job);
  // The centre lies square to the start tangent at distance R from the arc's start: to the right
  // for positive I, to the left for negative I.
  const double toCentre = start.azimuth + (job.elements.I < 0 ? -kPi / 2 : kPi / 2);
  const PlanePoint centre = Along(start.point, toCentre, R);
  // Scales the point's vector from the centre by radius/R: with R = 500 and o = 10, a point 500
  // from the centre moves to 490 inside and 510 outside.
  const auto offset = [&](PlanePoint p, double radius) {
    return PlanePoint{centre.x + (p.x - centre.x) * radius / R,
                      centre.y + (p.y - centre.y) * radius / R};
  };
  std::string t = kEol + kEol + Banner("*******   Offset Coordinates   *******");
  t += std::string(20, ' ') + "Inside Curve" + std::string(19, ' ') + "Outside Curve" + kEol;
  t += PadLeft("Station", ' ', 10) + "|" + PadLeft("X", ' ', 15) + "|" + PadLeft("Y", ' ', 15) +
       "|" + PadLeft("X", ' ', 15) + "|" + PadLeft("Y", ' ', 15) + "|" + kEol +
       std::string(75, '=') + kEol;
  // Only as many lines are written as there are both rows and points.
  for (std::size_t i = 0; i < rows.size() && i < points.size(); ++i) {
    const std::string station = StationText(rows[i].station, n, job.metric);
    const PlanePoint inside = offset(points[i], R - o), outside = offset(points[i], R + o);
    t += PadLeft(station, ' ', 10) + "|" + FormatNumber(15, n, inside.x) + "|" +
         FormatNumber(15, n, inside.y) + "|" + FormatNumber(15, n, outside.x) + "|" +
         FormatNumber(15, n, outside.y) + "|" + kEol;
    files.add(inside, "S" + station + "I", n);
    files.add(outside, "S" + station + "O", n);
  }
  return t + std::string(75, '=') + kEol;
}

}  // namespace trv
