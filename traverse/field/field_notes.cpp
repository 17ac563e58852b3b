/*
 * Opens a field reduction's notes: it names the run's output paths from its RunFiles, then reads
 * the data file and refuses one with no lines, or with no set-up line right after the title, each
 * with the reduction's own message.
 */
#include "traverse/field/field_notes.h"

#include "core/io/run_data.h"
#include "core/text/reader.h"

namespace trv {

bool IsBlankLine(const std::string& line) { return WordCount(line) == 0; }

void FieldRunPaths::nameFrom(const RunFiles& files) {
  reportPath = files.output(OutputRole::Report);
  pointsPath = files.output(OutputRole::Points);
  scriptPath = files.output(OutputRole::Script);
}

std::optional<std::vector<std::string>> OpenFieldNotes(Host& host, const std::string& dataFile,
                                                       const RunFiles& files,
                                                       const FieldNotesMessages& messages,
                                                       std::vector<std::string>* utf8Lines) {
  auto lines = ReadRunData(host, dataFile, files, utf8Lines);
  if (!lines) return std::nullopt;
  if (lines->empty()) {
    host.message(messages.title);
    return std::nullopt;
  }
  // The set-up is taken only from the line right after the title, so a blank there is refused
  // rather than skipped.
  if (lines->size() < 2 || IsBlankLine((*lines)[1])) {
    host.message(messages.setup);
    return std::nullopt;
  }
  return lines;
}

}  // namespace trv
