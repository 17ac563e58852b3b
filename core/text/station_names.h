#pragma once
// The station names of one run, as its reports hold them: a name is cut to
// its first 10 characters of Windows-1252 text (a UTF-8 data file was
// converted when read) and matched without regard to letter case. Two
// different names that would become one that way -- "NEWSTATION_01" and
// "NEWSTATION_02", or two names whose characters the code page lacks and
// which both became "??" -- are refused, naming both, since a computation
// would take them for one station. A name written again (in any letter
// case) is the same station, as before.
//
//   StationNames names(file.utf8Lines);
//   const auto name = names.take(host, field, lineNumber);   // nothing: refused

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/host/host.h"

namespace trv {

inline constexpr std::size_t kStationNameLength = 10;

// A name as the reports hold it: the field cut to its first 10 characters.
std::string StationName(std::string_view field);

class StationNames {
 public:
  // utf8Lines: the data file's lines as written, when its conversion to
  // Windows-1252 lost characters (TextFile::utf8Lines); empty otherwise.
  explicit StationNames(std::vector<std::string> utf8Lines = {});

  // The name of field (token `token` of line `line`, both counted from 1) as
  // the run keeps it; nothing, after the message naming both, when a
  // different name met before becomes the same. Without its token, the
  // field is looked for on the line.
  std::optional<std::string> take(Host& host, std::string_view field, int line, int token = 0);

  // The message for two names that would be one: "Lines 4 and 5 give two
  // different names, ... and ..., that the reports would both hold as ...".
  static std::string MergedNamesMessage(std::string_view first, int firstLine,
                                        std::string_view second, int secondLine);

 private:
  // The name as written, in capitals: from the UTF-8 line where the
  // conversion lost characters of it.
  std::string identity(std::string_view field, int line, int token) const;

  struct Seen {
    std::string identity;  // the whole name as written, in capitals
    std::string field;     // as the file gives it
    int line = 0;
  };
  std::vector<std::string> utf8Lines_;
  std::unordered_map<std::string, Seen> seen_;  // by the name kept, in capitals
};

}  // namespace trv
