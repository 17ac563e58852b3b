#pragma once
// The pieces of the field file's grammar (field_reader.h) that every mode of
// the file reads alike: splitting a line into fields and KEY=value options,
// numbers, angles in the file's unit, angular standard deviations, the UNITS
// and INSTRUMENT records and the title. A fault is thrown as FieldLineFault,
// whose text follows "Line N of the field file: " in the reader's message.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "adjust/field/field_network.h"

namespace trv {

struct FieldLineFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The fields of a line: separated by blanks, tabs or commas, up to a "#".
std::vector<std::string> FieldTokens(const std::string& line);

// A finite number written whole (a leading "+" allowed), or nothing.
std::optional<double> FieldNumber(const std::string& text);
// The same, or a fault "<what> "<text>" is not a number.".
double FieldNumberOf(const std::string& text, const std::string& what);

// A record's fields after its keyword, with the KEY=value options apart.
struct FieldRecord {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // upper-case keys
};
FieldRecord SplitFieldRecord(const std::vector<std::string>& tokens);

// Faults unless the record has at least count fields (and, when most is
// given, no more than most) and only allowed options.
void ExpectFieldRecord(const FieldRecord& f, std::size_t count, const std::string& record,
                       const std::vector<std::string>& allowed,
                       std::size_t most = static_cast<std::size_t>(-1));

// An angle in radians: D-M-S or decimal degrees, or decimal gons.
double FieldAngle(const std::string& text, const std::string& what, FieldAngleUnit unit);
// An angular standard deviation (seconds, or mgon) in radians; above 0.
double FieldAngularSigma(const std::string& text, FieldAngleUnit unit);

// The words of a UNITS record into the units.
void ReadFieldUnits(const FieldRecord& f, FieldLengthUnit& length, FieldAngleUnit& angle);

// The keys of an INSTRUMENT record into the instrument defaults. A mode
// with more defaults names its further keys (one length value each) and
// receives their values in extras.
struct FieldInstrumentExtras {
  std::vector<std::string> keys;  // upper case
  std::map<std::string, double> values;
};
void ReadFieldInstrument(const FieldRecord& f, FieldAngleUnit unit, FieldInstrument& ins,
                         FieldInstrumentExtras* extras = nullptr);

// The rest of a TITLE line as written, without its outer blanks.
std::string FieldTitleOf(const std::string& line);

}  // namespace trv
