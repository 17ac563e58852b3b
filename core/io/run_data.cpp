#include "core/io/run_data.h"

#include "core/io/text_file.h"

namespace trv {

std::optional<std::vector<std::string>> ReadRunData(Host& host, const std::string& dataPath,
                                                    const RunFiles& files,
                                                    std::vector<std::string>* utf8Lines) {
  TextFile file = ReadTextFile(dataPath);
  if (!file.ok()) {
    host.message(TextFileProblem(file.status, dataPath));
    return std::nullopt;
  }
  if (!CheckRunFiles(host, files)) return std::nullopt;
  if (utf8Lines) *utf8Lines = std::move(file.utf8Lines);
  return std::move(file.lines);
}

}  // namespace trv
