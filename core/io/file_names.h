#pragma once
// File-name helpers for the reports written beside a data file.

#include <string>

namespace trv {

// The name with its extension replaced (or added): ("C:/a/net.dat", ".OUT") -> "C:/a/net.OUT".
// Only the last path component's extension counts.
std::string ChangeFileExt(const std::string& name, const std::string& extension);

// The extension of the last path component, with its dot ("" when none).
std::string ExtractFileExt(const std::string& name);

// The last path component.
std::string ExtractFileName(const std::string& name);

}  // namespace trv
