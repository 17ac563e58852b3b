#include "core/io/report_writer.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>

#include "core/io/text_file.h"
#include "core/text/format.h"

namespace trv {

namespace fs = std::filesystem;

namespace {

// Reports of large networks run to millions of lines: few, large writes.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

// A name beside target that no other writer, in this process or another, uses.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  return target + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

std::string ReplacedFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  const fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target.string();
}

// Renames temporary over target, giving it the permissions target had.
bool ReplaceFile(const std::string& temporary, const std::string& target) {
  std::error_code ec;
  const fs::file_status before = fs::status(target, ec);
  if (!ec && fs::exists(before)) fs::permissions(temporary, before.permissions(), ec);
  return std::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

ReportWriter::~ReportWriter() { discard(); }

bool ReportWriter::start(const std::string& path, bool keepText) {
  discard();
  path_ = path;
  failed_ = false;
  if (path.empty()) return false;
  target_ = ReplacedFile(path);
  temporary_.clear();
  std::error_code ec;
  if (fs::exists(target_, ec) && !fs::is_regular_file(target_, ec)) {
    // A device or pipe cannot be replaced: it is written as it stands.
    file_ = std::fopen(target_.c_str(), keepText ? "ab" : "wb");
    return file_ != nullptr;
  }
  temporary_ = TemporaryName(target_);
  if (keepText && FileExists(target_)) {
    // The text so far is copied by the file system, whatever its size.
    if (!fs::copy_file(target_, temporary_, fs::copy_options::none, ec)) return false;
    file_ = std::fopen(temporary_.c_str(), "ab");
  } else {
    file_ = std::fopen(temporary_.c_str(), "wbx");
  }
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

void ReportWriter::discard() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

bool ReportWriter::close() {
  if (!file_) return false;
  bool good = !failed_;
  if (std::fflush(file_) != 0) good = false;
  if (std::fclose(file_) != 0) good = false;
  file_ = nullptr;
  if (!temporary_.empty()) {
    good = good && ReplaceFile(temporary_, target_);
    if (!good) std::remove(temporary_.c_str());
  }
  failed_ = !good;
  return good;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  if (HoldsNotFinite(text)) throw NotFiniteResult();
  return WriteBinaryFile(path, text);
}

bool WriteBinaryFile(const std::string& path, const std::string& bytes) {
  ReportWriter w;
  if (!w.open(path)) return false;
  w.writeBytes(bytes);
  return w.close();
}

StagedFile::StagedFile(const std::string& path) : target_(ReplacedFile(path)) {
  std::error_code ec;
  const bool replaceable = !fs::exists(target_, ec) || fs::is_regular_file(target_, ec);
  working_ = replaceable ? TemporaryName(target_) : target_;
}

StagedFile::~StagedFile() {
  if (!working_.empty() && working_ != target_) std::remove(working_.c_str());
}

bool StagedFile::commit() {
  if (working_ == target_) return true;  // written in place, like a ReportWriter
  if (working_.empty() || !FileExists(working_)) return false;
  const bool replaced = ReplaceFile(working_, target_);
  if (replaced) working_.clear();
  return replaced;
}

}  // namespace trv
