#pragma once
// The main window's command vocabulary as data: every menu, submenu, separator,
// caption, shortcut, hint and help topic in menu order, the tool bar's buttons,
// each command's symbol, and the settings with which each file command sets up
// the open-file dialog.
// The main window builds its menus and tool bar from these tables alone.

#include <span>
#include <string>

namespace trv::app {

enum class CommandKind {
  Menu,          // opens a submenu (the rows after it, one level deeper)
  Separator,
  Shell,         // a command of the main window itself
  File,          // asks for a data file, runs the computation, shows its report
  Dialog,        // shows a dialog that handles its own results
  DialogReport,  // shows a dialog that may name a report to show
  Projection,    // a projection command (zone selection, then its dialog)
  Setting,       // a checkable on/off setting, kept in the stored settings
};

struct MenuCommand {
  int depth = 0;  // 0: on the menu bar
  CommandKind kind = CommandKind::Separator;
  const char* caption = "";
  const char* shortcut = "";  // in QKeySequence's portable text, "" for none
  int helpTopic = 0;          // 0: none
  const char* hint = "";
  const char* handler = "";   // the name a computation registers under
};

struct ToolButton {
  const char* hint;
  const char* handler;
};

struct CommandSymbol {
  const char* handler;
  const char* icon;  // a bundled drawing (app/icons/<icon>.svg)
  bool themed;       // a standard action's: the desktop's icon theme first
};

// How a file command sets the open-file dialog's default name.
enum class DefaultName { Unchanged, CurrentFile, Fixed };

struct FileCommandSettings {
  const char* handler;
  const char* title;  // with its leading and trailing blank
  DefaultName defaultName;
  const char* fixedName;  // for DefaultName::Fixed
  int filterIndex;        // 0: unchanged
  int helpTopic;
  bool mustExist;         // false: the option is left as it stands (cleared)
};

std::span<const MenuCommand> MenuCommands();
std::span<const ToolButton> ToolButtons();
std::span<const FileCommandSettings> FileCommands();
// The symbol of every command that has one, menu item and tool button alike.
std::span<const CommandSymbol> CommandSymbols();
const CommandSymbol* FindCommandSymbol(const std::string& handler);  // nullptr: none
// Either table's settings for a handler.
const FileCommandSettings* FindFileCommand(const char* handler);

// The menus added to the classic ones above, which stay exactly as they are:
// a second table of the same form, whose menus stand after "Programs" on the
// menu bar, and the file settings of its file commands.
std::span<const MenuCommand> ExtraMenuCommands();
std::span<const FileCommandSettings> ExtraFileCommands();

// The open-file dialog's filter list, shared by every file dialog of the shell.
inline constexpr const char* kFileFilters =
    "Data files|*.dat|Output files (*.out)|*.out|Plain text files (*.txt)|*.txt|"
    "Rich text files (*.rtf)|*.rtf|Points files (*.pts)|*.pts|Script files (*.scr)|*.scr|"
    "Coordinate files (*.crd)|*.crd|Geocentric coordinate files (*.XYZ)|*.XYZ|"
    "Camera/Fiducial file (*.fid)|*.fid|Space resection files (*.res)|*.res|"
    "Space intersection files (*.int)|*.int|all files (*.*)|*.*";

// The magnetic field command, hidden when no coefficient file is found, and the
// tool button that runs the same dialog under a handler name of its own.
inline constexpr const char* kMagneticFieldHandler = "Magneticfieldparameterscomputations1Click";
inline constexpr const char* kMagneticFieldButtonHandler = "MagneticFieldComputatons1Click";

// The adjustment of a field-observation file, in the extra menus.
inline constexpr const char* kFieldNetworkHandler = "FieldNetworkAdjustment1Click";
inline constexpr const char* kControlSurveyHandler = "ControlSurveyAdjustment1Click";
// The imports of other programs' field data into a field file.
inline constexpr const char* kImportGvxHandler = "ImportGvx1Click";
inline constexpr const char* kImportLandXmlHandler = "ImportLandXml1Click";
inline constexpr const char* kImportGsiHandler = "ImportGsi1Click";
inline constexpr const char* kImportGamaHandler = "ImportGama1Click";

// The setting that appends the statistical testing to the adjustment reports.
inline constexpr const char* kStatisticsSettingHandler = "StatisticalTesting1Click";

}  // namespace trv::app
