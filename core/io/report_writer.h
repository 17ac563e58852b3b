#pragma once
// Writes a report file: Windows-1252 text, every line ended by CR LF. Every write
// is checked; the first failure sticks, so a caller can write a whole report and
// ask once at the end whether it all reached the disk.
//
// The text goes to the output's staged file in the run's output set
// (core/io/run_outputs.h), which puts it in place of the file with the run's
// other outputs once the run has succeeded: a run that fails while writing (a
// full disk) leaves the previous file as it was. A failed write also keeps the
// run from being committed.

#include <cstdio>
#include <stdexcept>
#include <string>

#include "core/io/run_outputs.h"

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
  explicit ReportWriter(RunOutputs& run) : run_(run) {}
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;
  // A writer never closed was abandoned: its text does not count as written.
  ~ReportWriter();

  // Starts a new text for the output, or one that continues its text (this
  // run's, else the file as it stands).
  bool open(const std::string& path);
  bool openAppend(const std::string& path);

  void write(const std::string& text);      // text as it stands
  void line(const std::string& text = {});  // text followed by CR LF
  // Bytes that are not text (a picture), written without the gate.
  void writeBytes(const std::string& bytes);

  bool ok() const { return file_ != nullptr && !failed_; }
  // Flushes and closes the text: false when any write or the close failed.
  bool close();
  const std::string& path() const { return path_; }

 private:
  bool start(const std::string& path, bool append);
  void abandon();
  RunOutputs& run_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string path_;
};

// Writes a whole text (lines already joined with CR LF) as an output of the
// run: false on failure.
bool WriteWholeFile(RunOutputs& run, const std::string& path, const std::string& text);
// The same for bytes that are not text (a picture).
bool WriteBinaryFile(RunOutputs& run, const std::string& path, const std::string& bytes);

}  // namespace trv
