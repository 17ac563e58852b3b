/*
 * Converts between Windows-1252 bytes and Unicode code points, and between Windows-1252 strings
 * and UTF-8. Only bytes 0x80..0x9F differ from their code point, looked up in the table. A table
 * zero passes the byte through as its own value. UTF-8 input is decoded strictly, and characters
 * with no Windows-1252 byte become '?'.
 */
#include "core/text/cp1252.h"

#include <array>

namespace trv {

namespace {
// Code points of bytes 0x80..0x9F, from the published code page table; 0 marks
// the five unassigned bytes.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHighTable[byte - 0x80] != 0) return kHighTable[byte - 0x80];
  return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t code) {
  // ASCII and 0xA0..0xFF share their values with Unicode, so only the 32 table bytes are searched.
  // A pass-through byte maps back to itself, so it round-trips.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (unsigned byte = 0x80; byte <= 0x9F; ++byte) {
    if (Cp1252ToUnicode(static_cast<unsigned char>(byte)) == code)
      return static_cast<unsigned char>(byte);
  }
  return std::nullopt;
}

// Example: U+00E9 becomes C3 A9, which is 0xC0 | 3 followed by 0x80 | 0x29.
void AppendUtf8(std::string& text, char32_t code) {
  auto put = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

std::string Cp1252ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const unsigned char byte : bytes) AppendUtf8(out, Cp1252ToUnicode(byte));
  return out;
}

// lost is only ever set to true, never reset, so the caller must initialise it.
std::optional<std::string> Utf8ToCp1252(const std::string& bytes, bool* lost) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    int follow;
    char32_t code, least;
    if (lead < 0x80) {
      follow = 0, code = lead, least = 0;
    } else if ((lead & 0xE0) == 0xC0) {
      follow = 1, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      follow = 2, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      follow = 3, code = lead & 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    // The lead byte needs follow more bytes after it. A sequence cut short at the end rejects the
    // whole string.
    if (bytes.size() - i <= static_cast<size_t>(follow)) return std::nullopt;
    for (int k = 1; k <= follow; ++k) {
      const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    // least rejects overlong forms: C0 80 decodes to 0, which is below 0x80. Surrogates and values
    // above 0x10FFFF are rejected as well.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    const auto byte = UnicodeToCp1252(code);
    if (!byte && lost) *lost = true;
    // A character with no Windows-1252 byte is replaced by '?', and decoding goes on.
    out.push_back(static_cast<char>(byte.value_or('?')));
    i += follow + 1;
  }
  return out;
}

}  // namespace trv
