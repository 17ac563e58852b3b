#include "core/io/report_writer.h"

#include "core/text/format.h"

namespace trv {

namespace {
// Reports of large networks run to millions of lines: few, large writes.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
}  // namespace

ReportWriter::~ReportWriter() { abandon(); }

void ReportWriter::abandon() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  run_.closed(path_, false);
}

bool ReportWriter::start(const std::string& path, bool append) {
  abandon();
  path_ = path;
  failed_ = false;
  if (path.empty()) return false;
  file_ = run_.open(path, append);
  if (!file_) return false;
  std::setvbuf(file_, nullptr, _IOFBF, kBufferBytes);
  return true;
}

bool ReportWriter::open(const std::string& path) { return start(path, false); }
bool ReportWriter::openAppend(const std::string& path) { return start(path, true); }

NotFiniteResult::NotFiniteResult() : std::runtime_error(kNotFiniteMessage) {}

void ReportWriter::write(const std::string& text) {
  if (HoldsNotFinite(text)) throw NotFiniteResult();
  writeBytes(text);
}

void ReportWriter::writeBytes(const std::string& text) {
  if (!file_ || failed_ || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

void ReportWriter::line(const std::string& text) {
  write(text);
  write("\r\n");
}

bool ReportWriter::close() {
  if (!file_) return false;
  bool good = !failed_;
  if (std::fflush(file_) != 0) good = false;
  if (std::fclose(file_) != 0) good = false;
  file_ = nullptr;
  good = run_.closed(path_, good) && good;
  failed_ = !good;
  return good;
}

bool WriteWholeFile(RunOutputs& run, const std::string& path, const std::string& text) {
  if (HoldsNotFinite(text)) throw NotFiniteResult();
  return WriteBinaryFile(run, path, text);
}

bool WriteBinaryFile(RunOutputs& run, const std::string& path, const std::string& bytes) {
  ReportWriter w(run);
  if (!w.open(path)) return false;
  w.writeBytes(bytes);
  return w.close();
}

}  // namespace trv
