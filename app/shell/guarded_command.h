#pragma once
// Runs a command so that an error escaping from a computation is reported in a
// message box instead of ending the program, as the event loop cannot carry
// an exception.

#include <functional>

#include "core/host/host.h"

namespace trv::app {

void RunGuarded(Host& host, const std::function<void()>& command);

}  // namespace trv::app
