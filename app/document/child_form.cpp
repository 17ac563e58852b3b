/*
 * Builds and runs one document window: a plain-text editor with its own File and Edit menus, a row
 * of tool buttons and two font boxes. Every command is registered once through addCommand, which
 * stores its callback in commands_ and its QAction in actions_ under the handler name. The tool
 * bar is built after the menus and looks both maps up, so buildMenus must run first. Loading and
 * saving go through the document_file helpers, with name_, encoding_ and byteOrderMark_ carried
 * from open to save. Closing questions, printing, messages and the working folder go through the
 * owner, and the search commands share one find dialog and the search_ state.
 */
#include "app/document/child_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/document/find_dialog.h"
#include "app/host/fonts.h"
#include "app/host/text_codec.h"
#include "app/host/print_jobs.h"
#include "app/host/text_printer.h"
#include "app/shell/command_table.h"
#include "app/shell/app_icons.h"
#include "core/io/text_file.h"

namespace trv::app {

namespace {
// Help topic numbers, stored as the helpTopic property of the File and Edit menus.
constexpr int kFileHelpTopic = 2;
constexpr int kEditHelpTopic = 3;
// fontSizeChosen clamps every size into 1 to this value.
constexpr int kLargestFontSize = 1000;  // beyond this the layout only stalls

// Maps a command's handler name to a theme icon name; handlers not listed get nullptr, and
// addCommand then leaves the action without an icon.
const char* CommandIconName(const std::string& handler) {
  static const std::map<std::string, const char*> kIcons = {
      {"New1Click", "document-new"},      {"Open1Click", "document-open"},
      {"Close1Click", "document-close"},  {"Save1Click", "document-save"},
      {"Print1Click", "document-print"},  {"Font1Click", "preferences-desktop-font"},
      {"Copy1Click", "edit-copy"},        {"Paste1Click", "edit-paste"},
      {"Cut1Click", "edit-cut"},          {"Delete1Click", "edit-delete"},
      {"Left1Click", "format-justify-left"}, {"Center1Click", "format-justify-center"},
      {"Right1Click", "format-justify-right"}, {"Exit1Click", "application-exit"}};
  const auto it = kIcons.find(handler);
  return it == kIcons.end() ? nullptr : it->second;
}
}  // namespace

// Order matters: memo_ must exist before buildToolBar reads its font for the boxes, and buildMenus
// must fill actions_ and commands_ before buildToolBar reads them with at(), which throws on a
// missing handler.
ChildForm::ChildForm(DocumentOwner& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  setObjectName(QStringLiteral("TChild"));
  // An accepted closeEvent makes Qt delete the form.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(BundledIcon("document"));
  memo_ = new QTextEdit;
  memo_->setObjectName(QStringLiteral("Memo1"));
  // Rich text is refused, so pasted text arrives plain and each text block stays one line of the
  // file.
  memo_->setAcceptRichText(false);
  memo_->setLineWrapMode(QTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setFont(FixedFont(10));
  QPalette pal = memo_->palette();
  pal.setColor(QPalette::Text, Qt::black);
  memo_->setPalette(pal);
  // Mirrors the document's modified flag into the window, which shows it through the [*]
  // placeholder that setCaption puts in the title.
  connect(memo_->document(), &QTextDocument::modificationChanged, this,
          [this](bool changed) { setWindowModified(changed); });

  buildMenus();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(buildToolBar());
  layout->addWidget(memo_);
  // Focusing the window focuses the editor, which sits inside the widget that owns the
  // WidgetWithChildrenShortcut actions.
  setFocusProxy(memo_);
}

// Registers one command under its handler name. The action goes into the given menu and onto this
// widget, so its shortcut works while focus is in the editor. The same callback is kept in
// commands_, so tool buttons and runCommand can call it even while the action is disabled. An
// empty shortcut string sets no key, and a repeated handler name would overwrite both map entries.
QAction* ChildForm::addCommand(QMenu* menu, const char* caption, const char* shortcut,
                               const char* hint, const char* handler, std::function<void()> run) {
  auto* action = new QAction(QString::fromLatin1(caption), this);
  // The handler name doubles as the object name, so an action can be found by the same key used in
  // actions_ and commands_.
  action->setObjectName(QString::fromLatin1(handler));
  if (*shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  // Only the document that has the focus answers its shortcuts.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  action->setStatusTip(QString::fromLatin1(hint));
  action->setToolTip(QString::fromLatin1(hint));
  if (const char* icon = CommandIconName(handler)) action->setIcon(StandardIcon(icon));
  commands_[handler] = run;
  connect(action, &QAction::triggered, this, [run] { run(); });
  menu->addAction(action);
  addAction(action);
  actions_[handler] = action;
  return action;
}

// New, Open and Exit are forwarded to the owner; every other command acts on this document.
void ChildForm::buildMenus() {
  fileMenu_ = new QMenu(QStringLiteral("&File"), this);
  fileMenu_->setObjectName(QStringLiteral("ChildFileMenu"));
  fileMenu_->menuAction()->setStatusTip(QStringLiteral("Create, open, close and print a file."));
  fileMenu_->setToolTipsVisible(true);
  fileMenu_->setProperty("helpTopic", kFileHelpTopic);
  addCommand(fileMenu_, "&New", "Ctrl+N", "Create a new file", "New1Click", [this] { owner_.newDocument(); });
  addCommand(fileMenu_, "&Open", "Ctrl+O", "Open an existing file", "Open1Click", [this] { owner_.openDocument(); });
  addCommand(fileMenu_, "&Close", "", "Close current window", "Close1Click",
             [this] { closeByCommand(); });
  fileMenu_->addSeparator();
  addCommand(fileMenu_, "&Save", "Ctrl+S", "Save the current file", "Save1Click", [this] { save(); });
  addCommand(fileMenu_, "Save &as", "", "Save current file under different name.", "SaveAs1Click",
             [this] { saveAs(); });
  fileMenu_->addSeparator();
  addCommand(fileMenu_, "Print setup", "", "Set printer settings", "PrintSetup1Click",
             [this] { printSetup(); });
  addCommand(fileMenu_, "&Print", "Ctrl+P", "Print current file.", "Print1Click", [this] { print(); });
  // The recent files, shown once there are any.
  if (QMenu* recent = owner_.recentFilesMenu()) fileMenu_->addMenu(recent);
  fileMenu_->addSeparator();
  addCommand(fileMenu_, "E&xit", "Alt+X", "Leave Trivanta", "Exit1Click", [this] { owner_.exitProgram(); });

  editMenu_ = new QMenu(QStringLiteral("&Edit"), this);
  editMenu_->setObjectName(QStringLiteral("ChildEditMenu"));
  editMenu_->menuAction()->setStatusTip(QStringLiteral("File editting commands."));
  editMenu_->setToolTipsVisible(true);
  editMenu_->setProperty("helpTopic", kEditHelpTopic);
  // Before the Edit menu opens, Cut, Copy, Delete and Paste are enabled only when they would do
  // something.
  connect(editMenu_, &QMenu::aboutToShow, this, &ChildForm::enableEdits);
  // The enabling is for the open menu only; the keys and tool buttons always work.
  connect(editMenu_, &QMenu::aboutToHide, this, [this] {
    for (const char* h : {"Cut1Click", "Copy1Click", "Paste1Click", "Delete1Click"}) actions_[h]->setEnabled(true);
  });
  QMenu* search = editMenu_->addMenu(QStringLiteral("&Search..."));
  search->menuAction()->setStatusTip(QStringLiteral("Find and/or replace text"));
  search->setToolTipsVisible(true);
  addCommand(search, "&Find", "", "Find a text string", "FindTextClick", [this] { findText(); });
  addCommand(search, "&Replace", "", "Replace one text string for another", "ReplaceClick",
             [this] { replace(); });
  editMenu_->addSeparator();
  QMenu* character = editMenu_->addMenu(QStringLiteral("&Character"));
  character->menuAction()->setStatusTip(
      QStringLiteral("Select text alignment, font, and toggle wordwrap."));
  character->setToolTipsVisible(true);
  // The group makes the three alignment actions mutually exclusive, so checking one unchecks the
  // others.
  auto* alignments = new QActionGroup(this);
  const struct {
    const char* caption;
    const char* hint;
    const char* handler;
    Qt::Alignment alignment;
  } kAlignments[] = {{"&Left", "Select left justification.", "Left1Click", Qt::AlignLeft},
                     {"&Right", "Select right justification.", "Right1Click", Qt::AlignRight},
                     {"&Center", "Select center justification.", "Center1Click", Qt::AlignHCenter}};
  for (const auto& a : kAlignments) {
    // Captured by value because kAlignments is local to buildMenus and is gone by the time the
    // command runs.
    const Qt::Alignment alignment = a.alignment;
    QAction* action = addCommand(character, a.caption, "", a.hint, a.handler,
                                 [this, alignment] { setAlignment(alignment); });
    action->setCheckable(true);
    alignments->addAction(action);
  }
  // Left starts checked to match the editor's default alignment; setAlignment keeps the check in
  // step afterwards.
  actions_["Left1Click"]->setChecked(true);
  addCommand(character, "&Font", "", "Select the font.", "Font1Click", [this] { chooseFont(); });
  // WrapIt starts unchecked, matching the NoWrap mode set in the constructor.
  addCommand(character, "&Word Wrap", "", "Toggle wordwrap on or off.", "WrapIt",
             [this] { toggleWrap(); })->setCheckable(true);
  editMenu_->addSeparator();
  addCommand(editMenu_, "Cu&t", "Ctrl+X", "Cut text to clipboard", "Cut1Click", [this] { memo_->cut(); });
  addCommand(editMenu_, "&Copy", "Ctrl+C", "Copy selected text", "Copy1Click", [this] { memo_->copy(); });
  addCommand(editMenu_, "&Paste", "Ctrl+V", "Paste text from clipboard", "Paste1Click",
             [this] { memo_->paste(); });
  // Removes the selection without touching the clipboard; with nothing selected it does nothing.
  addCommand(editMenu_, "&Delete", "Ctrl+D", "Delete selected text", "Delete1Click",
             [this] { memo_->textCursor().removeSelectedText(); });
  editMenu_->addSeparator();
  addCommand(editMenu_, "Select &All", "", "Select all text", "SelectAll1Click",
             [this] { memo_->selectAll(); });
}

// Lays out the tool buttons above the font boxes. Each button calls the stored command directly
// rather than triggering its action, so it still works while enableEdits has disabled the menu
// item. Every handler listed here must already have been registered by buildMenus.
QWidget* ChildForm::buildToolBar() {
  auto* panel = new QWidget;
  panel->setFixedHeight(49);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(2, 1, 2, 1);
  rows->setSpacing(1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  const struct {
    const char* hint;
    const char* handler;  // the menu command it runs
  } kButtons[] = {{"Save File", "Save1Click"},     {"Open a file", "Open1Click"},
                  {"Close file", "Close1Click"},   {"", "Print1Click"},
                  {"Select Font", "Font1Click"},   {"Copy Text", "Copy1Click"},
                  {"Paste Text", "Paste1Click"},   {"Cut Text", "Cut1Click"},
                  {"Delete Text", "Delete1Click"}, {"Left Justify", "Left1Click"},
                  {"Center Text", "Center1Click"}, {"Right Justify", "Right1Click"}};
  for (const auto& b : kButtons) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("Tool_") + QString::fromLatin1(b.handler));
    // A button whose action has no icon shows none.
    button->setIcon(actions_.at(b.handler)->icon());
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(23, 23);
    button->setToolTip(QString::fromLatin1(b.hint));
    button->setFocusPolicy(Qt::NoFocus);
    // The callback is copied out of commands_, so the button does not depend on the map
    // afterwards.
    const std::function<void()> run = commands_.at(b.handler);
    connect(button, &QToolButton::clicked, this, [run] { run(); });
    buttons->addWidget(button);
  }
  buttons->addStretch();
  rows->addLayout(buttons);

  QFont boxFont(QStringLiteral("Times New Roman"), 9);
  boxFont.setBold(true);
  fontName_ = new QComboBox;
  fontName_->setObjectName(QStringLiteral("ComboBox1"));
  fontName_->setFixedWidth(180);
  fontName_->setFont(boxFont);
  // All installed families are offered, and the selection shows the family the fixed font actually
  // resolved to, which may differ from the one requested.
  fontName_->addItems(QFontDatabase::families());
  fontName_->setCurrentText(QFontInfo(memo_->font()).family());  // the face actually used
  fontSize_ = new QComboBox;
  fontSize_->setObjectName(QStringLiteral("ComboBox2"));
  fontSize_->setFixedWidth(44);
  fontSize_->setFont(boxFont);
  fontSize_->setEditable(true);
  // Sizes 6 to 72 are listed, but the box is editable, so fontSizeChosen also receives typed text.
  for (int size = 6; size <= 72; ++size) fontSize_->addItem(QString::number(size));
  fontSize_->setCurrentText(QString::number(memo_->font().pointSize()));
  // textActivated fires only on a user choice, so chooseFont setting the box text from code does
  // not apply the font a second time.
  connect(fontName_, &QComboBox::textActivated, this, &ChildForm::fontNameChosen);
  connect(fontSize_, &QComboBox::textActivated, this, &ChildForm::fontSizeChosen);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(fontName_);
  boxes->addWidget(fontSize_);
  boxes->addStretch();
  rows->addLayout(boxes);
  return panel;
}

// Returns nullptr for an unknown handler, unlike the at() lookups used inside the form.
QAction* ChildForm::action(const std::string& handler) const {
  auto it = actions_.find(handler);
  return it == actions_.end() ? nullptr : it->second;
}

FindDialog* ChildForm::findDialog() const { return findDialog_.data(); }

// Unknown handlers are ignored; known ones run whatever the action's enabled state.
void ChildForm::runCommand(const std::string& handler) {
  if (auto it = commands_.find(handler); it != commands_.end()) it->second();
}

// [*] is Qt's placeholder for the modified mark and shows only while windowModified is set;
// caption() strips it off again.
void ChildForm::setCaption(const QString& caption) { setWindowTitle(caption + QStringLiteral("[*]")); }

QString ChildForm::caption() const {
  QString title = windowTitle();
  title.remove(QStringLiteral("[*]"));
  return title;
}

// Updates the derived names and the owner's current file name, and titles the window with the full
// path; callers that want the bare file name retitle afterwards, as open and saveAs do.
void ChildForm::parseFile(const std::string& path) {
  name_ = ParseDocumentName(path);
  owner_.state().currentFileName = path;
  setCaption(PathFromStd(path));
}

// The whole file is read before any state changes, so a refused file leaves the window as it was.
// On success the encoding and byte-order mark are kept for saving. The modified flag is cleared so
// the loaded text counts as unchanged, and nameChosen_ is set because the name now belongs to an
// existing file.
bool ChildForm::open(const std::string& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const LoadedDocument doc = LoadDocument(path);
  QApplication::restoreOverrideCursor();
  if (doc.status != TextFileStatus::Ok) {
    owner_.host().message(TextFileProblem(doc.status, path), MessageKind::Error);
    return false;
  }
  parseFile(path);
  encoding_ = doc.encoding;
  byteOrderMark_ = doc.byteOrderMark;
  // Joined with LF so that each line becomes one editor block again.
  memo_->setPlainText(doc.lines.join(QChar('\n')));
  setCaption(PathFromStd(name_.fileName));
  memo_->moveCursor(QTextCursor::Start);
  memo_->document()->setModified(false);
  nameChosen_ = true;
  // A newly opened file starts with a case-insensitive search and no pending command close.
  search_.matchCase = false;
  closingByCommand_ = false;
  return true;
}

// Returns the editor text as one string per block, that is, one per line.
QStringList ChildForm::lines() const {
  QStringList out;
  const QTextDocument* doc = memo_->document();
  // An empty editor still has one empty block. It counts as no lines, so findText, replace and
  // print see an empty document and DocumentBytes gets no lines to write.
  if (doc->blockCount() == 1 && doc->firstBlock().text().isEmpty()) return out;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) out << b.text();
  return out;
}

bool ChildForm::isModified() const { return memo_->document()->isModified(); }

// A parsed name with a folder is used as it is. A bare name is placed in the owner's working
// folder, so fileName A.DAT and working folder C:/data give C:/data/A.DAT.
std::string ChildForm::path() const {
  if (!name_.fileDir.empty()) return name_.fileDir + name_.fileName;
  return PathToStd(QDir(owner_.workingFolder()).filePath(PathFromStd(name_.fileName)));
}

bool ChildForm::save() {
  // A document with no name goes through saveAs, which comes back here once a name is chosen.
  if (name_.fileName.empty()) return saveAs();
  const std::string target = path();
  // Only a made-up name can collide without being asked about: Yes overwrites, No asks for another
  // name, and Cancel stops without writing.
  if (!nameChosen_ && FileExists(target)) {
    switch (owner_.host().ask("File " + target + " already exists.\rReplace it? (No saves under another name.)", true)) {
      case Answer::Yes: break;
      case Answer::No: return saveAs();
      case Answer::Cancel: return false;
    }
  }
  // The backup sits next to the target: the file name is cut off the end of the path and the
  // backup name put in its place, so C:/data/TRAV.DAT gives C:/data/TRAV.BAK.
  const std::string backup = target.substr(0, target.size() - name_.fileName.size()) + name_.backupName;
  const std::string bytes = DocumentBytes(lines(), encoding_, byteOrderMark_);
  // When the file already carries the backup's name, an empty backup path tells SaveDocument to
  // make none, so the file is not copied onto itself.
  if (SaveDocument(target, name_.backupName == name_.fileName ? std::string() : backup, bytes) !=
      SaveResult::Saved) {
    owner_.host().message("Unable to save " + target + ". The file on disk is unchanged.",
                          MessageKind::Error);
    return false;
  }
  // After a successful write the name counts as chosen and the document as unmodified, which also
  // clears the title's modified mark.
  nameChosen_ = true;
  memo_->document()->setModified(false);
  return true;
}

// Asks the host for a name, starting from the current path and extension, and adopts it before
// saving, so a failed write still leaves the window under the new name. The owner hears of the new
// name only after the save succeeded.
bool ChildForm::saveAs() {
  FileRequest request;
  request.title = "Save File";
  request.filter = kFileFilters;
  request.filterIndex = 2;
  request.defaultExtension = name_.fileExt;
  request.defaultName = path();
  request.mustExist = false;
  const std::optional<std::string> chosen = owner_.host().saveFileName(request);
  if (!chosen) return false;
  parseFile(*chosen);
  setCaption(PathFromStd(name_.fileName));
  nameChosen_ = true;  // the save dialog asked before replacing a file
  if (!save()) return false;
  owner_.fileSavedAs(*chosen);
  return true;
}

// An unmodified document closes without a question. Yes lets the window close only if the save
// succeeded, and No discards the changes.
bool ChildForm::confirmClose() {
  if (!isModified()) return true;
  switch (owner_.host().ask("Save changes to " + name_.fileName + "? ", true)) {
    case Answer::Yes: return save();
    case Answer::No: return true;
    case Answer::Cancel: return false;
  }
  // Any other answer keeps the window open.
  return false;
}

// The question is asked here, and closingByCommand_ tells closeEvent not to ask it again. A cancel
// clears the flag, so a later close from the frame asks as usual. Inside an MDI area the
// sub-window is closed, so its frame goes with the form.
void ChildForm::closeByCommand() {
  closingByCommand_ = true;
  if (!confirmClose()) {
    closingByCommand_ = false;
    return;
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close(); else close();
}

// Any other close asks here unless discardOnClose or closeByCommand has already settled the
// question. An accepted close also shuts the find dialog, which is parented to this form.
void ChildForm::closeEvent(QCloseEvent* event) {
  if (!discard_ && !closingByCommand_ && isModified() && !confirmClose()) {
    event->ignore();
    return;
  }
  closingByCommand_ = false;
  if (findDialog_) findDialog_->close();
  event->accept();
}

// Paste needs text on the clipboard, and Cut, Copy and Delete need a selection.
void ChildForm::enableEdits() {
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  actions_["Paste1Click"]->setEnabled(clip && clip->hasText());
  const bool selected = memo_->textCursor().hasSelection();
  for (const char* handler : {"Cut1Click", "Copy1Click", "Delete1Click"}) {
    actions_[handler]->setEnabled(selected);
  }
}

// The alignment becomes the document's default text option, so it applies to every block without
// an alignment of its own. The matching action is then checked, which also covers calls that do
// not come from the menu item; any alignment other than right or centre maps to Left.
void ChildForm::setAlignment(Qt::Alignment alignment) {
  QTextOption option = memo_->document()->defaultTextOption();
  option.setAlignment(alignment);
  memo_->document()->setDefaultTextOption(option);
  const char* handler = alignment == Qt::AlignRight     ? "Right1Click"
                        : alignment == Qt::AlignHCenter ? "Center1Click"
                                                        : "Left1Click";
  actions_[handler]->setChecked(true);
}

void ChildForm::toggleWrap() {
  // wrap is true when the editor is currently unwrapped, so each call flips the mode.
  const bool wrap = memo_->lineWrapMode() == QTextEdit::NoWrap;
  memo_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  // With wrapping on, lines fit the width, so the horizontal scroll bar is hidden.
  memo_->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
  actions_["WrapIt"]->setChecked(wrap);
}

// A cancelled dialog changes nothing.
void ChildForm::chooseFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, memo_->font(), this);
  if (!ok) return;
  memo_->setFont(font);  // the text colour is the palette's and stays
  // The boxes are set from code, which does not fire textActivated, so the font is applied only
  // once.
  fontName_->setCurrentText(QFontInfo(font).family());
  fontSize_->setCurrentText(QString::number(font.pointSize()));
}

// Keeps the current size and style and swaps only the family, then returns focus to the editor so
// typing continues there.
void ChildForm::fontNameChosen() {
  QFont font = memo_->font();
  font.setFamily(fontName_->currentText());
  memo_->setFont(font);
  memo_->setFocus();
}

// Typed text that is not a whole number becomes 0, and every size is clamped into 1 to
// kLargestFontSize: "abc" gives 1 and "2000" gives 1000. The family is also taken from the name
// box, so both boxes agree with the editor afterwards.
void ChildForm::fontSizeChosen() {
  bool ok = false;
  int size = fontSize_->currentText().trimmed().toInt(&ok);
  if (!ok) size = 0;
  QFont font = memo_->font();
  font.setFamily(fontName_->currentText());
  font.setPointSize(std::clamp(size, 1, kLargestFontSize));
  memo_->setFont(font);
  memo_->setFocus();
}

// One find dialog is kept per document. If its kind (with or without a replace field) does not
// match the request, it is rebuilt: deleteLater defers the deletion, and clear() empties the
// guarded pointer at once so a new dialog is created below. The current selection seeds the find
// text, and the search state is reset.
void ChildForm::showSearch(bool withReplace) {
  if (findDialog_ && (findDialog_->replaceEdit() != nullptr) != withReplace) {
    findDialog_->deleteLater();
    findDialog_.clear();
  }
  if (!findDialog_) {
    findDialog_ = new FindDialog(withReplace, this);
    connect(findDialog_, &FindDialog::findNext, this, &ChildForm::findNext);
    connect(findDialog_, &FindDialog::replaceOne, this, &ChildForm::replaceOne);
    connect(findDialog_, &FindDialog::replaceAll, this, &ChildForm::replaceAll);
  }
  search_.text = memo_->textCursor().selectedText();
  search_.reset();
  findDialog_->setFindText(search_.text);
  findDialog_->show();
  findDialog_->raise();
  findDialog_->activateWindow();
}

// Refuses with a message when the editor holds no lines.
void ChildForm::findText() {
  if (lines().isEmpty()) {
    owner_.host().message("No text to search", MessageKind::Information);
    return;
  }
  showSearch(false);
}

void ChildForm::replace() {
  if (lines().isEmpty()) {
    owner_.host().message("No text to search/replace.", MessageKind::Information);
    return;
  }
  showSearch(true);
}

// A changed find text resets the search state; an unchanged one leaves it as it was for the next
// search.
void ChildForm::findNext() {
  if (!findDialog_) return;
  if (findDialog_->findText() != search_.text) {
    search_.text = findDialog_->findText();
    search_.reset();
  }
  search_.matchCase = findDialog_->matchCase();
  const std::optional<SearchHit> hit = FindNext(lines(), search_);
  if (!hit) {
    owner_.host().message("String \"" + ToCp1252(search_.text) + "\" was not found.",
                          MessageKind::Information);
    return;
  }
  // hit->line is used as a block number counted from 0, while hit->column counts from 1: column 5
  // moves four characters right, and then the search text's length is selected.
  QTextCursor cursor(memo_->document()->findBlockByNumber(hit->line));
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, hit->column - 1);
  cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, static_cast<int>(search_.text.size()));
  memo_->setTextCursor(cursor);
  memo_->setFocus();
}

namespace {
// Puts changed lines back into the editor as one undoable edit.
void ApplyLines(QTextEdit* memo, const QStringList& before, const QStringList& after) {
  QTextCursor cursor(memo->document());
  cursor.beginEditBlock();
  // Only indexes present in both lists are compared, and only lines that differ are rewritten; the
  // edit block makes all the changes one undo step.
  for (qsizetype i = 0; i < after.size() && i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    const QTextBlock block = memo->document()->findBlockByNumber(static_cast<int>(i));
    cursor.setPosition(block.position());
    // The selection stops before the block separator, so the line break stays and only the line's
    // text is replaced.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(after[i]);
  }
  cursor.endEditBlock();
}
}  // namespace

// Works on a copy of the lines, so the editor is changed only when ReplaceFirst reports a
// replacement, and then only on the changed lines.
void ChildForm::replaceOne() {
  if (!findDialog_) return;
  search_.text = findDialog_->findText();
  const QStringList before = lines();
  QStringList after = before;
  if (ReplaceFirst(after, search_.text, findDialog_->replaceText(), findDialog_->matchCase())) {
    ApplyLines(memo_, before, after);
  }
  memo_->setFocus();
}

// Same as replaceOne but for every match; a count of 0 leaves the editor untouched.
void ChildForm::replaceAll() {
  if (!findDialog_) return;
  search_.text = findDialog_->findText();
  const QStringList before = lines();
  QStringList after = before;
  if (ReplaceAll(after, search_.text, findDialog_->replaceText(), findDialog_->matchCase()) > 0) {
    ApplyLines(memo_, before, after);
  }
  memo_->setFocus();
}

// The caption without the modified mark names the job, and the document path decides where its PDF
// goes.
PrintSource ChildForm::printSource() const { return {caption(), PathFromStd(path())}; }

void ChildForm::print() {
  const QStringList text = lines();
  // An empty document prints nothing and shows no message.
  if (text.isEmpty()) return;
  QPrinter& printer = owner_.printer();
  // With nowhere chosen yet (no printer installed), the setup comes first.
  if (!PrinterChosen(printer) && !printSetup()) return;
  PreparePrintJob(printer, printSource());
  // Stops without printing when the user declines to replace an existing PDF.
  if (!ConfirmPdfReplacement(owner_.host(), printer, printSource())) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    owner_.host().message(PrintProblem(PrintOutcome::NotStarted, printer), MessageKind::Error);
    return;
  }
  setEnabled(false);  // the document must not change or close while it prints
  painter.setFont(memo_->font());
  const QFontMetrics metrics(painter.font(), &printer);
  // Both values are kept at least 1 so the division below cannot divide by zero; a paint height of
  // 3000 device pixels and a line height of 50 give 60 lines per page.
  const int lineHeight = std::max(1, metrics.height());
  const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  const int linesPerPage = std::max(1, pageHeight / lineHeight);
  constexpr int kLeft = 96;  // device units, as the screen's pixels per inch
  bool complete = true;
  for (qsizetype i = 0; i < text.size() && complete; ++i) {
    const int row = static_cast<int>(i % linesPerPage);
    if (i > 0 && row == 0 && !printer.newPage()) complete = false;
    else painter.drawText(kLeft, row * lineHeight + metrics.ascent(), text[i]);
  }
  // A failing end() also counts as incomplete, and the window is re-enabled before any message.
  if (!painter.end()) complete = false;
  setEnabled(true);
  if (!complete) {
    owner_.host().message(PrintProblem(PrintOutcome::Stopped, printer), MessageKind::Error);
    return;
  }
  SayWherePrinted(owner_.host(), printer, printSource());
}

// Prepares the shared printer for this document before the dialog, then returns whether the dialog
// was accepted.
bool ChildForm::printSetup() {
  QPrinter& printer = owner_.printer();
  PreparePrintJob(printer, printSource());
  return RunPrintSetupDialog(printer, this, printSource());
}

}  // namespace trv::app
