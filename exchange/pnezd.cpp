/*
 * Writes and reads PNEZD point lines. Writing turns each point into one CSV record, passing the
 * name and description through Cp1252ToUtf8 and CsvField and the numbers through PointFileNumber.
 * Reading splits each non-blank line with SplitCsvLine, skips one leading heading, checks the
 * field count and parses the numbers with detail::ParseReal. It stops at the first bad line with a
 * sentence naming the file and line. Beside each point it keeps the northing and easting text as
 * read, so points and texts share their indexes.
 */
#include "exchange/pnezd.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "core/text/cp1252.h"
#include "core/text/number_grammar.h"

namespace trv {

namespace {

constexpr size_t kMaxFields = 5;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A text field, quoted when a reader would otherwise split or trim it.
std::string CsvField(const std::string& text) {
  const std::string utf8 = Cp1252ToUtf8(text);
  // Quotes when the text holds a comma, a quote, CR or LF, or starts or ends with a blank that the
  // reader's Trimmed would drop: " A1" is written "\" A1\"".
  const bool quote = utf8.find_first_of(",\"\r\n") != std::string::npos ||
                     (!utf8.empty() && (IsBlank(utf8.front()) || IsBlank(utf8.back())));
  if (!quote) return utf8;
  std::string field = "\"";
  for (char c : utf8) {
    // A quote inside is doubled, so 5" is written "5""".
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

// The fields of one line; nothing (and why) when a quoted field is broken.
std::optional<std::vector<std::string>> SplitCsvLine(const std::string& line, std::string& why) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (true) {
    size_t start = i;
    while (start < line.size() && IsBlank(line[start])) ++start;
    std::string field;
    // A quoted field may have blanks before its opening quote, turns a doubled quote into one, and
    // allows only blanks between its closing quote and the comma or line end.
    if (start < line.size() && line[start] == '"') {
      size_t k = start + 1;
      bool closed = false;
      while (k < line.size()) {
        if (line[k] == '"') {
          if (k + 1 < line.size() && line[k + 1] == '"') {
            field += '"';
            k += 2;
            continue;
          }
          closed = true;
          ++k;
          break;
        }
        field += line[k++];
      }
      if (!closed) {
        why = "a quoted field has no closing quote";
        return std::nullopt;
      }
      while (k < line.size() && IsBlank(line[k])) ++k;
      if (k < line.size() && line[k] != ',') {
        why = "text follows the closing quote of a field";
        return std::nullopt;
      }
      i = k;
    } else {
      const size_t comma = line.find(',', i);
      i = comma == std::string::npos ? line.size() : comma;
      field = Trimmed(line.substr(start, i - start));
    }
    fields.push_back(field);
    // A trailing comma leaves i on that comma; after ++i the loop runs once more and pushes an
    // empty field, so "A,1,2," gives four fields with an empty elevation, and an empty line gives
    // one empty field.
    if (i >= line.size()) break;
    ++i;  // past the comma
  }
  return fields;
}

// The first field is ignored; the second and third are compared without regard to letter case.
bool IsHeading(const std::vector<std::string>& fields) {
  if (fields.size() < 3) return false;
  const std::string n = Lower(fields[1]), e = Lower(fields[2]);
  return (n == "n" || n == "northing") && (e == "e" || e == "easting");
}

}  // namespace

std::string PointFileNumber(double value) {
  // -0.0 compares equal to 0, so this stores a positive zero and the text is "0", not "-0".
  if (value == 0) value = 0;  // no "-0"
  char buffer[400];
  // Without a precision, to_chars writes the shortest text that reads back to the same double. In
  // fixed notation the smallest subnormal takes about 330 characters, so 400 holds any double.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string PnezdText(const std::vector<ExchangePoint>& points) {
  std::string text;
  for (const ExchangePoint& p : points) {
    // Every record has five fields: a point "P1" at 100.5, 200 with no elevation or description
    // becomes "P1,100.5,200,,\r\n".
    text += CsvField(p.name) + ',' + PointFileNumber(p.northing) + ',' + PointFileNumber(p.easting) +
            ',' + (p.elevation ? PointFileNumber(*p.elevation) : std::string()) + ',' +
            CsvField(p.description) + "\r\n";
  }
  return text;
}

PnezdParse ParsePnezd(const std::vector<std::string>& lines, const std::string& fileName) {
  PnezdParse parse;
  bool first = true;
  for (size_t row = 0; row < lines.size(); ++row) {
    const std::string& line = lines[row];
    // A skipped blank line still counts in row, so problem sentences give the line number in the
    // file.
    if (Trimmed(line).empty()) continue;
    // On failure the parse returned keeps the points read before the bad line; callers look at
    // ok(), not at points.
    const auto fail = [&](const std::string& why) {
      parse.problem = fileName + ", line " + std::to_string(row + 1) + ": " + why + ".";
      return parse;
    };
    std::string why;
    const auto fields = SplitCsvLine(line, why);
    if (!fields) return fail(why);
    // Only the first non-blank line may be a heading; first is cleared either way, so a
    // heading-like line further down is parsed as a point and fails on its northing.
    if (first && IsHeading(*fields)) {
      first = false;
      continue;
    }
    first = false;
    if (fields->size() < 3)
      return fail(std::to_string(fields->size()) +
                  (fields->size() == 1 ? " field" : " fields") +
                  "; a point needs at least its name, northing and easting");
    if (fields->size() > kMaxFields)
      return fail(std::to_string(fields->size()) +
                  " fields; a point has at most 5 (name, northing, easting, elevation, "
                  "description): quote a description that holds commas");
    ExchangePoint p;
    p.name = (*fields)[0];
    if (p.name.empty()) return fail("the point has no name");
    const auto number = [&](size_t index) { return detail::ParseReal((*fields)[index]); };
    const auto northing = number(1);
    if (!northing) return fail("the northing \"" + (*fields)[1] + "\" is not a number");
    const auto easting = number(2);
    if (!easting) return fail("the easting \"" + (*fields)[2] + "\" is not a number");
    p.northing = *northing;
    p.easting = *easting;
    // An empty fourth field leaves elevation absent rather than zero.
    if (fields->size() > 3 && !(*fields)[3].empty()) {
      p.elevation = number(3);
      if (!p.elevation) return fail("the elevation \"" + (*fields)[3] + "\" is not a number");
    }
    if (fields->size() > 4) p.description = (*fields)[4];
    parse.points.push_back(std::move(p));
    parse.texts.push_back({(*fields)[1], (*fields)[2]});
  }
  // A file of blank lines, or only a heading, ends with this problem even though no line was
  // malformed.
  if (parse.points.empty()) parse.problem = fileName + " holds no points.";
  return parse;
}

}  // namespace trv
