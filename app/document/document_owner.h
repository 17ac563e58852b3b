#pragma once
// What a document window needs of the main window that holds it.

#include <QString>
#include <string>

#include "core/host/host.h"
#include "core/state/app_state.h"

class QMenu;
class QPrinter;

namespace trv::app {

class DocumentOwner {
 public:
  virtual ~DocumentOwner() = default;
  virtual Host& host() = 0;
  virtual AppState& state() = 0;
  virtual void newDocument() = 0;   // the main window's New1Click
  virtual void openDocument() = 0;  // the main window's OpenWindow
  virtual void exitProgram() = 0;   // the main window's Exit1Click
  // Where a new document without a folder is saved: the folder the program
  // started in.
  virtual QString workingFolder() const = 0;
  // The current printer, shared by every document window.
  virtual QPrinter& printer() = 0;
  // A document was saved under a name the user chose (for the recent files).
  virtual void fileSavedAs(const std::string&) {}
  // The recent-files submenu that every File menu shows, if there is one.
  virtual QMenu* recentFilesMenu() { return nullptr; }
};

}  // namespace trv::app
