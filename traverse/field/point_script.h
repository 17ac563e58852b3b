#pragma once
// The drawing script of a field reduction: every point as a point entity on
// layer "0" with its name on layer "ID" and, when known, its elevation on
// layer "Elev". Numbers are plain fixed point with one decimal, never grouped,
// so "POINT x,y" keeps its comma as the coordinate separator.

#include <optional>
#include <string>

#include "core/io/report_writer.h"

namespace trv {

// The map scale (1 : denominator) sets the size of the points and labels; a
// scale that is not a positive number is asked for again.
inline constexpr const char* kMapScaleMessage =
    "Please re-enter the denominator of the map scale.";
bool ValidMapScale(double denominator);

// The script's opening: point style, layers, and the point size (whole units).
// blanksAfterIdLayer: the empty lines that end the "Layer M ID" command.
void WriteScriptStart(ReportWriter& out, int blanksAfterIdLayer, double pointSize);

// One point's block; textHeight is the height of its labels.
void WriteScriptPoint(ReportWriter& out, double x, double y, const std::string& name,
                      std::optional<double> elevation, double textHeight);

}  // namespace trv
