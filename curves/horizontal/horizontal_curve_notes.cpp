#include "curves/horizontal/horizontal_curve_notes.h"

#include <cmath>
#include <vector>

#include "core/text/format.h"
#include "curves/horizontal/horizontal_curve_offsets.h"
#include "curves/horizontal/horizontal_curve_points.h"
#include "curves/horizontal/horizontal_curve_text.h"
#include "curves/horizontal/spiral_notes.h"
#include "curves/horizontal/spiral_offset_notes.h"
#include "curves/shared/station_text.h"

namespace trv {
namespace {

using namespace curve_text;

std::string Angle(double radians) { return FormatDMS(0, 0, true, radians); }
std::string AngleColumn(double radians) { return FormatDMS(17, 0, true, std::fabs(radians)); }

std::string Heading(const HorizontalCurveJob& job) {
  const CurveElements& e = job.elements;
  const int n = job.decimals;
  const auto length = [n](double v) { return FormatNumber(0, n, v); };
  const auto station = [&job](double s) { return StationText(s, job.decimals, job.metric); };
  const bool arc = job.definition == CurveDefinition::Arc;
  std::string t;
  t += Centred(arc ? "Horizontal Curve Notes -- Arc Definition"
                   : "Horizontal Curve Notes -- Chord Definition");
  t += Centred(std::string(arc ? 40 : 42, '~')) + kEol;
  t += Centred(job.title) + kEol;
  t += Centred("Defining Curve Parameters") + Centred(std::string(60, '='));
  t += Centred(e.I < 0 ? "Curve to the left of the back tangent as viewed from the PC."
                       : "Curve to the right of the back tangent as viewed from the PC.");
  const SpiralElements& s = job.spiralElements;
  if (job.spiral) {
    t += Blanks(21) + "Intersection Angle = " + Angle(std::fabs(WholeIntersectionAngle(job))) +
         " (Back to Forward Tangent)" + kEol;
    t += Blanks(6) + "Circular Curve Intersection Angle = " + Angle(std::fabs(e.I)) + kEol;
  } else {
    t += Blanks(21) + "Intersection Angle = " + Angle(std::fabs(e.I)) + kEol;
  }
  t += Blanks(20) + "Degree of Curvature = " + Angle(e.D) + kEol;
  t += Blanks(20) + "             Radius = " + length(e.R) + kEol;
  t += Blanks(18) + "Circular Curve Length = " + length(e.L) + kEol;
  if (job.spiral) {
    const double half = std::fabs(e.I) / 2 + s.thetaS;  // half the whole turn
    t += Blanks(12) + "   Tangent Distance (TS-PI) = " + length(e.T) + kEol;
    t += Blanks(14) + "Circular Curve Long Chord = " + length(e.LC) + kEol;
    t += Blanks(19) + "Long Chord (TS - ST) = " + length(2 * e.T * std::cos(half)) + kEol;
    t += Blanks(20) + "           External = " + length((e.R + s.p) / std::cos(half) - e.R) + kEol;
    t += Blanks(8) + "Circular Curve Tangent Distance = " +
         length(std::fabs(e.R * std::tan(e.I / 2))) + " " + kEol + kEol;
  } else {
    t += Blanks(20) + "   Tangent Distance = " + length(e.T) + kEol;
    t += Blanks(14) + "Circular Curve Long Chord = " + length(e.LC) + kEol;
    t += Blanks(20) + "    Middle Ordinate = " + length(e.M) + kEol;
    t += Blanks(20) + "           External = " + length(e.E) + kEol + kEol;
  }
  t += Blanks(20) + "      PI Stationing = " + station(job.stations.PI) + kEol;
  if (job.coordinates) {
    t += Blanks(11) + "PI Station (x,y) coordinates = (" + length(job.pi.x) + ", " +
         length(job.pi.y) + ")" + kEol + kEol;
    t += Blanks(18) + "Azimuth from PC to PI = " + Angle(job.azimuth) + kEol;
  }
  t += PadLeft(station(job.spiral ? job.ST : job.stations.PT), ' ', 34) + " Back = " + station(job.stations.ahead) +
       " Ahead " + kEol;
  t += Blanks(10) + std::string(60, '=') + kEol + kEol;
  return t;
}

std::string StakingNotes(const HorizontalCurveJob& job, const std::vector<StakingRow>& rows) {
  const int n = job.decimals;
  std::string t = PadLeft("Station", ' ', 15) + " | " + PadLeft("Chord", ' ', 10) + " | " +
                  PadLeft("Defl. Increment", ' ', 17) + " | " + PadLeft("Defl. Angle", ' ', 17) +
                  " |" + kEol + std::string(72, '=') + kEol;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StakingRow& r = rows[i];
    const std::string station = PadLeft(StationText(r.station, n, job.metric), ' ', 15);
    if (r.isPC) {
      t += station + kEol;
      continue;
    }
    // The first full station after the PC prints its chord plain, as it always
    // has; an arc with no full station has none (the PT row stands before the PC).
    const bool firstAfterPC = rows.size() > 2 && i + 2 == rows.size();
    const std::string chord = firstAfterPC ? Str(r.chord, 10, n) : FormatNumber(10, n, r.chord);
    t += station + " | " + chord + " | " + AngleColumn(r.increment) + " | " +
         AngleColumn(r.deflection) + " |" + kEol;
  }
  return t + std::string(72, '=') + kEol + kEol + kEol;
}

// The curve point of each row: the PT along the long chord, the stations by
// their deflections, the PC itself.
std::vector<PlanePoint> CurvePoints(const HorizontalCurveJob& job, const std::vector<StakingRow>& rows) {
  const ArcStart start = CircularArcStart(job);
  std::vector<PlanePoint> points;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0)
      points.push_back(Along(start.point, start.azimuth + job.elements.I / 2, job.elements.LC));
    else if (rows[i].isPC)
      points.push_back(start.point);
    else
      points.push_back(StakedPoint(start.point, start.azimuth, job.elements.R, rows[i].deflection));
  }
  return points;
}

std::string CurveCoordinates(const HorizontalCurveJob& job, const std::vector<StakingRow>& rows,
                             const std::vector<PlanePoint>& points, CurvePointFiles& files) {
  const int n = job.decimals;
  std::string t = kEol + kEol + Banner("******  Coordinates for Curve  *******");
  t += PadLeft("Station", ' ', 25) + " | " + PadLeft("X", ' ', 15) + " | " + PadLeft("Y", ' ', 15) +
       kEol + Blanks(17) + std::string(45, '=') + kEol;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string station = StationText(rows[i].station, n, job.metric);
    t += PadLeft(station, ' ', 25) + " | " + FormatNumber(15, n, points[i].x) + " | " +
         FormatNumber(15, n, points[i].y) + kEol;
    // The closing PC (SC) record keeps two decimals in the coordinate file only.
    files.add(points[i], "S" + station, n, true, rows[i].isPC ? 2 : -1);
  }
  return t + Blanks(17) + std::string(45, '=') + kEol;
}

}  // namespace

double WholeIntersectionAngle(const HorizontalCurveJob& job) {
  const double I = job.elements.I;
  if (!job.spiral) return I;
  return I + (I < 0 ? -2 : 2) * job.spiralElements.thetaS;
}

ArcStart CircularArcStart(const HorizontalCurveJob& job) {
  if (!job.spiral) return {job.pc, job.azimuth};
  // The SC: the spiral's long tangent along the back tangent, then its short tangent.
  const SpiralElements& s = job.spiralElements;
  const double a0 = job.azimuth + (job.elements.I < 0 ? -s.thetaS : s.thetaS);
  return {Along(Along(job.pc, job.azimuth, s.longTangent), a0, s.shortTangent), a0};
}

HorizontalCurveTexts ComposeHorizontalCurve(const HorizontalCurveJob& job) {
  CurvePointFiles files(job.coordinateFile, job.exchangeFile);
  if (job.coordinates) {
    files.add(job.pi, "PI", 2);
    files.add(job.pc, "PC", 2, false);
  }
  const CurveElements& e = job.elements;
  const std::vector<StakingRow> rows = StakingTable(e.I, e.R, e.L, e.k, job.stations.PC,
                                                    job.stations.PT, job.interval, job.method);
  HorizontalCurveTexts texts;
  if (job.spiral) texts.report = ExitSpiralNotes(job, files);
  texts.report += Heading(job) + StakingNotes(job, rows);
  const std::vector<PlanePoint> points = CurvePoints(job, rows);
  if (job.coordinates) texts.report += CurveCoordinates(job, rows, points, files);
  if (job.spiral) texts.report += EntranceSpiralNotes(job, files);
  if (job.spiral && job.offsets) texts.report += ExitSpiralOffsetNotes(job, files);
  if (job.offsets) texts.report += OffsetStakingNotes(job, rows, points);
  if (job.offsets && job.coordinates) texts.report += OffsetCoordinates(job, rows, points, files);
  if (job.spiral && job.offsets) texts.report += EntranceSpiralOffsetNotes(job, files);
  texts.coordinateFile = files.coordinateText();
  texts.exchangeFile = files.exchangeText();
  if (job.coordinates) texts.points = files.points();
  return texts;
}

}  // namespace trv
