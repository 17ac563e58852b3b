/*
 * Gives tests a private temporary folder that is made with mkdtemp and removed with all its
 * contents when the object is destroyed. It also reads and writes whole files in binary mode and
 * runs shell commands through popen, returning their exit code and standard output.
 */
#include "tests/support/test_files.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trv::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trivanta-XXXXXX").string();
  // mkdtemp fills in the six X's of pattern in place, so the same string serves as both the
  // template and the name of the new folder.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Owner permissions are given back to the folder first, so a test that took them away does not
  // stop remove_all. Errors go to ec, so the destructor never throws.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
  const std::string p = file(name);
  std::ofstream out(p, std::ios::binary);
  out << bytes;
  return p;
}

std::string ReadBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int RunCommand(const std::string& command, std::string* output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  std::string text;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) text.append(buffer.data(), n);
  const int status = pclose(pipe);
  if (output) *output = text;
  // A command that ends by a signal returns -1, the same value as a failed popen.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace trv::test
