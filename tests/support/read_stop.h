#pragma once
// What a data-file reader said when it stopped: its own last message, and the
// line it names in the message that follows it ("Reading stopped at line 7
// of the data file.", or for a file that ended early "The data file ends at
// line 6, ..."; the line after the last then).

#include <regex>
#include <string>
#include <vector>

namespace trv::test {

struct ReadStop {
  std::string message;  // the reader's own message before the line (or the last one)
  int line = 0;         // 0: no line was named
};

inline ReadStop LastReadStop(const std::vector<std::string>& messages) {
  static const std::regex stopped("^Reading stopped at line ([0-9]+) of ");
  static const std::regex ended(" ends at line ([0-9]+), before all the records");
  static const std::regex named("^Lines? ([0-9]+)[: ]");
  ReadStop stop;
  if (messages.empty()) return stop;
  std::smatch m;
  const std::string& last = messages.back();
  if (std::regex_search(last, m, stopped)) {
    stop.line = std::stoi(m[1]);
  } else if (std::regex_search(last, m, ended)) {
    stop.line = std::stoi(m[1]) + 1;
  } else {
    stop.message = last;
    if (std::regex_search(last, m, named)) stop.line = std::stoi(m[1]);
    return stop;
  }
  if (messages.size() > 1) stop.message = messages[messages.size() - 2];
  return stop;
}

// The messages without the line where reading stopped, for a test that
// checks what the reader said and leaves the line to LastReadStop.
inline std::vector<std::string> WithoutStop(std::vector<std::string> messages) {
  const ReadStop stop = LastReadStop(messages);
  if (stop.line > 0 && stop.message != messages.back()) messages.pop_back();
  return messages;
}

}  // namespace trv::test
