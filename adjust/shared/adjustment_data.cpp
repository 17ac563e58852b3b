#include "adjust/shared/adjustment_data.h"

#include "core/io/text_file.h"

namespace trv {

std::optional<std::vector<std::string>> ReadAdjustmentData(Host& host, const RunFiles& files,
                                                           const std::string& cannotOpen,
                                                           std::vector<std::string>* utf8Lines) {
  const std::string& dataPath = files.inputs().front();
  TextFile file = ReadTextFile(dataPath);
  switch (file.status) {
    case TextFileStatus::Missing:
    case TextFileStatus::Unreadable:
      host.message(cannotOpen);
      return std::nullopt;
    case TextFileStatus::Binary:
    case TextFileStatus::TooLarge:
      host.message(TextFileProblem(file.status, dataPath));
      return std::nullopt;
    case TextFileStatus::Empty:
    case TextFileStatus::Ok:
      break;
  }
  if (!CheckRunFiles(host, files)) return std::nullopt;
  if (utf8Lines) *utf8Lines = std::move(file.utf8Lines);
  return std::move(file.lines);
}

}  // namespace trv
