#include "core/text/words.h"

namespace trv {

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view set) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && set.find(text[i]) != std::string_view::npos) ++i;
    std::size_t end = i;
    while (end < text.size() && set.find(text[end]) == std::string_view::npos) ++end;
    if (end > i) words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace trv
