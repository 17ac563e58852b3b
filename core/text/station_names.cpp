#include "core/text/station_names.h"

#include <algorithm>

#include "core/text/cp1252.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {

std::string AsciiCapitals(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

std::string StationName(std::string_view field) {
  return std::string(field.substr(0, kStationNameLength));
}

StationNames::StationNames(std::vector<std::string> utf8Lines) : utf8Lines_(std::move(utf8Lines)) {}

std::string StationNames::identity(std::string_view field, int line, int token) const {
  const bool lossy = field.find('?') != std::string_view::npos && line >= 1 &&
                     static_cast<std::size_t>(line) <= utf8Lines_.size();
  if (lossy) {
    // The same token of the line as written (the delimiters are ASCII, so
    // both split alike), or without its number the first that converts to
    // field.
    std::string text = utf8Lines_[static_cast<std::size_t>(line) - 1];
    for (int t = 1;; ++t) {
      TrimLeftSet(text, Delimiters);
      if (text.empty()) break;
      const auto end = std::min(text.find_first_of(Delimiters), text.size());
      const std::string written = text.substr(0, end);
      if (Utf8ToCp1252(written).value_or(std::string()) == field && (token == 0 || token == t))
        return "\x01" + AsciiCapitals(written);
      text.erase(0, end);
    }
  }
  return UpperCase(field);
}

std::optional<std::string> StationNames::take(Host& host, std::string_view field, int line,
                                              int token) {
  std::string kept = StationName(field);
  std::string whole = identity(field, line, token);
  const auto [it, fresh] = seen_.try_emplace(UpperCase(kept), Seen{whole, std::string(field), line});
  if (fresh || it->second.identity == whole) return kept;
  host.message(MergedNamesMessage(it->second.field, it->second.line, field, line));
  return std::nullopt;
}

std::string StationNames::MergedNamesMessage(std::string_view first, int firstLine,
                                             std::string_view second, int secondLine) {
  const std::string lines = firstLine == secondLine
                                ? "Line " + std::to_string(firstLine) + " gives"
                                : "Lines " + std::to_string(firstLine) + " and " +
                                      std::to_string(secondLine) + " give";
  return lines + " two different station names, \"" + std::string(first) + "\" and \"" +
         std::string(second) + "\", that the reports would both hold as \"" +
         StationName(second) +
         "\": names are kept to 10 characters of Windows-1252 text. Please rename one of them.";
}

}  // namespace trv
