#pragma once
// The texts of a radial reduction: the ".OUT" report (numbers grouped in
// thousands, for reading) and the ".PTS" points file (plain numbers, so the
// program's own readers, which take "," as a separator, read it back).

#include <string>

#include "core/io/report_writer.h"
#include "traverse/field/radial_reduction.h"

namespace trv {

// Title, setup information and the column heading.
void WriteRadialHeading(ReportWriter& out, const std::string& title, const RadialSetup& setup,
                        const RadialOptions& options);

// One point's row of the report.
std::string RadialReportRow(const RadialShot& shot, const RadialPoint& p,
                            const RadialOptions& options);

// One point's line of the points file: name in 10, X and Y in 13 and Z in 10
// (one decimal); without elevations name, X in 13 and Y in 10. A number too
// wide for its column still has a blank before it.
std::string RadialPointsLine(const RadialShot& shot, const RadialPoint& p,
                             const RadialOptions& options);

}  // namespace trv
