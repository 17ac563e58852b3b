#pragma once
// The control file of a photogrammetric run (the calibrated fiducials of the
// interior orientation, the ground control of the space resection): one
// point a line, an identifier and its values, searched from its start for an
// identifier, which matches by its first 10 characters, capitals and small
// letters alike. The line found must hold its values within their domain
// (and, where the format does not ignore further text, nothing more); a later
// line with the same identifier and other values is refused, since which one
// the computation took would be a guess. Each refusal names the file's line.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/text/record_reader.h"

namespace trv {

class ControlFile : RecordReader {
 public:
  // values: how many numbers follow the identifier (at most 3); fileName
  // names the file in the line where reading stopped.
  ControlFile(const std::vector<std::string>& lines, Host& host, const std::string& fileName,
              int values, bool furtherTextIgnored);

  struct Found {
    bool readable = true;                     // false: refused, its messages shown
    std::optional<std::array<double, 3>> values;  // nothing: no line has the identifier
  };
  // The values of `id` (capitals, at most 10 characters); badLine is the
  // message for a matching line that does not read.
  Found find(const std::string& id, const std::string& badLine);

 private:
  int values_;
  bool furtherTextIgnored_;
};

}  // namespace trv
