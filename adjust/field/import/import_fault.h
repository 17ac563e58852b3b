#pragma once
// A fault in a file being imported: what is wrong, and the line of the file
// it stands on (for XML the line of the element). The file road puts them
// together as "Line 12 of the GSI file: ...".

#include <stdexcept>
#include <string>

namespace trv {

struct ImportFault : std::runtime_error {
  ImportFault(int line, const std::string& text) : std::runtime_error(text), line(line) {}
  int line;  // from 1
};

}  // namespace trv
