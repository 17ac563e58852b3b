#pragma once
// The common ground of the data-file readers: the file's lines are taken one
// record at a time, each registered with the reader so that a read error
// shows its line, and past the end every record is empty, so a file that
// ends early fails on its first missing field. The counts line, the station
// names (through the run's StationNames), the numbers and angles within their
// domains, the end of a record and the line after the counted records are
// read here, held to core/text/data_records.h; each reader keeps its own
// messages, and every failure ends with the line where reading stopped.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/host/host.h"
#include "core/text/data_records.h"
#include "core/text/domain.h"
#include "core/text/reader.h"
#include "core/text/station_names.h"

namespace trv {

class RecordReader {
 protected:
  // utf8Lines: the lines as written when their conversion lost characters
  // (TextFile::utf8Lines, as ReadRunData gives them).
  // set: the field separators (the three-dimensional conformal
  // transformation's files leave out the tab).
  RecordReader(const std::vector<std::string>& lines, Host& host,
               const std::vector<std::string>& utf8Lines = {},
               ReaderKind kind = ReaderKind::Main, std::string_view set = Delimiters)
      : host_(host), reader_(host, kind), set_(set), lines_(lines), names_(utf8Lines) {}

  // The next line (empty past the end), registered with the reader.
  std::string next();
  bool atEnd() const { return position_ >= lines_.size(); }
  // Skips blank lines; false at the end of the file, else the next line is
  // the one that follows.
  bool moreRecords();
  // Names the file in the line where reading stopped, for a run that reads
  // two files.
  void nameFile(std::string name) { fileName_ = std::move(name); }
  // The number (from 1) of the line last taken.
  int line() const { return static_cast<int>(position_); }
  // Room to reserve for count records: a file cannot hold more records than
  // lines, so nothing is sized from a count that cannot be right.
  std::size_t room(int count) const;

  // Shows the reader's message and the line where reading stopped; false.
  // After a refusal that said where (refuse, and the refusals below) nothing
  // more is shown.
  bool fail(const std::string& message);
  // fail for a record the file ends before: the stop names where it ends.
  bool failMissing(const std::string& message) {
    next();
    return fail(message);
  }
  // Shows a message that names its line itself (none when empty); false.
  bool refuse(const std::string& message);
  // Shows only where reading stopped (the reader's read error has said
  // what), or, for a value outside its domain, RecordDomainMessage; false.
  bool stopHere();
  // fail and stopHere for a reader that gives an optional.
  std::nullopt_t failed(const std::string& message) {
    fail(message);
    return std::nullopt;
  }
  std::nullopt_t stopped() {
    stopHere();
    return std::nullopt;
  }
  // The whole numbers of a counts line, in order; false after the reader's
  // message and where reading stopped when one cannot be read.
  bool readIntegers(std::string& text, std::span<int> values);
  // The next field as the run holds a name (its first 10 characters); false,
  // with the name empty, when the record has no more fields or the name is
  // refused (two different names that would become one, said here).
  bool readStationName(std::string& text, std::string& name);
  // The next number, when it reads and lies within its domain; nothing
  // otherwise. The reader then says why with its own message for the field
  // (fail) or, having none, with stopHere, which names `what` and the domain
  // for a value outside it.
  std::optional<double> readReal(std::string& text, const Domain& domain, const std::string& what);
  // Whether the value last refused was read but lay outside its domain.
  bool outsideDomain() const { return !outside_.empty(); }
  // The same for a whole number (ReadInteger) and an angle (ReadAngle; a
  // missing angle shows the read error of a missing number).
  std::optional<int> readInteger(std::string& text, const Domain& domain, const std::string& what);
  std::optional<AngleReading> readAngle(std::string& text, int& decimals, const Domain& domain,
                                        const std::string& what);
  // False, after FurtherNumberMessage, when a number follows the record's
  // last field on its line.
  bool recordEnds(std::string_view rest);
  // False, after ExtraRecordMessage, when the first line after those read
  // reads as one more record of the shape (core/text/data_records.h) than
  // the count on countLine gives.
  bool noFurtherRecord(std::string_view shape, int countLine);
  // The same, with `names` fields of the line from the one numbered `first`
  // (from 0) also names of `known` stations: a note such as "see page 12" is
  // no distance record.
  template <class Table>
  bool noFurtherRecord(std::string_view shape, int first, int names, const Table& known,
                       int countLine) {
    return noFurtherRecordWhere(
        [&](std::string_view line) {
          return ReadsAsRecord(line, shape) && NamesKnown(line, first, names, known);
        },
        countLine);
  }
  template <class Table>
  static bool NamesKnown(std::string_view line, int first, int count, const Table& known) {
    std::string text(line);
    for (int i = 0; i < first + count; ++i) {
      TrimLeftSet(text, Delimiters);
      const auto end = std::min(text.find_first_of(Delimiters), text.size());
      if (i >= first && !known.find(text.substr(0, end))) return false;
      text.erase(0, end);
    }
    return true;
  }

  Host& host_;
  Reader reader_;
  std::string_view set_;

 private:
  bool noFurtherRecordWhere(const std::function<bool(std::string_view)>& readsAsRecord,
                            int countLine);
  // value within domain, else false with RecordDomainMessage kept for stopHere.
  bool within(double value, const Domain& domain, const std::string& what);

  const std::vector<std::string>& lines_;
  std::size_t position_ = 0;
  std::string fileName_;
  std::string outside_;  // RecordDomainMessage of the value last refused
  StationNames names_;
  bool refused_ = false;
};

}  // namespace trv
