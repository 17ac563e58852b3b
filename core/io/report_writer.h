#pragma once
// Writes a report file: Windows-1252 text, every line ended by CR LF. Every write
// is checked; the first failure sticks, so a caller can write a whole report and
// ask once at the end whether it all reached the disk.

#include <cstdio>
#include <string>

namespace trv {

class ReportWriter {
 public:
  ReportWriter() = default;
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;
  ~ReportWriter();

  // Creates (truncates) the file, or appends to it.
  bool open(const std::string& path);
  bool openAppend(const std::string& path);

  void write(const std::string& text);      // text as it stands
  void line(const std::string& text = {});  // text followed by CR LF

  bool ok() const { return file_ != nullptr && !failed_; }
  // Flushes and closes; false when any write or the close failed.
  bool close();
  const std::string& path() const { return path_; }

 private:
  bool openMode(const std::string& path, const char* mode);
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string path_;
};

// Writes a whole text (lines already joined with CR LF) to a file: false on failure.
bool WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace trv
