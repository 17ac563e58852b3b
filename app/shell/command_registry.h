#pragma once
// How a computation plugs into the main window's command table. The table (one
// data table, see command_table) names each command by its handler name, such as
// "CourseInverse1Click"; a computation registers what runs for that name from its
// own file, and a command with nothing registered is shown disabled.
//
//   static const trv::app::CommandRegistrar area{"Area1Click",
//       trv::app::FileComputation{[](trv::app::ShellServices& shell, std::string& name) {
//         return trv::RunArea(shell.host(), name); }}};

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/host/host.h"
#include "core/state/app_state.h"

class QWidget;

namespace trv::app {

// What the main window offers a running command.
class ShellServices {
 public:
  virtual ~ShellServices() = default;
  virtual QWidget* mainWindow() = 0;
  virtual Host& host() = 0;
  virtual AppState& state() = 0;
  // Shows a report file in the viewer; nothing happens for an empty or missing name.
  virtual void showReport(const std::string& path) = 0;
  // Opens a file in a new document window (a message when it cannot be read).
  virtual void openFile(const std::string& path) = 0;
};

// A command of kind dialog, dialog-report or projection: shows its own dialog
// and handles its results (calling showReport for a report it wrote).
using DialogCommand = std::function<void(ShellServices&)>;

// A command of kind file: the shell asks for the data file with the command's
// dialog settings, then calls this with the chosen name. The computation may
// replace the name by its report's; true means show that report.
using FileComputation = std::function<bool(ShellServices&, std::string& fileName)>;

using CommandAction = std::variant<DialogCommand, FileComputation>;

// Registers the action for a handler name; a later registration replaces an earlier one.
void RegisterCommand(const std::string& handler, CommandAction action);
// The registered action, or nullptr when the command is not built.
const CommandAction* FindCommandAction(const std::string& handler);
// Every handler name registered, in alphabetical order.
std::vector<std::string> RegisteredHandlers();

struct CommandRegistrar {
  CommandRegistrar(const std::string& handler, CommandAction action) {
    RegisterCommand(handler, std::move(action));
  }
};

}  // namespace trv::app
