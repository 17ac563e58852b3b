/*
 * Builds the messages that data-file readers give and the checks behind them. Tokens splits a line
 * on Delimiters, and a token counts as a number when ParseReal or ParseInteger reads it.
 * ReadsAsRecord matches a line's tokens against a shape string one letter at a time.
 * ExtraRecordLine applies it, or any predicate, to the first non-blank line after a count's
 * records, so the caller can then give ExtraRecordMessage.
 */
#include "core/text/data_records.h"

#include "core/text/number_grammar.h"
#include "core/text/reader.h"
#include "core/text/words.h"

namespace trv {

namespace {

std::vector<std::string_view> Tokens(std::string_view text) { return SplitWords(text, Delimiters); }

bool IsNumber(std::string_view token) {
  return detail::ParseReal(token).has_value() || detail::ParseInteger(token).has_value();
}

}  // namespace

std::string StopLineMessage(int line, int lineCount, const std::string& fileName) {
  const std::string file = fileName.empty() ? "the data file" : fileName;
  if (line > lineCount)
    return (fileName.empty() ? "The data file" : fileName) + " ends at line " +
           std::to_string(lineCount) + ", before all the records its counts announce.";
  return "Reading stopped at line " + std::to_string(line) + " of " + file + ".";
}

std::string RecordDomainMessage(int line, const std::string& what, const Domain& domain) {
  return "Line " + std::to_string(line) + ": the " + what + " must be " + domain.describe() + ".";
}

std::string FurtherNumber(std::string_view rest) {
  // Every token is tried, so a word before a number does not hide it: "m 643.1361" gives
  // "643.1361".
  for (const std::string_view token : Tokens(rest))
    if (IsNumber(token)) return std::string(token);
  return {};
}

std::string FurtherNumberMessage(int line, std::string_view token) {
  return "Line " + std::to_string(line) + " holds more numbers than its record takes, from \"" +
         std::string(token) + "\" on (numbers are written without thousands separators).";
}

bool ReadsAsRecord(std::string_view line, std::string_view shape) {
  const std::vector<std::string_view> tokens = Tokens(line);
  std::size_t t = 0;
  for (const char field : shape) {
    // Tokens running out before the shape does means no record; tokens left over once the shape is
    // matched are ignored.
    if (t >= tokens.size()) return false;
    const std::string_view token = tokens[t++];
    switch (field) {
      case 'w': break;
      case 'r':
        if (!detail::ParseReal(token)) return false;
        break;
      case 'i':
        if (!detail::ParseInteger(token)) return false;
        break;
      case 'a':
        // Whole degrees, then minutes; whole minutes are followed by seconds.
        if (!detail::ParseInteger(token) || t >= tokens.size() || !detail::ParseReal(tokens[t]))
          return false;
        // Minutes typed with no decimals take a third token as seconds: "12 30 15" uses three
        // tokens, "12 30.5" only two.
        if (TokenDecimals(tokens[t++]) <= 0) {
          if (t >= tokens.size() || !detail::ParseReal(tokens[t])) return false;
          ++t;
        }
        break;
      // A shape letter other than w, r, i or a matches no line.
      default: return false;
    }
  }
  return true;
}

int ExtraRecordLine(const std::vector<std::string>& lines, std::size_t from,
                    const std::function<bool(std::string_view)>& readsAsRecord) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (WordCount(lines[i]) == 0) continue;
    return readsAsRecord(lines[i]) ? static_cast<int>(i) + 1 : 0;
  }
  return 0;
}

int ExtraRecordLine(const std::vector<std::string>& lines, std::size_t from,
                    std::string_view shape) {
  return ExtraRecordLine(lines, from,
                         [shape](std::string_view line) { return ReadsAsRecord(line, shape); });
}

std::string ExtraRecordMessage(int line, int countLine) {
  return "Line " + std::to_string(line) + " holds one record more than the count on line " +
         std::to_string(countLine) + " gives.";
}

std::string RepeatedStationMessage(std::string_view name, int firstLine, int line) {
  return "Station " + std::string(name) + " is given twice with different values, on lines " +
         std::to_string(firstLine) + " and " + std::to_string(line) + ".";
}

}  // namespace trv
