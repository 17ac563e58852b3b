#include "app/shell/frame_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "app/document/child_form.h"
#include "app/host/text_codec.h"
#include "app/host/session_printer.h"
#include "app/shell/about_box.h"
#include "app/shell/app_icons.h"
#include "app/shell/command_table.h"
#include "app/shell/file_drops.h"
#include "app/shell/guarded_command.h"
#include "app/shell/menu_help.h"
#include "app/shell/startup_settings.h"
#include "app/viewer/view_form.h"
#include "core/install/program_files.h"

namespace trv::app {

namespace {

constexpr int kAboutMilliseconds = 3000;

// Rounds half to even, as the window placement has always done.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

QIcon CommandIcon(const std::string& handler) {
  const CommandSymbol* symbol = FindCommandSymbol(handler);
  if (!symbol) return {};
  return symbol->themed ? StandardIcon(symbol->icon) : BundledIcon(symbol->icon);
}

// Stored window geometry travels as text in the settings.
constexpr const char* kWindowGroup = "Window";
constexpr const char* kGeometryKey = "geometry";

bool CoefficientFilesPresent(const QString& folder) {
  return !QDir(folder).entryList({QStringLiteral("*.cof")}, QDir::Files).isEmpty();
}

constexpr int kClockClearance = 3;    // between the clock's bevel and the window's edge
constexpr int kStatusBarSpacing = 5;  // what QStatusBar keeps above and below its widgets

}  // namespace

FrameForm::FrameForm(Host& host, AppState& state, Options options, QWidget* parent)
    : QMainWindow(parent), host_(host), state_(state), options_(std::move(options)) {
  setObjectName(QStringLiteral("TFrameForm"));
  setWindowTitle(QStringLiteral("Trivanta"));
  setWindowIcon(AppIcon());
  setAcceptDrops(true);
  new FileDropCatcher(*this, [this](const QString& file) { openDocumentFile(PathToStd(file)); });
  if (options_.programDir.isEmpty())
    options_.programDir =
        PathFromStd(DataDir(PathToStd(QCoreApplication::applicationDirPath())).string());
  if (!options_.clock) options_.clock = [] { return QDateTime::currentDateTime(); };
  workingFolder_ = QDir::currentPath();

  mdi_ = new QMdiArea;
  mdi_->setObjectName(QStringLiteral("ClientArea"));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setBackground(QColor(191, 205, 219));  // the inactive-caption grey-blue
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &FrameForm::rebuildMenuBar);

  menuHelp_ = new MenuHelpKey([this](int topic) { host_.showHelp(topic); }, this);
  buildMenus();
  buildToolBar();
  buildStatusPanel();
  rebuildMenuBar();
  viewer_ = new ViewForm(host_, this);

  clockTimer_ = new QTimer(this);
  clockTimer_->setInterval(1000);
  connect(clockTimer_, &QTimer::timeout, this, &FrameForm::tick);
}

FrameForm::~FrameForm() {
  // The document area reports its windows going while the menus are torn down.
  disconnect(mdi_, nullptr, this, nullptr);
}

bool FrameForm::isBuilt(const std::string& handler) const {
  if (FindCommandAction(handler)) return true;
  return handler == kMagneticFieldButtonHandler && FindCommandAction(kMagneticFieldHandler);
}

void FrameForm::buildMenus() {
  addMenuRows(MenuCommands(), false);
  addMenuRows(ExtraMenuCommands(), true);
  // The recent files stand above Exit once there are any (updateRecentMenu).
  recentMenu_ = new QMenu(QStringLiteral("&Recent files"), this);
  recentMenu_->setObjectName(QStringLiteral("RecentFilesMenu"));
  recentMenu_->setProperty("helpTopic", fileMenu_->menuAction()->property("helpTopic"));
  recentMenu_->menuAction()->setVisible(false);
  recentSeparator_ = new QAction(this);
  recentSeparator_->setSeparator(true);
  connect(recentMenu_, &QMenu::aboutToShow, this, &FrameForm::fillRecentMenu);

  windowListSeparator_ = windowMenu_->addSeparator();
  windowListSeparator_->setVisible(false);  // shown once documents are listed
  connect(windowMenu_, &QMenu::aboutToShow, this, &FrameForm::fillWindowMenu);
}

// The rows of one command table; the top-level menus of the extra table are
// kept apart, to stand after Programs on the menu bar.
void FrameForm::addMenuRows(std::span<const MenuCommand> rows, bool extra) {
  std::vector<QMenu*> open;  // the menu at each depth
  for (const MenuCommand& row : rows) {
    open.resize(static_cast<size_t>(row.depth));
    const QString caption = QString::fromLatin1(row.caption);
    const QString hint = QString::fromLatin1(row.hint);
    if (row.kind == CommandKind::Separator) {
      open.back()->addSeparator();
      continue;
    }
    if (row.kind == CommandKind::Menu) {
      auto* menu = new QMenu(caption, this);
      menu->setToolTipsVisible(true);
      menu->menuAction()->setStatusTip(hint);
      menu->menuAction()->setToolTip(hint);
      menu->menuAction()->setProperty("helpTopic", row.helpTopic);
      if (row.depth == 0) {
        if (extra) extraMenus_.push_back(menu);
        if (caption == QLatin1String("&File")) fileMenu_ = menu;
        if (caption == QLatin1String("&Programs")) programsMenu_ = menu;
        if (caption == QLatin1String("&Window")) windowMenu_ = menu;
        if (caption == QLatin1String("&Help")) helpMenu_ = menu;
      } else {
        open.back()->addMenu(menu);
      }
      open.push_back(menu);
      continue;
    }
    auto* action = new QAction(caption, this);
    const std::string handler = row.handler;
    action->setObjectName(QString::fromLatin1(row.handler));
    if (*row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    action->setStatusTip(hint);
    action->setToolTip(hint);
    action->setProperty("helpTopic", row.helpTopic);
    action->setProperty("kind", static_cast<int>(row.kind));
    action->setCheckable(row.kind == CommandKind::Setting);
    action->setEnabled(row.kind == CommandKind::Shell || row.kind == CommandKind::Setting ||
                       isBuilt(handler));
    action->setIcon(CommandIcon(handler));
    connect(action, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    open.back()->addAction(action);
    menuCommands_[handler] = action;
  }
}

void FrameForm::buildToolBar() {
  toolBar_ = new QToolBar(QStringLiteral("Tools"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->setIconSize(QSize(18, 18));
  for (const ToolButton& button : ToolButtons()) {
    const std::string handler = button.handler;
    auto* action = new QAction(CommandIcon(handler), QString::fromLatin1(button.hint), this);
    action->setObjectName(QStringLiteral("Tool_") + QString::fromLatin1(button.handler));
    action->setToolTip(QString::fromLatin1(button.hint));
    action->setStatusTip(QString::fromLatin1(button.hint));
    const bool shell = handler == "New1Click" || handler == "Open1Click";
    action->setEnabled(shell || isBuilt(handler));
    connect(action, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    toolBar_->addAction(action);
    if (QWidget* w = toolBar_->widgetForAction(action)) w->setFixedSize(23, 22);
    toolCommands_.push_back(action);
  }
  addToolBar(Qt::TopToolBarArea, toolBar_);
}

void FrameForm::buildStatusPanel() {
  QStatusBar* panel = statusBar();
  panel->setObjectName(QStringLiteral("StatusPanel"));
  panel->setSizeGripEnabled(false);
  // The status bar's own layout puts its widgets at the right edge: the bevel
  // keeps clear of the window's edge, so that its border shows.
  panel->setContentsMargins(0, 0, kClockClearance, 0);
  bevel_ = new QFrame;
  bevel_->setObjectName(QStringLiteral("Bevel1"));
  bevel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QFont bold = font();
  bold.setBold(true);
  dateLabel_ = new QLabel(bevel_);
  dateLabel_->setObjectName(QStringLiteral("DateLabel"));
  dateLabel_->setFont(bold);
  timeLabel_ = new QLabel(bevel_);
  timeLabel_->setObjectName(QStringLiteral("TimeLabel"));
  timeLabel_->setFont(bold);
  // As far from the bevel's right border as the date is from its left.
  timeLabel_->setContentsMargins(0, 0, 2, 0);
  panel->addPermanentWidget(bevel_);
}

void FrameForm::layoutClock() {
  dateLabel_->adjustSize();
  timeLabel_->adjustSize();
  // The bevel 22 high as designed, taller when the desktop's font would not
  // fit; the panel as high as the status bar's layout needs around it (3
  // pixels above, 2 below), so that the bevel's bottom border is not cut off.
  const int bevelHeight = std::max(22, dateLabel_->height() + 8);
  bevel_->setFixedHeight(bevelHeight);
  statusBar()->setFixedHeight(bevelHeight + kStatusBarSpacing);
  bevel_->setFixedWidth(dateLabel_->width() + timeLabel_->width() + 15);
  dateLabel_->move(4, 4);
  timeLabel_->move(dateLabel_->x() + dateLabel_->width() + 9, dateLabel_->y());
}

void FrameForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutClock();
}

void FrameForm::tick() {
  const QDateTime now = options_.clock();
  const QLocale locale = QLocale::system();
  if (now.date() != shownDate_) {
    shownDate_ = now.date();
    dateLabel_->setText(locale.toString(shownDate_, QLocale::ShortFormat));
  }
  timeLabel_->setText(locale.toString(now.time(), QLocale::LongFormat));
  layoutClock();
}

QDialog* FrameForm::startupAboutBox() const { return aboutAtStart_.data(); }

void FrameForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Once the main window is on the screen, so that the box stands over it.
  if (aboutAtStart_ && !aboutShown_) QTimer::singleShot(0, this, &FrameForm::showStartupAbout);
}

void FrameForm::showStartupAbout() {
  if (!aboutAtStart_ || aboutShown_) return;
  aboutShown_ = true;
  aboutAtStart_->show();
  aboutAtStart_->raise();
  aboutAtStart_->repaint();
  QTimer::singleShot(kAboutMilliseconds, aboutAtStart_.data(), &QWidget::close);
}

void FrameForm::startUp() {
  LoadSettings(host_, state_);
  if (QAction* statistics = menuCommand(kStatisticsSettingHandler))
    statistics->setChecked(state_.adjustmentStatistics);

  if (!CoefficientFilesPresent(options_.programDir)) {
    if (QAction* magnetic = menuCommand(kMagneticFieldHandler)) magnetic->setVisible(false);
    host_.message(kMissingCoefficientsMessage, MessageKind::Error);
  }

  // The about box stays three seconds over the main window while start-up
  // carries on; shown before the main window, it would end up behind it.
  if (options_.showAboutBox) {
    auto* about = new AboutBox(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setModal(false);
    aboutAtStart_ = about;
    if (isVisible()) showStartupAbout();
  }

  tick();
  clockTimer_->start();

  QSize screen(1024, 768);
  if (const QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->geometry().size();
  resize(Round(0.6 * screen.width()), Round(0.6 * screen.height()));
  move(Round(0.3 * screen.width()), Round(0.3 * screen.height()));
  // The size and place the user left it at, from the last run.
  if (const auto stored = host_.readSetting(kWindowGroup, kGeometryKey)) {
    restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*stored)));
  }
  layoutClock();
  recent_.load(host_);
  updateRecentMenu();
}

QAction* FrameForm::menuCommand(const std::string& handler) const {
  auto it = menuCommands_.find(handler);
  return it == menuCommands_.end() ? nullptr : it->second;
}

void FrameForm::runCommand(const std::string& handler) {
  RunGuarded(host_, [&] {
    if (handler == "New1Click") return newDocument();
    if (handler == "Open1Click") return openDocument();
    if (handler == "Exit1Click") return exitProgram();
    if (handler == "Tile1Click") return mdi_->tileSubWindows();
    if (handler == "Cascade1Click") return cascadeDocuments();
    if (handler == "Arrangeicons1Click") return arrangeIcons();
    if (handler == "About2Click") return showAbout();
    if (handler == "Help1Click") return host_.showHelp(1);
    if (handler == kStatisticsSettingHandler) {
      state_.adjustmentStatistics = menuCommand(handler)->isChecked();
      return SaveStatisticsSetting(host_, state_);
    }

    const CommandAction* action = FindCommandAction(handler);
    if (!action && handler == kMagneticFieldButtonHandler) {
      action = FindCommandAction(kMagneticFieldHandler);
    }
    if (!action) return;
    if (const auto* dialog = std::get_if<DialogCommand>(action)) return (*dialog)(*this);
    const auto& computation = std::get<FileComputation>(*action);
    const FileCommandSettings* settings = FindFileCommand(handler.c_str());
    const FileCommandSettings plain{"", "", DefaultName::CurrentFile, "", 0, 1, true};
    RunFileCommand(settings ? *settings : plain, openDialog_, *this, computation);
  });
}

void FrameForm::showReport(const std::string& path) {
  if (!path.empty()) viewer_->execute(path);
}

void FrameForm::showAbout() {
  AboutBox about(this);
  about.exec();
}

void FrameForm::arrangeIcons() {
  // The minimised document windows in a row along the bottom.
  int x = 0;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (!sub->isMinimized()) continue;
    sub->move(x, mdi_->viewport()->height() - sub->height());
    x += sub->width();
  }
}

QPrinter& FrameForm::printer() { return SessionPrinter(); }

ChildForm* FrameForm::activeChild() const {
  QMdiSubWindow* sub = mdi_->currentSubWindow();
  return sub ? qobject_cast<ChildForm*>(sub->widget()) : nullptr;
}

std::vector<ChildForm*> FrameForm::children() const {
  std::vector<ChildForm*> out;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (auto* child = qobject_cast<ChildForm*>(sub->widget())) out.push_back(child);
  }
  return out;
}

void FrameForm::rebuildMenuBar() {
  for (QMenu* menu : findChildren<QMenu*>()) menuHelp_->watch(menu);
  // An active document brings its own File menu, and its Edit menu after it.
  QMenuBar* bar = menuBar();
  bar->clear();
  ChildForm* child = activeChild();
  if (child) {
    bar->addMenu(child->fileMenu());
    bar->addMenu(child->editMenu());
  } else {
    bar->addMenu(fileMenu_);
  }
  bar->addMenu(programsMenu_);
  for (QMenu* menu : extraMenus_) bar->addMenu(menu);
  bar->addMenu(windowMenu_);
  bar->addMenu(helpMenu_);
  // Ctrl+N belongs to the document's own New while it is active.
  if (QAction* mainNew = menuCommand("New1Click")) {
    mainNew->setShortcut(child ? QKeySequence() : QKeySequence(QStringLiteral("Ctrl+N")));
  }
}

void FrameForm::fillWindowMenu() {
  const QList<QAction*> actions = windowMenu_->actions();
  const qsizetype first = actions.indexOf(windowListSeparator_) + 1;
  for (qsizetype i = first; i < actions.size(); ++i) {
    windowMenu_->removeAction(actions[i]);
    actions[i]->deleteLater();
  }
  const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
  windowListSeparator_->setVisible(!subs.isEmpty());
  int number = 1;
  for (QMdiSubWindow* sub : subs) {
    auto* item = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(
        sub->windowTitle().remove(QStringLiteral("[*]"))));
    item->setCheckable(true);
    item->setChecked(sub == mdi_->currentSubWindow());
    connect(item, &QAction::triggered, this, [this, sub] { mdi_->setActiveSubWindow(sub); });
  }
}

void FrameForm::newDocument() {
  if (state_.documentCounter < 1) state_.documentCounter = 1;
  auto* child = new ChildForm(*this);
  const std::string name = "DOC" + std::to_string(state_.documentCounter) + ".dat";
  child->parseFile(name);
  child->setCaption(QString::fromStdString(name));
  showDocument(child);
  ++state_.documentCounter;
}

void FrameForm::openDocument() {
  FileRequest request = openDialog_.request();
  request.mustExist = true;  // a document is opened from a file that exists
  const std::optional<std::string> chosen = host_.openFileName(request);
  if (!chosen) return;
  openDialog_.defaultName = *chosen;
  openDocumentFile(*chosen);
}

ChildForm* FrameForm::openDocumentFile(const std::string& path) {
  auto* child = new ChildForm(*this);
  if (!child->open(path)) {
    delete child;
    recent_.remove(path);  // a recent file that has gone leaves the list
    recent_.save(host_);
    updateRecentMenu();
    return nullptr;
  }
  child->setCaption(PathFromStd(path));
  child->parseFile(path);
  showDocument(child);
  noteRecentFile(path);
  return child;
}

void FrameForm::showDocument(ChildForm* child) {
  QMdiSubWindow* sub = mdi_->addSubWindow(child);
  sub->setWindowIcon(child->windowIcon());
  sub->show();
  mdi_->setActiveSubWindow(sub);
  cascadeDocuments();
  child->memo()->setFocus();
}

void FrameForm::cascadeDocuments() {
  // One size for all, 0.7 of the area wide and 0.5 high, so that no document
  // is squeezed and none overhangs; each one a title bar lower and to the
  // right of the one below it, starting again at the corner when the next
  // would not fit.
  const QRect area = mdi_->viewport()->rect();
  const QSize size = QSize(Round(mdi_->width() * 0.7), Round(mdi_->height() * 0.5)).boundedTo(area.size());
  const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
  QMdiSubWindow* active = mdi_->activeSubWindow();
  int offset = 0;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::StackingOrder)) {
    if (sub->isMinimized()) continue;
    if (sub->isMaximized()) sub->showNormal();
    if (offset + size.width() > area.width() || offset + size.height() > area.height()) offset = 0;
    sub->setGeometry(QRect(QPoint(offset, offset), size.expandedTo(sub->minimumSizeHint()).boundedTo(area.size())));
    sub->raise();
    offset += step;
  }
  if (active) active->raise();
}

void FrameForm::noteRecentFile(const std::string& path) {
  recent_.add(PathToStd(QFileInfo(PathFromStd(path)).absoluteFilePath()));
  recent_.save(host_);
  updateRecentMenu();
}

void FrameForm::updateRecentMenu() {
  const bool any = !recent_.paths().empty();
  recentMenu_->menuAction()->setVisible(any);  // in the documents' File menus too
  const bool shown = fileMenu_->actions().contains(recentMenu_->menuAction());
  if (any && !shown) {
    QAction* exit = menuCommand("Exit1Click");
    fileMenu_->insertAction(exit, recentMenu_->menuAction());
    fileMenu_->insertAction(exit, recentSeparator_);
  } else if (!any && shown) {
    fileMenu_->removeAction(recentMenu_->menuAction());
    fileMenu_->removeAction(recentSeparator_);
  }
}

void FrameForm::fileSavedAs(const std::string& path) { noteRecentFile(path); }

void FrameForm::fillRecentMenu() {
  recentMenu_->clear();
  int number = 1;
  for (const std::string& path : recent_.paths()) {
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(PathFromStd(path)));
    connect(item, &QAction::triggered, this, [this, path] { openDocumentFile(path); });
  }
  if (recent_.paths().empty()) recentMenu_->addAction(QStringLiteral("(none)"))->setEnabled(false);
}

void FrameForm::exitProgram() { close(); }

void FrameForm::closeEvent(QCloseEvent* event) {
  // Modified documents are not thrown away unasked: each gets the save question.
  for (ChildForm* child : children()) {
    if (!child->confirmClose()) {
      event->ignore();
      return;
    }
  }
  for (ChildForm* child : children()) child->discardOnClose();
  SaveSettings(host_, state_);
  host_.writeSetting(kWindowGroup, kGeometryKey, saveGeometry().toBase64().toStdString());
  viewer_->close();
  event->accept();
}

}  // namespace trv::app
