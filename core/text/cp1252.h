#pragma once
// Windows-1252, the code page of the program's text, against Unicode.
//
// The code page is Latin-1 apart from 0x80..0x9F, where it places the euro sign,
// typographic quotes, dashes and a few letters. The five bytes it leaves
// unassigned there (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control
// character of the same value, so every byte has a code point and converts
// back to itself.

#include <optional>
#include <string>

namespace trv {

char32_t Cp1252ToUnicode(unsigned char byte);

// The byte of a code point; nothing when the code page has none.
std::optional<unsigned char> UnicodeToCp1252(char32_t code);

// Appends a code point (below U+110000) to text as UTF-8.
void AppendUtf8(std::string& text, char32_t code);

// Windows-1252 text as UTF-8, every byte one character (always valid UTF-8),
// for libraries that take Unicode text.
std::string Cp1252ToUtf8(const std::string& bytes);

// UTF-8 text as Windows-1252, a character the code page lacks written "?"
// (and *lost set, when given). Nothing when bytes are not valid UTF-8
// (overlong forms, surrogates and code points above U+10FFFF are invalid).
std::optional<std::string> Utf8ToCp1252(const std::string& bytes, bool* lost = nullptr);

}  // namespace trv
