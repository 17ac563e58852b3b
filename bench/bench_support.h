#pragma once
// What the benchmark programs share: a host that answers nothing and asks
// nothing, so a computation runs unattended (a message still goes to standard
// error, so a run that fails says why), and the process's resident memory.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "core/host/host.h"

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

}  // namespace trv::bench
