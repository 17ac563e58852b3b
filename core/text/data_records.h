#pragma once
// What every data-file reader holds its records to, beside the messages of
// its own format:
//   - a record line reads completely or the run stops, and the user learns at
//     which line (StopLineMessage after a reader's message that does not say);
//   - every number read lies within its declared domain (core/text/domain.h;
//     RecordDomainMessage where the format has no message of its own);
//   - a further number after the last field of a record is refused where the
//     format does not say that further text is ignored: "1,234.5" reads as
//     two numbers, so a grouped number shows itself here
//     (FurtherNumberMessage);
//   - a count and its records agree: too few records fail on the first that
//     is missing, and a line after the counted records that reads as one more
//     record of the same kind is refused (ExtraRecordLine); other text after
//     the data is a note and stays allowed.
//
// Lines are counted from 1, as an editor shows them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/domain.h"

namespace trv {

// "Reading stopped at line 7 of the data file." -- or, for a record the file
// ends before (line beyond lineCount), "The data file ends at line 6, before
// all the records its counts announce." A run that reads two files names the
// file ("... of camera.fid.").
std::string StopLineMessage(int line, int lineCount, const std::string& fileName = {});

// "Line 7: the focal length must be a number greater than 0."
std::string RecordDomainMessage(int line, const std::string& what, const Domain& domain);

// The first token of rest that reads as a number (real or whole); empty when
// none does.
std::string FurtherNumber(std::string_view rest);

// "Line 7 holds more numbers than its record takes, from "643.1361" on
// (numbers are written without thousands separators)."
std::string FurtherNumberMessage(int line, std::string_view token);

// Whether a line reads as a complete record of the shape given, one letter a
// field: 'w' any word (a name), 'r' a real number, 'i' a whole number, 'a' an
// angle as ReadAngle takes it (whole degrees, then decimal minutes, or whole
// minutes and seconds). Further tokens do not matter.
bool ReadsAsRecord(std::string_view line, std::string_view shape);

// The number (from 1) of the first line that is not blank at or after index
// `from` when it reads as a record (by readsAsRecord); 0 when there is none or
// it reads otherwise (a note).
int ExtraRecordLine(const std::vector<std::string>& lines, std::size_t from,
                    const std::function<bool(std::string_view)>& readsAsRecord);
int ExtraRecordLine(const std::vector<std::string>& lines, std::size_t from,
                    std::string_view shape);

// "Line 12 holds one record more than the count on line 2 gives."
std::string ExtraRecordMessage(int line, int countLine);

// "Station BM1 is given twice with different values, on lines 3 and 7."
std::string RepeatedStationMessage(std::string_view name, int firstLine, int line);

}  // namespace trv
