#include "core/io/report_writer.h"

namespace trv {

ReportWriter::~ReportWriter() { close(); }

bool ReportWriter::openMode(const std::string& path, const char* mode) {
  close();
  path_ = path;
  failed_ = false;
  file_ = path.empty() ? nullptr : std::fopen(path.c_str(), mode);
  return file_ != nullptr;
}

bool ReportWriter::open(const std::string& path) { return openMode(path, "wb"); }
bool ReportWriter::openAppend(const std::string& path) { return openMode(path, "ab"); }

void ReportWriter::write(const std::string& text) {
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
  failed_ = !good;
  return good;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  ReportWriter w;
  if (!w.open(path)) return false;
  w.write(text);
  return w.close();
}

}  // namespace trv
