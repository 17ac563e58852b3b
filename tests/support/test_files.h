#pragma once
// Temporary folders and whole-file reads for tests.

#include <string>

namespace trv::test {

// A fresh empty folder, removed with everything in it when the object dies.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // The path of a file inside the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes as they stand (give "\r\n" explicitly for CR LF).
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

std::string ReadBytes(const std::string& path);

// Runs a shell command, returning its exit code and what it printed on stdout.
int RunCommand(const std::string& command, std::string* output = nullptr);

}  // namespace trv::test
