#include "adjust/shared/report_layout.h"

#include "core/text/format.h"

namespace trv {

std::string Right(std::string_view text, int width) { return PadLeft(text, ' ', width); }

void WriteBanner(ReportWriter& out, int count, const std::string& title) {
  out.line(Replicate('*', count));
  out.line(title);
  out.line(Replicate('*', count));
}

void WriteEmptyLines(ReportWriter& out, int count) {
  for (int i = 0; i < count; ++i) out.line();
}

std::string RecordNumber(long long number) {
  return FormatNumber(0, 0, static_cast<double>(number));
}

std::string NoConvergenceLine(int iterations) {
  return "Possible bad solution! No convergence after " + std::to_string(iterations) +
         " iterations.";
}

}  // namespace trv
