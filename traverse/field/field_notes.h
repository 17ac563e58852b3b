#pragma once
// What the radial and stadia reductions do first with their field notes: name
// the files the run writes, read the data file, check the run's files before
// anything is written, and make sure the title line and a set-up line are
// there. Each reduction names its own messages for a missing title and a
// missing set-up line.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

struct FieldNotesMessages {
  const char* title;  // the file holds no lines at all
  const char* setup;  // no set-up line (missing or blank) after the title
};

// The files a run writes, as the front ends show and hand them on.
struct FieldRunPaths {
  std::string reportPath, pointsPath, scriptPath;  // scriptPath empty without script

  // Each path from the run's output of its role.
  void nameFrom(const RunFiles& files);
};

// The file's lines, or nothing after the message of whatever failed;
// utf8Lines receives the lines as written when their conversion lost
// characters (for the run's StationNames).
std::optional<std::vector<std::string>> OpenFieldNotes(Host& host, const std::string& dataFile,
                                                       const RunFiles& files,
                                                       const FieldNotesMessages& messages,
                                                       std::vector<std::string>* utf8Lines);

// "The data file holds no point after its set-up line.": outputs with no
// point would replace an earlier run's for nothing.
inline constexpr const char* kNoPointsMessage =
    "The data file holds no point after its set-up line, so nothing was written.";

// A line with no values on it; blank lines between shots are not records.
bool IsBlankLine(const std::string& line);

}  // namespace trv
