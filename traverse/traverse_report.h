#pragma once
// The ".OUT" report of a traverse and its drawing script (".SCR").

#include "core/io/report_writer.h"
#include "traverse/traverse_input.h"
#include "traverse/traverse_solution.h"

namespace trv {

// Writes the whole report: title, angle summary (angle kinds), unbalanced
// courses, misclosures, balanced coordinates, precision, area (polygons) and
// the adjusted observations.
void WriteTraverseReport(ReportWriter& out, const TraverseInput& in, const TraverseSolution& s);

// A script of drawing commands that marks every station and joins them with
// one polyline (closed for a polygon). Coordinates are plain numbers with three
// decimals, so the CAD program never sees a thousands separator.
void WriteTraverseScript(ReportWriter& out, const TraverseSolution& s);

}  // namespace trv
