#pragma once
// Small layout pieces shared by the adjustment reports.

#include <string>
#include <string_view>

#include "core/io/report_writer.h"

namespace trv {

// text right-aligned in width columns (written whole when longer).
std::string Right(std::string_view text, int width);

// A section title between two rules of count asterisks.
void WriteBanner(ReportWriter& out, int count, const std::string& title);

void WriteEmptyLines(ReportWriter& out, int count);

// The line that ends the report of an iteration that did not converge:
// "Possible bad solution! No convergence after 10 iterations."
std::string NoConvergenceLine(int iterations);

// A record number in a message: a whole number with grouped thousands.
std::string RecordNumber(long long number);

// "Possible bad solution! No convergence after N iterations.": the last
// line of a field or control report whose iteration did not converge.
std::string NoConvergenceLine(int iterations);

}  // namespace trv
