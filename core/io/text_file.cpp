/*
 * Reads a data file into lines. ReadFileBytes loads the whole file once it exists, is a regular
 * file and is no larger than kMaxTextFileBytes. ReadTextFile then cuts at the end-of-file mark,
 * drops a byte-order mark and converts UTF-8 to Windows-1252 when high bytes appear. SplitLines
 * finally breaks the text into lines, and TextFileProblem turns a status into the sentence the
 * user sees.
 */
#include "core/io/text_file.h"

#include "core/text/cp1252.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace trv {

namespace fs = std::filesystem;

namespace {

bool HasHighBytes(const std::string& bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// CR LF, LF alone and CR alone (classic Mac OS) each end one line.
std::vector<std::string> SplitLines(const std::string& bytes) {
  // For "a\r\nb\rc\n" the result is a, b, c, with CR LF skipped as one end. A final line end adds
  // no empty line, but "a\n\nb" gives a, an empty line, then b.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.emplace_back(bytes, start, end - start);
    // end + 1 < size keeps the look-ahead in range when CR is the last byte.
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

TextFileStatus ReadFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::error_code ec;
  // An empty path is Missing without touching the file system.
  if (path.empty() || !fs::exists(path, ec)) return TextFileStatus::Missing;
  if (!fs::is_regular_file(path, ec)) return TextFileStatus::Unreadable;
  const auto size = fs::file_size(path, ec);
  if (ec) return TextFileStatus::Unreadable;
  if (size > kMaxTextFileBytes) return TextFileStatus::TooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) return TextFileStatus::Unreadable;
  bytes.assign(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A read that yields fewer bytes than the size taken earlier leaves bytes empty and returns
  // Unreadable.
  if (static_cast<std::uintmax_t>(in.gcount()) != size) {
    bytes.clear();
    return TextFileStatus::Unreadable;
  }
  // A NUL byte anywhere makes the file Binary, though the bytes stay in the out parameter.
  if (bytes.find('\0') != std::string::npos) return TextFileStatus::Binary;
  return TextFileStatus::Ok;
}

TextFile ReadTextFile(const std::string& path) {
  TextFile result;
  std::string bytes;
  result.status = ReadFileBytes(path, bytes);
  if (!result.ok()) return result;
  // A DOS end-of-file mark ends the text, alone on a line or after the last one.
  bytes.erase(std::min(bytes.find('\x1A'), bytes.size()));
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  bool lost = false;
  if (HasHighBytes(bytes)) {
    // When no conversion is returned, the bytes stay as they are and are read as Windows-1252.
    // utf8Lines is split from the bytes before conversion, and only when characters were lost.
    if (auto converted = Utf8ToCp1252(bytes, &lost)) {
      if (lost) result.utf8Lines = SplitLines(bytes);
      bytes = std::move(*converted);
    }
  }
  // A file of only spaces, tabs and line ends, or one emptied by the end-of-file mark, is Empty,
  // and any UTF-8 lines go with it.
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
    result.status = TextFileStatus::Empty;
    result.utf8Lines.clear();
    return result;
  }
  result.lines = SplitLines(bytes);
  return result;
}

std::string TextFileProblem(TextFileStatus status, const std::string& path) {
  switch (status) {
    case TextFileStatus::Ok: return {};
    case TextFileStatus::Missing: return "File " + path + " was not found.";
    case TextFileStatus::Unreadable: return "File " + path + " could not be read.";
    case TextFileStatus::Empty: return "File " + path + " is empty.";
    case TextFileStatus::Binary: return "File " + path + " is not a text file.";
    case TextFileStatus::TooLarge: return "File " + path + " is too large to read.";
  }
  return {};
}

}  // namespace trv
