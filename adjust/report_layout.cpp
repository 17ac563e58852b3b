#include "adjust/report_layout.h"

#include <filesystem>
#include <system_error>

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

bool ReportReplacesData(const std::string& dataPath, const std::string& reportPath) {
  namespace fs = std::filesystem;
  std::error_code ec1, ec2;
  const fs::path data = fs::weakly_canonical(dataPath, ec1);
  const fs::path report = fs::weakly_canonical(reportPath, ec2);
  if (ec1 || ec2) return dataPath == reportPath;
  return data == report;
}

std::string ReportReplacesDataMessage(const std::string& dataPath) {
  return "The report would overwrite the data file " + dataPath +
         ". Give the data file another extension.";
}

}  // namespace trv
