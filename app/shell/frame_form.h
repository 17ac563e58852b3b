#pragma once
// TFrameForm, the main window: the document area, the menus and tool bar built
// from the command table, the clock in the status panel, and the program's
// start (settings, coefficient-file check, about box, placement) and end
// (the save question for modified documents, settings written back). Beyond
// the classic frame it keeps a recent-files list, opens files dropped on it,
// and remembers its size and place between runs.

#include <QDate>
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/document/document_owner.h"
#include "app/shell/command_registry.h"
#include "app/shell/file_command.h"
#include "app/shell/recent_files.h"

class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;

namespace trv::app {

class ChildForm;
class ViewForm;

// The one message shown when the geomagnetic coefficient files are missing.
inline constexpr const char* kMissingCoefficientsMessage =
    "The coefficient files for the magnetic field parameters option\r are not in the same "
    "subdirectory as Trivanta.\r Please reinstall the software. This option has been disabled.";

class FrameForm : public QMainWindow, public ShellServices, public DocumentOwner {
  Q_OBJECT

 public:
  struct Options {
    QString programDir;         // where the ".cof" files are looked for (the data folder)
    bool showAboutBox = true;   // the about box at start
    std::function<QDateTime()> clock;  // the current date and time
  };

  FrameForm(Host& host, AppState& state, Options options, QWidget* parent = nullptr);
  ~FrameForm() override;

  // The start-up steps: settings, coefficient files, about box (shown with
  // the main window, over it), clock, placement.
  void startUp();

  // ShellServices and DocumentOwner.
  QWidget* mainWindow() override { return this; }
  Host& host() override { return host_; }
  AppState& state() override { return state_; }
  void showReport(const std::string& path) override;
  void openFile(const std::string& path) override { openDocumentFile(path); }
  void newDocument() override;
  void openDocument() override;
  void exitProgram() override;
  void fileSavedAs(const std::string& path) override;
  QMenu* recentFilesMenu() override { return recentMenu_; }

  // Opens a file in a new document window (the open dialog's choice, a
  // recent file, a dropped file, a file named on the command line). Null when
  // it could not be read (after a message).
  ChildForm* openDocumentFile(const std::string& path);
  // New, Open and Window > Cascade: every document at its cascade offset, all
  // of one size that fits the area; the top one last.
  void cascadeDocuments();
  const RecentFiles& recentFiles() const { return recent_; }
  QString workingFolder() const override { return workingFolder_; }
  QPrinter& printer() override;

  // Runs the command of a menu item or tool button by its handler name.
  void runCommand(const std::string& handler);

  QAction* menuCommand(const std::string& handler) const;
  const std::vector<QAction*>& toolCommands() const { return toolCommands_; }
  QToolBar* toolBar() const { return toolBar_; }
  QMdiArea* mdiArea() const { return mdi_; }
  ViewForm* viewer() const { return viewer_; }
  OpenDialogState& openDialog() { return openDialog_; }
  ChildForm* activeChild() const;
  std::vector<ChildForm*> children() const;
  QLabel* dateLabel() const { return dateLabel_; }
  QLabel* timeLabel() const { return timeLabel_; }
  QFrame* bevel() const { return bevel_; }
  QDialog* startupAboutBox() const;

  void tick();  // Timer1Timer
  void layoutClock();  // Resize: the bevel and its two labels

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenus();
  void buildToolBar();
  void buildStatusPanel();
  void rebuildMenuBar();
  void fillWindowMenu();
  void arrangeIcons();
  void showDocument(ChildForm* child);
  void fillRecentMenu();
  void noteRecentFile(const std::string& path);
  void updateRecentMenu();
  void showAbout();
  void showStartupAbout();
  bool isBuilt(const std::string& handler) const;
  void addMenuRows(std::span<const MenuCommand> rows, bool extra);

  Host& host_;
  AppState& state_;
  Options options_;
  QString workingFolder_;
  QMdiArea* mdi_;
  QMenu* fileMenu_ = nullptr;
  QMenu* programsMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  std::vector<QMenu*> extraMenus_;  // after Programs, from the extra command table
  QMenu* recentMenu_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  QAction* windowListSeparator_ = nullptr;
  class MenuHelpKey* menuHelp_ = nullptr;
  RecentFiles recent_;
  std::map<std::string, QAction*> menuCommands_;
  std::vector<QAction*> toolCommands_;
  QToolBar* toolBar_ = nullptr;
  QFrame* bevel_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QLabel* timeLabel_ = nullptr;
  QTimer* clockTimer_ = nullptr;
  QDate shownDate_;
  QPointer<QDialog> aboutAtStart_;
  bool aboutShown_ = false;
  ViewForm* viewer_;
  OpenDialogState openDialog_;
};

}  // namespace trv::app
