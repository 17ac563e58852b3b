/*
 * Formats the radial reduction's report heading and rows, and the points-file lines. The caller
 * writes the heading once, then a row and a points line for each shot. Both the heading's columns
 * and its rule length depend on options.elevations, so the heading and the rows must agree on that
 * option.
 */
#include "traverse/field/radial_report.h"

#include "core/text/format.h"

namespace trv {

namespace {

void Centred(ReportWriter& out, const std::string& text) { out.line(Centre(text, ' ', 80)); }

}  // namespace

void WriteRadialHeading(ReportWriter& out, const std::string& title, const RadialSetup& setup,
                        const RadialOptions& options) {
  Centred(out, "Radial Survey Reductions");
  out.line();
  Centred(out, title);
  out.line();
  out.line();
  Centred(out, "Setup information:");
  Centred(out, Replicate('~', 18));
  Centred(out, "Station: " + setup.name);
  Centred(out, "X: " + FormatNumber(0, 2, setup.x));
  Centred(out, "Y: " + FormatNumber(0, 2, setup.y));
  Centred(out, "Backsight Azimuth: " + FormatDMS(0, 0, true, setup.backsightAzimuth));
  // Columns of widths 10, 10 and 13; with elevations a Z column of 10 is added and the rule is 65
  // characters long, otherwise 55.
  std::string heading = PadLeft("Point", ' ', 10) + PadLeft("X", ' ', 10) + PadLeft("Y", ' ', 13);
  if (options.elevations) {
    Centred(out, "Elevation: " + FormatNumber(0, 2, setup.elevation));
    Centred(out, "Instrument height: " + FormatNumber(0, 2, setup.instrumentHeight));
    out.line();
    out.line(heading + PadLeft("Z", ' ', 10) + PadLeft("Description", ' ', 16));
    out.line(Replicate('=', 65));
  } else {
    out.line();
    out.line(heading + PadLeft("Description", ' ', 16));
    out.line(Replicate('=', 55));
  }
}

std::string RadialReportRow(const RadialShot& shot, const RadialPoint& p,
                            const RadialOptions& options) {
  // Widths 10, 13 and 13, plus 10 for Z, then two blanks and the description as read, which the
  // reader cuts to 80 characters.
  std::string row = PadLeft(shot.name, ' ', 10) + FormatNumber(13, 1, p.x) +
                    FormatNumber(13, 1, p.y);
  if (options.elevations) row += FormatNumber(10, 1, p.z);
  return row + "  " + shot.description;
}

std::string RadialPointsLine(const RadialShot& shot, const RadialPoint& p,
                            const RadialOptions& options) {
  // A blank before every number, even one wider than its column, so that a
  // reader always finds the fields apart.
  const auto field = [](double value, int width) { return " " + Str(value, width - 1, 1); };
  // Each number's blank is part of its column's width, so a 13-wide X is a blank followed by 12
  // characters from Str.
  const std::string start = PadLeft(shot.name, ' ', 10) + field(p.x, 13);
  if (options.elevations) return start + field(p.y, 13) + field(p.z, 10);
  // Without elevations Y takes only 10 characters, a blank and 9 from Str.
  return start + field(p.y, 10);
}

}  // namespace trv
