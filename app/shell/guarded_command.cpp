/*
 * Runs a command and turns an escaping standard exception into an error message shown through the
 * host.
 */
#include "app/shell/guarded_command.h"

#include <exception>
#include <new>
#include <string>

namespace trv::app {

void RunGuarded(Host& host, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::bad_alloc&) {
    host.message("There is not enough memory for this computation.", MessageKind::Error);
  } catch (const std::exception& error) {
    host.message(std::string("The computation stopped with an error: ") + error.what(),
                 MessageKind::Error);
  }
}

}  // namespace trv::app
