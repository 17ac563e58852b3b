#pragma once
// What a file computation does first: read its data file and check the run's
// files (core/io/run_files.h) before anything is written.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

// The data file's lines, or nothing after the message of what failed: why
// the file cannot be used (an empty one included), or the conflict.
// utf8Lines, when given, receives the lines as written when their conversion
// lost characters (TextFile::utf8Lines), for the run's StationNames.
std::optional<std::vector<std::string>> ReadRunData(Host& host, const std::string& dataPath,
                                                    const RunFiles& files,
                                                    std::vector<std::string>* utf8Lines = nullptr);

}  // namespace trv
