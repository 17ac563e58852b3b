#pragma once
// TChild, a document window: a plain-text editor (Memo1) for a data file, with
// its own File and Edit menus (shown in the main window's menu bar while it is
// active), a tool bar and font boxes. It saves with one backup (.BAK), asks
// before discarding changes, finds and replaces, and prints.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "app/document/document_file.h"
#include "app/document/document_owner.h"
#include "app/document/text_search.h"
#include "app/host/print_jobs.h"

class QAction;
class QComboBox;
class QMenu;
class QTextEdit;

namespace trv::app {

class FindDialog;

class ChildForm : public QWidget {
  Q_OBJECT

 public:
  explicit ChildForm(DocumentOwner& owner, QWidget* parent = nullptr);

  // Remembers the document's name (and makes it the current file name).
  void parseFile(const std::string& path);
  // Loads a file; false (after a message) when it cannot be read as text.
  bool open(const std::string& path);

  // Save1Click; false when the file could not be written or the user declined
  // to replace a file that a new document's made-up name happens to name.
  bool save();
  bool saveAs();  // SaveAs1Click; false when cancelled or not written
  // The save question for a modified document: false when the user cancelled
  // or the save failed, so the window must stay.
  bool confirmClose();
  void closeByCommand();  // Close1Click
  // Lets the window close without asking (the question was asked already).
  void discardOnClose() { discard_ = true; }

  // Print1Click: prints on the shared printer without a dialog (after the
  // setup when nothing was chosen yet). To a PDF file, the document's own
  // (area.dat to area.pdf) unless the setup chose another; a PDF that this
  // document did not write is replaced only after asking, and the user is
  // told where the PDF went.
  void print();
  // PrintSetup1Click: the shared printer's dialog (a printer or a PDF file,
  // the paper); stores the choice without printing. False when cancelled.
  bool printSetup();
  // What a print of this document is called and where its PDF goes.
  PrintSource printSource() const;
  void findText();   // FindTextClick
  void replace();    // ReplaceClick
  void findNext();   // the find dialog's Find Next
  void replaceOne();
  void replaceAll();

  bool isModified() const;
  QString caption() const;
  void setCaption(const QString& caption);
  const DocumentName& name() const { return name_; }
  std::string path() const;  // where Save writes
  QTextEdit* memo() const { return memo_; }
  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* editMenu() const { return editMenu_; }
  QAction* action(const std::string& handler) const;
  // Runs a command as its tool button does (also while its menu item is disabled).
  void runCommand(const std::string& handler);
  FindDialog* findDialog() const;
  QComboBox* fontNameBox() const { return fontName_; }
  QComboBox* fontSizeBox() const { return fontSize_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildToolBar();
  QAction* addCommand(QMenu* menu, const char* caption, const char* shortcut, const char* hint,
                      const char* handler, std::function<void()> run);
  void enableEdits();
  void setAlignment(Qt::Alignment alignment);
  void toggleWrap();
  void chooseFont();
  void fontNameChosen();
  void fontSizeChosen();
  void showSearch(bool withReplace);
  QStringList lines() const;

  DocumentOwner& owner_;
  DocumentName name_;
  DocumentEncoding encoding_ = DocumentEncoding::Cp1252;
  bool byteOrderMark_ = false;
  QTextEdit* memo_;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  std::map<std::string, QAction*> actions_;
  std::map<std::string, std::function<void()>> commands_;  // what each command runs
  QComboBox* fontName_ = nullptr;
  QComboBox* fontSize_ = nullptr;
  QPointer<FindDialog> findDialog_;
  SearchState search_;
  bool closingByCommand_ = false;
  bool discard_ = false;
  // A new document's name was made up, not chosen: a file of that name left
  // by an earlier run must not be replaced unasked.
  bool nameChosen_ = false;
};

}  // namespace trv::app
