#pragma once
// Writes a report file: Windows-1252 text, every line ended by CR LF. Every write
// is checked; the first failure sticks, so a caller can write a whole report and
// ask once at the end whether it all reached the disk.
//
// The text goes to a temporary file beside the target, which is renamed over
// the target only when every write and the close succeeded: a run that fails
// while writing (a full disk) leaves the previous file as it was. A target
// that is a symbolic link is replaced where the link points; the previous
// file's permissions are kept. A device or pipe (/dev/full, a FIFO) cannot be
// replaced and is written directly.

#include <cstdio>
#include <stdexcept>
#include <string>

namespace trv {

// The finiteness gate of every written text: a ReportWriter given text that
// holds a value that was not finite (core/text/format.h) throws this, so the
// run ends with kNotFiniteMessage and its abandoned writers leave every file
// as it was. The front ends show what() as the computation's failure.
class NotFiniteResult : public std::runtime_error {
 public:
  NotFiniteResult();
};

class ReportWriter {
 public:
  ReportWriter() = default;
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;
  // A writer never closed was abandoned: its temporary file is removed and
  // the target left alone.
  ~ReportWriter();

  // Starts a new text for the file, or one that continues the file as it
  // stands (copied into the temporary file first).
  bool open(const std::string& path);
  bool openAppend(const std::string& path);

  void write(const std::string& text);      // text as it stands
  void line(const std::string& text = {});  // text followed by CR LF
  // Bytes that are not text (a picture), written without the gate.
  void writeBytes(const std::string& bytes);

  bool ok() const { return file_ != nullptr && !failed_; }
  // Flushes and closes, then puts the text in place of the file; false (and
  // the file untouched) when any write, the close or the rename failed.
  bool close();
  const std::string& path() const { return path_; }

 private:
  bool start(const std::string& path, bool keepText);
  void discard();
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string path_;       // as the caller named it
  std::string target_;     // the file replaced: path_, or where its link points
  std::string temporary_;  // beside target_
};

// Writes a whole text (lines already joined with CR LF) to a file: false on failure.
bool WriteWholeFile(const std::string& path, const std::string& text);
// The same for bytes that are not text (a picture).
bool WriteBinaryFile(const std::string& path, const std::string& bytes);

// A report written in several passes, each by its own ReportWriter (an
// adjustment's listing, results and statistics): the passes write the working
// file beside the report, and the report is replaced only by commit(), so a
// pass that fails to write leaves the previous report as it was. A staged
// file never committed is removed. What is not a regular file (a folder, a
// device) is its own working file, so the passes meet it as it is.
class StagedFile {
 public:
  explicit StagedFile(const std::string& path);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  const std::string& workingPath() const { return working_; }
  // Puts the working file in place of the report: false when the rename
  // failed or no pass wrote anything.
  bool commit();

 private:
  std::string target_, working_;
};

}  // namespace trv
