#pragma once
// The first step of every adjustment's file: read the data file and check the
// run's files before anything is written. A file that is not there or cannot
// be opened gets the adjustment's own message; a binary or oversized file gets
// the reader's; an empty file is read as no lines, for the adjustment's reader
// to refuse in its own words.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

// The data file's lines (the run's first input), or nothing after a message.
// utf8Lines, when given, receives the lines as written when their conversion
// lost characters (TextFile::utf8Lines), for the run's StationNames.
std::optional<std::vector<std::string>> ReadAdjustmentData(
    Host& host, const RunFiles& files, const std::string& cannotOpen,
    std::vector<std::string>* utf8Lines = nullptr);

}  // namespace trv
