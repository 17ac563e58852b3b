#include "photo/shared/control_file.h"

#include "core/text/data_records.h"
#include "core/text/format.h"

namespace trv {

ControlFile::ControlFile(const std::vector<std::string>& lines, Host& host,
                         const std::string& fileName, int values, bool furtherTextIgnored)
    : RecordReader(lines, host, {}, ReaderKind::Second),
      values_(values),
      furtherTextIgnored_(furtherTextIgnored) {
  nameFile(fileName);
}

ControlFile::Found ControlFile::find(const std::string& id, const std::string& badLine) {
  static const char* const kAxes[] = {"X", "Y", "Z"};
  Found found;
  int foundLine = 0;
  while (moreRecords()) {
    std::string rest = next();
    if (UpperCase(StationName(reader_.NextToken(rest))) != id) continue;
    std::array<double, 3> v{};
    for (int k = 0; k < values_; ++k) {
      const auto value = readReal(rest, Domain::Finite(), std::string(kAxes[k]) + " of " + id);
      if (!value) {
        fail(badLine);
        return {false, {}};
      }
      v[static_cast<std::size_t>(k)] = *value;
    }
    if (!furtherTextIgnored_ && !recordEnds(rest)) return {false, {}};
    if (found.values && *found.values != v) {
      refuse(RepeatedStationMessage(id, foundLine, line()));
      return {false, {}};
    }
    if (!found.values) {
      found.values = v;
      foundLine = line();
    }
  }
  return found;
}

}  // namespace trv
