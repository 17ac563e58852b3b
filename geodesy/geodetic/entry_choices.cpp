/*
 * Reduces a choice text to lowercase letters and digits, then matches it against the options in
 * turn: as an index, as a whole option, or as the start of exactly one option. A text that matches
 * none returns the fallback, and only the first such miss is kept in status_.
 */
#include "geodesy/geodetic/entry_choices.h"

#include <cctype>

namespace trv {

std::string ChoiceKey(const std::string& text) {
  std::string key;
  for (unsigned char ch : text)
    if (std::isalnum(ch)) key += static_cast<char>(std::tolower(ch));
  return key;
}

int EntryChoices::read(const std::string& text, const char* name,
                       const std::vector<std::string>& options, int fallback) {
  const std::string key = ChoiceKey(text);
  if (key.empty()) return fallback;
  for (size_t i = 0; i < options.size(); ++i)
    if (key == std::to_string(i) || key == ChoiceKey(options[i])) return static_cast<int>(i);
  int found = -1;  // else the one option the text begins ("zenith" for "zenith angles")
  for (size_t i = 0; i < options.size(); ++i)
    if (ChoiceKey(options[i]).rfind(key, 0) == 0) found = found == -1 ? static_cast<int>(i) : -2;
  if (found >= 0) return found;
  if (status_.ok()) {
    std::string list;
    for (const auto& option : options) list += (list.empty() ? "" : ", ") + option;
    status_.failure = "Please choose " + std::string(name) + " from: " + list + ".";
    status_.field = name;
  }
  return fallback;
}

double MetresPerUnit(int units) {
  switch (units) {
    case 1: return 1200.0 / 3937.0;
    case 2: return 0.3048;
    default: return 1.0;
  }
}

}  // namespace trv
