#pragma once
// "Coordinates by trilateration" on the desktop: the observation file (the
// shared file filters, data files first), then the report's name in a save
// dialog that offers the observation file's name with ".OUT" (the points file
// goes beside the report with ".PTS"); the computation; the report shown
// after a successful run.

#include <functional>
#include <string>

#include "core/host/host.h"

namespace trv::app {

// The open dialog starts at and leaves `fileName` (the current file name).
void RunTrilaterationCommand(Host& host, std::string& fileName,
                             const std::function<void(const std::string&)>& showReport);

}  // namespace trv::app
