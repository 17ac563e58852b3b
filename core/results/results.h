#pragma once
// The results window's calling pattern, shared by every dialog computation.

#include <string>

#include "core/host/host.h"
#include "core/io/report_writer.h"

namespace trv {

// The two heading lines written before a result that is printed or filed.
void WriteResultsHeading(ReportWriter& out);
std::string ResultsHeading();  // the same two lines, each ended by CR LF

// Shows text in the results window under the caption and carries out the
// choice: Clipboard copies the text, Print prints heading and text. Returns the
// code chosen; ResultRetry means the caller shows its entry dialog again.
int PresentResults(Host& host, const std::string& caption, const std::string& text);

// Appends the heading (when wanted) and the text with a line end to a results
// file the user chose. False when the file could not be written.
bool AppendResults(const std::string& path, const std::string& text, bool withHeading);

}  // namespace trv
