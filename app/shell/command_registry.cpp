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

std::vector<std::string> RegisteredHandlers() {
  std::vector<std::string> handlers;
  for (const auto& entry : Registry()) handlers.push_back(entry.first);
  return handlers;
}

}  // namespace trv::app
