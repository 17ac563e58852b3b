#include "core/results/results.h"

namespace trv {

// Shows, prints, copies and files result text. The printed and filed forms both start with the
// same two heading lines.
std::string ResultsHeading() {
  return "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";
}

void WriteResultsHeading(ReportWriter& out) { out.write(ResultsHeading()); }

int PresentResults(Host& host, const std::string& caption, const std::string& text) {
  const int code = host.showResults(caption, text);
  // The clipboard gets the bare text; printing adds the heading and a final CR LF. Any other code
  // returns without further action.
  if (code == ResultClipboard) {
    host.copyToClipboard(text);
  } else if (code == ResultPrint) {
    host.printText(ResultsHeading() + text + "\r\n");
  }
  return code;
}

bool AppendResults(RunOutputs& run, const std::string& path, const std::string& text,
                   bool withHeading, std::string_view recordEnd, bool fresh) {
  ReportWriter out(run);
  // fresh truncates the file, otherwise text is appended.
  if (!(fresh ? out.open(path) : out.openAppend(path))) return false;
  if (withHeading) WriteResultsHeading(out);
  out.write(text);
  out.write(std::string(recordEnd));
  return out.close();
}

bool FileResult(Host& host, const std::string& path, const std::string& text, bool withHeading,
                std::string_view recordEnd, bool fresh) {
  RunOutputs filing(host);
  // Evaluation runs left to right and stops at the first false. A refused file is therefore never
  // written, and the file is committed only after the text was filed.
  return filing.declare(RunFiles().addOutput(OutputRole::Results, path)) &&
         AppendResults(filing, path, text, withHeading, recordEnd, fresh) && filing.commit();
}

}  // namespace trv
