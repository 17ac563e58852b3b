#pragma once
// A line cut into its words: the runs of characters between separators.

#include <string_view>
#include <vector>

namespace trv {

// The words of text between the characters of set, in order; views into text.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view set);

}  // namespace trv
