#include "app/shell/command_registry.h"

#include <map>

namespace trv::app {

namespace {
std::map<std::string, CommandAction>& Registry() {
  static std::map<std::string, CommandAction> registry;
  return registry;
}
}  // namespace

void RegisterCommand(const std::string& handler, CommandAction action) {
  Registry()[handler] = std::move(action);
}

const CommandAction* FindCommandAction(const std::string& handler) {
  auto it = Registry().find(handler);
  return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace trv::app
