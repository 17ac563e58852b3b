#pragma once
// Windows-1252 text (the program's own) as UTF-8, for libraries that take
// Unicode text. The five bytes that code page leaves unassigned are kept as
// the C1 control of the same value, so every byte maps to one character and
// the result is always valid UTF-8.

#include <string>

namespace trv {

std::string Cp1252ToUtf8(const std::string& bytes);

}  // namespace trv
