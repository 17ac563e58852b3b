#include "core/text/record_reader.h"

#include <algorithm>

#include "core/text/data_records.h"

namespace trv {

std::string RecordReader::next() {
  std::string line = position_ < lines_.size() ? lines_[position_] : std::string();
  ++position_;
  reader_.CurrentLine = line;
  return line;
}

bool RecordReader::moreRecords() {
  while (position_ < lines_.size() && WordCount(lines_[position_], set_) == 0) ++position_;
  return position_ < lines_.size();
}

std::size_t RecordReader::room(int count) const {
  return std::min<std::size_t>(count, lines_.size());
}

bool RecordReader::fail(const std::string& message) {
  if (refused_) return false;
  host_.message(message);
  outside_.clear();  // the reader's message stands for the field
  return stopHere();
}

bool RecordReader::stopHere() {
  if (!outside_.empty()) return refuse(outside_);
  return refuse(StopLineMessage(line(), static_cast<int>(lines_.size()), fileName_));
}

bool RecordReader::refuse(const std::string& message) {
  if (!refused_ && !message.empty()) host_.message(message);
  refused_ = true;
  return false;
}

bool RecordReader::readIntegers(std::string& text, std::span<int> values) {
  for (int& v : values) {
    const auto value = reader_.ReadInteger(text, set_);
    if (!value) return stopHere();
    v = *value;
  }
  return true;
}

bool RecordReader::readStationName(std::string& text, std::string& name) {
  name.clear();
  // The field's place on its line, where the rest of the line is all that
  // follows it (a reader may hand over a part of the line it cut itself).
  const std::string& whole = reader_.CurrentLine;
  const bool tail = whole.size() >= text.size() &&
                    whole.compare(whole.size() - text.size(), text.size(), text) == 0;
  const int token = tail ? WordCount(whole, Delimiters) - WordCount(text, Delimiters) + 1 : 0;
  const std::string field = reader_.NextToken(text, set_);
  if (reader_.ReadErrorFlag) return false;
  const auto kept = names_.take(host_, field, line(), token);
  if (!kept) return refuse({});
  name = *kept;
  return true;
}

bool RecordReader::within(double value, const Domain& domain, const std::string& what) {
  if (domain.accepts(value)) return true;
  outside_ = RecordDomainMessage(line(), what, domain);
  return false;
}

std::optional<double> RecordReader::readReal(std::string& text, const Domain& domain,
                                             const std::string& what) {
  const auto value = reader_.ReadDouble(text, set_);
  if (!value || !within(*value, domain, what)) return std::nullopt;
  return value;
}

std::optional<int> RecordReader::readInteger(std::string& text, const Domain& domain,
                                             const std::string& what) {
  const auto value = reader_.ReadInteger(text, set_);
  if (!value || !within(*value, domain, what)) return std::nullopt;
  return value;
}

std::optional<AngleReading> RecordReader::readAngle(std::string& text, int& decimals,
                                                    const Domain& domain, const std::string& what) {
  if (WordCount(text, set_) == 0) {  // a missing angle is reported like a missing number
    reader_.ReadError(ReadKind::Integer, "");
    return std::nullopt;
  }
  const auto angle = reader_.ReadAngle(text, decimals, set_);
  if (!angle || !within(angle->radians, domain, what)) return std::nullopt;
  return angle;
}

bool RecordReader::recordEnds(std::string_view rest) {
  const std::string further = FurtherNumber(rest);
  return further.empty() || refuse(FurtherNumberMessage(line(), further));
}

bool RecordReader::noFurtherRecord(std::string_view shape, int countLine) {
  return noFurtherRecordWhere(
      [shape](std::string_view line) { return ReadsAsRecord(line, shape); }, countLine);
}

bool RecordReader::noFurtherRecordWhere(
    const std::function<bool(std::string_view)>& readsAsRecord, int countLine) {
  const int extra = ExtraRecordLine(lines_, position_, readsAsRecord);
  return extra == 0 || refuse(ExtraRecordMessage(extra, countLine));
}

}  // namespace trv
