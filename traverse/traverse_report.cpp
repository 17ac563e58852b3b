/*
 * Lays out the traverse report as fixed-width text lines through a ReportWriter, and writes the
 * drawing script. WriteTraverseReport calls the section writers in a fixed order, skipping the
 * angle summary for direction kinds and the link misclosure for polygons. Each section reads both
 * the parsed input and the solution, with course k at [k-1] and station i at [i-1]. Columns are
 * built from padding helpers and counted blanks, so headings and rows change width together only
 * when both are edited.
 */
#include "traverse/traverse_report.h"

#include <cmath>
#include <string>

#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

const char* const kDegree = "\xB0";

std::string Blanks(int count) { return std::string(static_cast<size_t>(count), ' '); }

// "k-j": course k ends at station k+1, or at station 1 for a polygon's last course.
std::string CourseLabel(const TraverseSolution& s, int k) {
  // For a polygon of 4 courses, k=4 gives "4-1"; k=2 gives "2-3" for either kind.
  const int end = (s.polygon && k == s.courses) ? 1 : k + 1;
  return std::to_string(k) + "-" + std::to_string(end);
}

// Degrees, minutes and seconds as the file gave them. Decimal minutes are
// shown as whole minutes and seconds of the same value, rounded to a tenth.
std::string AngleAsRead(const AngleReading& a) {
  double minutes = a.minutes;
  double seconds = a.seconds;
  if (a.decimalMinutes) {
    // Works in tenths of a second on the absolute minutes and restores the sign once: 12.345
    // minutes gives 7407 tenths, shown as 12 minutes 20.7 seconds.
    const double tenths = std::round(std::fabs(a.minutes) * 600);
    minutes = std::copysign(std::trunc(tenths / 600), a.minutes);
    seconds = std::fmod(tenths, 600) / 10;
  }
  return IntStr(a.degrees, 8) + kDegree + Str(minutes, 2, 0) + "'" + Str(seconds, 4, 1) + "\"";
}

void WriteAngleSummary(ReportWriter& out, const TraverseInput& in, const TraverseSolution& s) {
  out.line();
  out.line(Blanks(10) + "Angle Summary");
  out.line(Blanks(10) + "Station" + Blanks(3) + "Unadj. Angle" + Blanks(5) + "Adj. Angle");
  out.line(Blanks(10) + Replicate('-', 39));
  // Each row pairs an angle as read with its balanced value at the same index; stations are
  // numbered from 1.
  for (size_t i = 0; i < in.angles.size(); ++i)
    out.line(IntStr(static_cast<long long>(i + 1), 15) + AngleAsRead(in.angles[i]) + Blanks(3) +
             FormatDMS(14, 1, true, s.balancedAngles[i]));
  out.line();
  // Measured less theoretical: the negative of the correction's total.
  const double seconds = -s.angularMisclosure * kRadToDeg * 3600;
  out.line(Blanks(10) + "Angular misclosure (sec): " + Str(seconds, 0, 0) + "\"");
  out.line();
  out.line();
}

// Bearings go through FormatBearing and azimuths through FormatDMS; width and decimals pass
// through unchanged to either.
std::string DirectionText(bool bearings, int width, int decimals, double azimuth) {
  return bearings ? FormatBearing(width, decimals, azimuth)
                  : FormatDMS(width, decimals, true, azimuth);
}

void WriteUnbalanced(ReportWriter& out, const TraverseInput& in, const TraverseSolution& s) {
  // Components print with one more decimal than coordinates, c+1.
  const int c = in.coordinateDecimals;
  out.line(Blanks(42) + "Unbalanced");
  out.line("Course" + Blanks(6) + "Length" + Blanks(7) + (in.bearings ? "Bearing" : "Azimuth") +
           Blanks(8) + "Dep" + Blanks(8) + "Lat");
  out.line(Replicate('~', 56));
  // One row per course: label, length as read, unbalanced direction, then departure and latitude.
  for (int k = 1; k <= s.courses; ++k)
    out.line(" " + CourseLabel(s, k) + FormatNumber(14, c, in.lengths[k - 1]) +
             DirectionText(in.bearings, 16, 1, s.azimuths[k - 1]) +
             Str(s.departures[k - 1], 10, c + 1) + Str(s.latitudes[k - 1], 11, c + 1));
  out.line("         ----------" + Blanks(15) + "  ---------  ---------");
  out.line("  Sum = " + FormatNumber(10, c, s.sumLengths) + Str(s.sumDepartures, 26, c + 1) +
           Str(s.sumLatitudes, 11, c + 1));
  out.line();
  out.line();
}

void WriteLinkMisclosure(ReportWriter& out, const TraverseInput& in, const TraverseSolution& s) {
  // Each line shows the summed components less the known change from start to end point, the same
  // difference CompassRule stores as the misclosure.
  const int d = in.coordinateDecimals + 1;
  out.line("Misclosure in Departure = " + FormatNumber(0, d, s.sumDepartures) + " - " +
           FormatNumber(0, d, in.xEnd - in.x1) + " = " +
           FormatNumber(0, d, s.misclosureDeparture));
  out.line("Misclosure in Latitude  = " + FormatNumber(0, d, s.sumLatitudes) + " - " +
           FormatNumber(0, d, in.yEnd - in.y1) + " = " +
           FormatNumber(0, d, s.misclosureLatitude));
  out.line();
  out.line();
}

void WriteCoordinates(ReportWriter& out, const TraverseInput& in, const TraverseSolution& s) {
  const int c = in.coordinateDecimals;
  out.line(Blanks(12) + "Balanced" + Blanks(24) + "Coordinates");
  out.line(Blanks(8) + "Dep" + Blanks(8) + "Lat" + Blanks(5) + "Point" + Blanks(9) + "X" +
           Blanks(14) + "Y");
  out.line(Replicate('~', 60));
  // Station i shares its row with the balanced components of course i, the course that leaves it;
  // a link's station n+1 has no leaving course, so it gets the separate row below.
  for (int i = 1; i <= s.courses; ++i)
    out.line(Str(s.balancedDepartures[i - 1], 13, c + 1) +
             Str(s.balancedLatitudes[i - 1], 11, c + 1) + IntStr(i, 6) +
             FormatNumber(15, c, s.x[i - 1]) + FormatNumber(15, c, s.y[i - 1]));
  if (!s.polygon)
    out.line(Blanks(24) + IntStr(s.courses + 1, 6) + FormatNumber(15, c, s.x[s.courses]) +
             FormatNumber(15, c, s.y[s.courses]));
  out.line();
  out.line();
}

void WritePrecisionAndArea(ReportWriter& out, const TraverseInput& in, const TraverseSolution& s) {
  out.line("     Linear misclosure  = " + Str(s.linearMisclosure, 0, in.coordinateDecimals + 1));
  // A misclosure below 1e-7 prints as infinite precision even when a denominator exists; an exact
  // zero, which leaves precision empty, prints the same text.
  if (s.linearMisclosure < 1e-7 || !s.precision)
    out.line("     Relative Precision = 1/infinity - Amazing!!");
  else
    out.line("     Relative Precision = 1 in " + FormatNumber(0, 0, *s.precision));
  if (s.polygon) {
    out.line();
    // The square feet are rounded as PrintedArea rounds them; acres divide the unrounded area by
    // 43560, meaningful only when lengths are in feet.
    out.line(Blanks(5) + "Area: " + FormatNumber(0, 0, PrintedArea(s.area)) + " sq. ft.");
    out.line(Blanks(12) + FormatNumber(0, 3, s.area / 43560) +
             " acres {if distance units are feet}");
  }
  out.line();
  out.line();
}

void WriteAdjustedObservations(ReportWriter& out, const TraverseInput& in,
                               const TraverseSolution& s) {
  const bool angles = CarriesAngles(in.kind);
  const int c = in.coordinateDecimals;
  const int a = in.angleDecimals;
  out.line("Adjusted Observations");
  out.line(Replicate('~', 21));
  // The heading gains Point and Angle columns only for the angle kinds, matching the extra fields
  // added to each row below.
  std::string heading = PadLeft("Course", ' ', 10) + PadLeft("Distance", ' ', 12) +
                        PadLeft(in.bearings ? "Bearing" : "Azimuth", ' ', 10);
  if (angles) heading += PadLeft("Point", ' ', 10) + PadLeft("Angle", ' ', 11);
  out.line(heading);
  out.line(Replicate('~', angles ? 53 : 34));
  for (int k = 1; k <= s.courses; ++k) {
    // A bearing with a decimal of seconds fills its 12 columns: it keeps one
    // blank before it. (Angles always lead with a blank.)
    const double direction = s.adjustedDirections[k - 1];
    std::string row = PadLeft(CourseLabel(s, k), ' ', 10) +
                      Column(Str(s.adjustedDistances[k - 1], 0, c), 12) +
                      (in.bearings ? Column(FormatBearing(0, a, direction), 12)
                                   : FormatDMS(12, a, true, direction));
    // Angle kinds add station k and the clockwise angle recomputed there from the balanced
    // coordinates.
    if (angles) row += IntStr(k, 7) + FormatDMS(12, a, true, s.adjustedAngles[k - 1]);
    out.line(row);
  }
  // Only a link with angles has an angle at the closing station n+1; it gets a row of its own with
  // no course.
  if (in.kind == TraverseKind::LinkAngles)
    out.line(Blanks(34) + IntStr(s.courses + 1, 7) + FormatDMS(12, a, true, s.closingAngle));
}

}  // namespace

void WriteTraverseReport(ReportWriter& out, const TraverseInput& in, const TraverseSolution& s) {
  out.line(Replicate('~', 27) + " Traverse Computation " + Replicate('~', 27));
  out.line();
  out.line("Title: " + in.title + " Type: " + TraverseKindWord(in.kind) + " traverse");
  out.line();
  if (CarriesAngles(in.kind)) WriteAngleSummary(out, in, s);
  WriteUnbalanced(out, in, s);
  if (!s.polygon) WriteLinkMisclosure(out, in, s);
  WriteCoordinates(out, in, s);
  WritePrecisionAndArea(out, in, s);
  WriteAdjustedObservations(out, in, s);
}

void WriteTraverseScript(ReportWriter& out, const TraverseSolution& s) {
  const auto point = [&s](int i) { return Str(s.x[i], 0, 3) + "," + Str(s.y[i], 0, 3); };
  out.line("setvar PDMODE 32");
  // A polygon's station n+1 repeats station 1, so n points are marked; a link marks all n+1.
  const int marked = s.polygon ? s.courses : s.courses + 1;
  for (int i = 0; i < marked; ++i) out.line("Point " + point(i));
  out.line("ZOOM E regen Line");
  // The polyline runs through stations 1..n and then ends at station 1 for a polygon, closing it,
  // or at station n+1 for a link.
  for (int i = 0; i < s.courses; ++i) out.line(point(i));
  out.line(point(s.polygon ? 0 : s.courses));
  // An empty line acts as Enter in a script, ending the Line command.
  out.line();
}

}  // namespace trv
