#include "core/io/file_names.h"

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

}  // namespace trv
