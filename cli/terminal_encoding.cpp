/*
 * Converts between the program's Windows-1252 text and the terminal. The locale's codeset chooses
 * the encoding. ForTerminal maps each byte through the Windows-1252 table, drops control
 * characters and normalises line ends, and FromTerminal turns typed UTF-8 back into code-page
 * bytes. Canonical lets codeset and --encoding names match however they are spelled.
 */
#include "cli/terminal_encoding.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>

#include "core/text/cp1252.h"

namespace trv::cli {

namespace {
// Upper case without '-' and '_': "iso-8859-1", "ISO_8859-1" and "ISO88591" agree.
std::string Canonical(const std::string& name) {
  std::string result;
  for (unsigned char c : name)
    if (c != '-' && c != '_') result += static_cast<char>(std::toupper(c));
  return result;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x80 && code <= 0x9F); }
}  // namespace

TerminalEncoding EncodingOfCodeset(const std::string& codeset) {
  const std::string name = Canonical(codeset);
  const bool cp1252Bytes = name == "CP1252" || name == "WINDOWS1252" || name == "ISO88591" ||
                           name == "ISO885915";
  return cp1252Bytes ? TerminalEncoding::Cp1252 : TerminalEncoding::Utf8;
}

TerminalEncoding LocaleEncoding() {
  // An unusable locale falls back to UTF-8. LC_CTYPE must come from the environment for
  // nl_langinfo to report the user's codeset. It is reset to "C" afterwards so that toupper and
  // the other character classes behave alike everywhere.
  if (!std::setlocale(LC_CTYPE, "")) return TerminalEncoding::Utf8;
  const TerminalEncoding encoding = EncodingOfCodeset(nl_langinfo(CODESET));
  std::setlocale(LC_CTYPE, "C");
  return encoding;
}

std::optional<TerminalEncoding> ParseEncodingName(const std::string& name) {
  const std::string canonical = Canonical(name);
  if (canonical == "UTF8") return TerminalEncoding::Utf8;
  if (canonical == "CP1252") return TerminalEncoding::Cp1252;
  return std::nullopt;
}

std::string ForTerminal(const std::string& text, TerminalEncoding encoding) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r') {
      // For CR LF the CR is dropped and the following LF gives the line end. A lone CR becomes LF,
      // so "a\r\nb\rc" gives "a\nb\nc".
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      result += '\n';
      continue;
    }
    const char32_t code = Cp1252ToUnicode(byte);
    if (IsControl(code) && byte != '\n' && byte != '\t') continue;
    // In UTF-8 mode a byte from 0xA0 up becomes two bytes, and a printable 0x80–0x9F character
    // becomes up to three. In Cp1252 mode the byte goes out unchanged.
    if (encoding == TerminalEncoding::Utf8)
      AppendUtf8(result, code);
    else
      result += static_cast<char>(byte);
  }
  return result;
}

std::optional<std::string> FromTerminal(const std::string& text, TerminalEncoding encoding) {
  if (encoding == TerminalEncoding::Cp1252) return text;
  return Utf8ToCp1252(text);
}

}  // namespace trv::cli
