#include "core/io/file_names.h"

#include <filesystem>
#include <system_error>

namespace trv {

namespace {
size_t NameStart(const std::string& name) {
  const size_t slash = name.find_last_of("/\\:");
  return slash == std::string::npos ? 0 : slash + 1;
}

size_t DotPosition(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < NameStart(name)) return std::string::npos;
  return dot;
}
}  // namespace

std::string ChangeFileExt(const std::string& name, const std::string& extension) {
  const size_t dot = DotPosition(name);
  return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

std::string ExtractFileExt(const std::string& name) {
  const size_t dot = DotPosition(name);
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ExtractFileName(const std::string& name) { return name.substr(NameStart(name)); }

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ea, eb;
  const auto ca = std::filesystem::weakly_canonical(a, ea);
  const auto cb = std::filesystem::weakly_canonical(b, eb);
  if (ea || eb) return a == b;
  return ca == cb;
}

std::string OutputReplacesDataMessage(const std::string& output) {
  return "Writing " + output +
         " would replace the data file. Please give the data file another extension.";
}

}  // namespace trv
