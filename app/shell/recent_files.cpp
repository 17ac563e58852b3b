/*
 * Keeps up to kMost paths, newest first, loaded from and saved to the keys "file1" to "file8" in
 * the "Recent" group.
 */
#include "app/shell/recent_files.h"

#include <algorithm>

namespace trv::app {

namespace {
constexpr const char* kGroup = "Recent";
std::string Key(int i) { return "file" + std::to_string(i + 1); }
}  // namespace

void RecentFiles::load(Host& host) {
  paths_.clear();
  for (int i = 0; i < kMost; ++i) {
    const std::optional<std::string> path = host.readSetting(kGroup, Key(i));
    // Missing or empty entries are skipped, so gaps close up.
    if (path && !path->empty()) paths_.push_back(*path);
  }
}

void RecentFiles::save(Host& host) const {
  for (int i = 0; i < kMost; ++i) {
    // Slots beyond the list are written empty, which clears entries left by a longer list.
    host.writeSetting(kGroup, Key(i), i < static_cast<int>(paths_.size()) ? paths_[i] : "");
  }
}

void RecentFiles::add(const std::string& path) {
  remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kMost) paths_.resize(kMost);
}

void RecentFiles::remove(const std::string& path) {
  paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

}  // namespace trv::app
