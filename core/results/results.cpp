#include "core/results/results.h"

namespace trv {

std::string ResultsHeading() {
  return "          Trivanta for Windows\r\n          ~~~~~~~~~~~~~~~~~~~~\r\n";
}

void WriteResultsHeading(ReportWriter& out) { out.write(ResultsHeading()); }

int PresentResults(Host& host, const std::string& caption, const std::string& text) {
  const int code = host.showResults(caption, text);
  if (code == ResultClipboard) {
    host.copyToClipboard(text);
  } else if (code == ResultPrint) {
    host.printText(ResultsHeading() + text + "\r\n");
  }
  return code;
}

bool AppendResults(const std::string& path, const std::string& text, bool withHeading) {
  ReportWriter out;
  if (!out.openAppend(path)) return false;
  if (withHeading) WriteResultsHeading(out);
  out.line(text);
  return out.close();
}

}  // namespace trv
