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

// A record number in a message: a whole number with grouped thousands.
std::string RecordNumber(long long number);

// True when writing the report would replace the data file itself (a data
// file that already carries the report's name).
bool ReportReplacesData(const std::string& dataPath, const std::string& reportPath);

// The message that refuses such a file.
std::string ReportReplacesDataMessage(const std::string& dataPath);

}  // namespace trv
