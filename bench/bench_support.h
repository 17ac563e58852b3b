#pragma once
// What the benchmark programs share: a host that answers nothing and asks
// nothing, so a computation runs unattended (a message still goes to standard
// error, so a run that fails says why) and puts each output in place as it is
// written, the process's resident memory, the elapsed time, and the generated
// data files.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "core/host/host.h"
#include "core/io/run_outputs.h"

namespace trv::bench {

class SilentHost : public Host {
 public:
  std::optional<std::string> openFileName(const FileRequest&) override { return {}; }
  std::optional<std::string> saveFileName(const FileRequest&) override { return {}; }
  int showResults(const std::string&, const std::string&) override { return ResultClose; }
  void copyToClipboard(const std::string&) override {}
  bool printText(const std::string&) override { return false; }
  std::optional<std::string> readSetting(const std::string&, const std::string&) override {
    return {};
  }
  void writeSetting(const std::string&, const std::string&, const std::string&) override {}
  void showHelp(int) override {}

 protected:
  void showMessage(const std::string& text, MessageKind, const std::string&) override {
    std::cerr << text << '\n';
  }
  Answer askQuestion(const std::string&, bool, const std::string&) override { return Answer::No; }

 private:
  RunOutputs eachFile_{*this, RunOutputs::Commit::EachFile};
};

// A field of /proc/self/status ("VmRSS:" now, "VmHWM:" the peak) in MiB.
inline double ResidentMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

inline double PeakMemoryMiB() { return ResidentMiB("VmHWM:"); }

// Starts a new peak at the present resident size.
inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// A generated network of count stations in the temporary folder,
// "trivanta-bench-KIND-COUNT.dat" (or the extension given), made with seed 1
// when it is not there yet and used as it is after.
template <class Generator>
std::string GeneratedFile(const std::string& kind, int count,
                          const std::string& extension = ".dat") {
  const auto path = std::filesystem::temp_directory_path() /
                    ("trivanta-bench-" + kind + "-" + std::to_string(count) + extension);
  if (!std::filesystem::exists(path)) Generator(count, 1).write(path);
  return path.string();
}

// The programs' "OPTION N FILE [SEED]": writes a generated network of N
// stations (seed 1 unless given) and gives the exit status; nothing when the
// arguments ask for something else.
template <class Generator>
std::optional<int> GenerateOption(int argc, char** argv, const std::string& option) {
  if (argc < 4 || argv[1] != option) return std::nullopt;
  const int count = std::stoi(argv[2]);
  const std::uint64_t seed = argc > 4 ? std::stoull(argv[4]) : 1;
  return Generator(count, seed).write(argv[3]) ? 0 : 1;
}

}  // namespace trv::bench
