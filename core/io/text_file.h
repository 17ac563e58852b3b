#pragma once
// Reading a plain-text data file as Windows-1252 bytes, one string a line.
// A line ends at CR LF, at LF alone or at CR alone (the line end of classic
// Mac OS files); a UTF-8 byte-order mark at the start is skipped, and a DOS
// end-of-file mark (byte 26) ends the text.
// A file that is valid UTF-8 and holds non-ASCII characters (as the editor
// saves text Windows-1252 cannot hold) is converted to Windows-1252, so names
// are cut by characters and print as written; any other file is taken as
// Windows-1252. Missing, unreadable, empty, binary and absurdly large files
// are told apart so the caller can say which.

#include <cstdint>
#include <string>
#include <vector>

namespace trv {

enum class TextFileStatus { Ok, Missing, Unreadable, Empty, Binary, TooLarge };

struct TextFile {
  TextFileStatus status = TextFileStatus::Ok;
  std::vector<std::string> lines;
  // The lines as the file wrote them in UTF-8, kept only when the conversion
  // lost characters Windows-1252 lacks (each written "?"), so that names
  // which lost different characters can still be told apart.
  std::vector<std::string> utf8Lines;
  bool ok() const { return status == TextFileStatus::Ok; }
};

// Files larger than this are refused rather than read into memory.
inline constexpr std::uintmax_t kMaxTextFileBytes = 512ull * 1024 * 1024;

TextFile ReadTextFile(const std::string& path);

// The whole file as it stands: Missing, Unreadable or TooLarge when it cannot
// be had, Binary when it holds a NUL byte; an empty file is Ok here.
TextFileStatus ReadFileBytes(const std::string& path, std::string& bytes);

// A sentence for the user saying why the file could not be used.
std::string TextFileProblem(TextFileStatus status, const std::string& path);

bool FileExists(const std::string& path);

}  // namespace trv
