#pragma once
// The order the radial and stadia field notes are read in: the title, the
// set-up line, then a shot a line to the end of the file. A file with a
// set-up and no shot is refused (kNoPointsMessage), since its outputs would
// replace an earlier run's for nothing. Each reduction reads its own set-up
// and shot lines, stopping the run at the line it cannot read.

#include <vector>

#include "core/text/record_reader.h"
#include "traverse/field/field_notes.h"

namespace trv {

template <class Setup, class Shot>
class FieldNotesReader : protected RecordReader {
 public:
  bool read(Setup& setup, std::vector<Shot>& shots) {
    next();  // the title
    if (!readSetup(setup)) return false;
    while (moreRecords()) {
      Shot shot;
      if (!readShot(shot)) return false;
      shots.push_back(std::move(shot));
    }
    return !shots.empty() || refuse(kNoPointsMessage);
  }

 protected:
  using RecordReader::RecordReader;
  ~FieldNotesReader() = default;

 private:
  virtual bool readSetup(Setup& setup) = 0;
  virtual bool readShot(Shot& shot) = 0;
};

}  // namespace trv
