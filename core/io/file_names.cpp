#include "core/io/file_names.h"

#include <filesystem>
#include <system_error>

namespace trv {

namespace {
namespace fs = std::filesystem;

size_t NameStart(const std::string& name) {
  const size_t slash = name.find_last_of("/\\:");
  return slash == std::string::npos ? 0 : slash + 1;
}

size_t DotPosition(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < NameStart(name)) return std::string::npos;
  return dot;
}

// The absolute path a write to `name` would reach. A link whose target does
// not exist yet is followed by hand: opening it for writing creates the target,
// and weakly_canonical would leave such a link unresolved.
fs::path WrittenPath(const std::string& name, std::error_code& ec) {
  fs::path p = fs::absolute(name, ec);
  for (int hops = 0; !ec && hops < 40; ++hops) {
    std::error_code probe;
    if (!fs::is_symlink(fs::symlink_status(p, probe)) || fs::exists(p, probe)) break;
    const fs::path target = fs::read_symlink(p, probe);
    if (probe) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return ec ? p : fs::weakly_canonical(p, ec);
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
  // Two existing names are one file also as hard links to it (or, on a file
  // system that ignores case, as spellings differing only in case).
  if (fs::exists(a, ea) && fs::exists(b, eb)) return fs::equivalent(a, b, ea) && !ea;
  const fs::path ca = WrittenPath(a, ea);
  const fs::path cb = WrittenPath(b, eb);
  if (ea || eb) return a == b;
  return ca == cb;
}

std::string OutputReplacesDataMessage(const std::string& output) {
  return "Writing " + output +
         " would replace the data file. Please give the data file another extension.";
}

}  // namespace trv
