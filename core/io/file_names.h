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

// True when writing to one name would change the file the other names,
// existing or not: another spelling of the path, a symbolic link (also one
// whose target is not there yet), a hard link. Names that cannot be resolved
// are compared as written.
bool SameFile(const std::string& a, const std::string& b);

// The refusal shown when writing `output` would replace the data file it is
// computed from.
std::string OutputReplacesDataMessage(const std::string& output);

}  // namespace trv
