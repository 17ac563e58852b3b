/*
 * Writes a field reduction's drawing script: WriteScriptStart once, then WriteScriptPoint for each
 * point, all through the same ReportWriter. The empty lines are part of the command sequence, as
 * the header says of the ID layer, so their number and order must be kept.
 */
#include "traverse/field/point_script.h"

#include <cmath>

#include "core/text/domain.h"
#include "core/text/format.h"

namespace trv {

bool ValidMapScale(double denominator) { return Domain::Positive().accepts(denominator); }

void WriteScriptStart(ReportWriter& out, int blanksAfterIdLayer, double pointSize) {
  out.line("SetVar PDMODE 3");
  out.line("UCSICON OFF");
  out.line("BLIPMODE OFF");
  out.line("Layer M ID COLOR YELLOW");
  for (int i = 0; i < blanksAfterIdLayer; ++i) out.line();
  out.line("Layer M ELEV COLOR RED");
  out.line();
  out.line();
  out.line("SETVAR PDSIZE");
  out.line(Str(pointSize, 0, 0));
}

void WriteScriptPoint(ReportWriter& out, double x, double y, const std::string& name,
                      std::optional<double> elevation, double textHeight) {
  // Formatted once, with one decimal, and used for both POINT and TEXT so that each label sits at
  // its point.
  const std::string at = Str(x, 0, 1) + "," + Str(y, 0, 1);
  const auto label = [&](const char* layer, const std::string& text) {
    out.line(std::string("Layer S ") + layer);
    out.line();
    out.line("TEXT " + at);
    out.line(Str(textHeight, 0, 1));
    out.line();
    out.line(text);
  };
  out.line("Layer S 0");
  out.line();
  out.line("POINT " + at);
  label("ID", name);
  // The elevation label is written only when an elevation is given; the caller passes none without
  // elevations.
  if (elevation) label("Elev", Str(*elevation, 0, 1));
}

}  // namespace trv
