#include "core/install/program_files.h"

#include <string>
#include <system_error>

namespace trv {

namespace {

// The installed folder `name` when it exists, else the build-tree folder.
// TRIVANTA_SHARE_FROM_BIN is the installed share folder relative to the
// installed program's folder, as the build's install directories make it
// ("../share/trivanta" by default).
std::filesystem::path Either(const std::filesystem::path& programDir, const char* name,
                             const std::filesystem::path& besideProgram) {
  const std::filesystem::path installed =
      (programDir / TRIVANTA_SHARE_FROM_BIN / name).lexically_normal();
  std::error_code error;
  return std::filesystem::is_directory(installed, error) ? installed : besideProgram;
}

}  // namespace

std::filesystem::path RunningProgramDir() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : program.parent_path();
}

std::filesystem::path HelpDir(const std::filesystem::path& programDir) {
  return Either(programDir, "help", programDir / "help");
}

std::filesystem::path DataDir(const std::filesystem::path& programDir) {
  return Either(programDir, "data", programDir);
}

std::filesystem::path HelpPagePath(const std::filesystem::path& programDir, int topic) {
  return HelpDir(programDir) / (topic <= 1 ? std::string("index.html")
                                           : std::to_string(topic) + ".html");
}

}  // namespace trv
