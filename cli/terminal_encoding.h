#pragma once
// The encoding in which trivanta-cli prints result texts, messages and
// questions. The program's text is Windows-1252 bytes; a Linux terminal
// nearly always wants UTF-8, so the bytes are converted unless the locale names
// a code page in which they are already right.

#include <optional>
#include <string>

namespace trv::cli {

enum class TerminalEncoding { Utf8, Cp1252 };

// The encoding of a locale's codeset name (as nl_langinfo(CODESET) gives it):
// Cp1252 for CP1252 and for ISO-8859-1 and -15, whose printable characters
// agree with Windows-1252 bytes; Utf8 for everything else, ASCII included.
TerminalEncoding EncodingOfCodeset(const std::string& codeset);

// The encoding of the user's locale (LC_ALL, LC_CTYPE, LANG). The process keeps
// the "C" character classes, so the computations read text the same everywhere.
TerminalEncoding LocaleEncoding();

// "utf-8" or "cp1252" (any letter case), as the --encoding option takes them.
std::optional<TerminalEncoding> ParseEncodingName(const std::string& name);

// Text for the terminal: line breaks (CR LF or a lone CR) become LF, other
// control characters (C0 apart from tab, and C1, which is where the five bytes
// Windows-1252 leaves unassigned land) are left out so they cannot disturb the
// terminal, and the rest is converted to the encoding.
std::string ForTerminal(const std::string& text, TerminalEncoding encoding);

// Text typed at the terminal (a field's value) as the program's Windows-1252
// bytes, as the desktop converts what is typed in a box: UTF-8 is converted,
// a character the code page lacks becoming "?"; nothing when the text is not
// valid UTF-8. Code-page text is taken as it is.
std::optional<std::string> FromTerminal(const std::string& text, TerminalEncoding encoding);

}  // namespace trv::cli
