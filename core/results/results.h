#pragma once
// The results window's calling pattern, shared by every dialog computation.

#include <string>
#include <string_view>

#include "core/host/host.h"
#include "core/io/report_writer.h"
#include "core/io/run_outputs.h"

namespace trv {

// The two heading lines written before a result that is printed or filed.
void WriteResultsHeading(ReportWriter& out);
std::string ResultsHeading();  // the same two lines, each ended by CR LF

// Shows text in the results window under the caption and carries out the
// choice: Clipboard copies the text, Print prints heading and text. Returns the
// code chosen; ResultRetry means the caller shows its entry dialog again.
int PresentResults(Host& host, const std::string& caption, const std::string& text);

// Files one result in a results file the user chose, an output of the run
// declared with the role Results: the heading (when wanted), the text and the
// record end (a line end for most computations). The file is created afresh
// when fresh is set, else appended to. False when it could not be written.
bool AppendResults(RunOutputs& run, const std::string& path, const std::string& text,
                   bool withHeading, std::string_view recordEnd = "\r\n", bool fresh = false);

// The same as a run of its own, for a dialog that files result after result:
// declares the file (a read-only one is refused with its message), files the
// result and puts the file in place. False after the refusal or when the file
// could not be written (no message for that).
bool FileResult(Host& host, const std::string& path, const std::string& text, bool withHeading,
                std::string_view recordEnd = "\r\n", bool fresh = false);

}  // namespace trv
