#pragma once
// The File menu's list of recently used files: the last eight opened or saved
// under a new name, newest first, kept in the settings ("Recent/file1" ...).

#include <string>
#include <vector>

#include "core/host/host.h"

namespace trv::app {

class RecentFiles {
 public:
  static constexpr int kMost = 8;

  void load(Host& host);
  void save(Host& host) const;
  // Puts the path first, dropping an older entry of the same path and any
  // beyond the eighth.
  void add(const std::string& path);
  void remove(const std::string& path);
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace trv::app
