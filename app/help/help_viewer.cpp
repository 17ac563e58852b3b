/*
 * Pages are found by topic number through the program-files paths, read by HelpPageHtml, and shown
 * in HelpBrowser. Its loadResource sends every local HTML page, including followed links, through
 * HelpPageHtml. HelpViewer wraps the browser with a toolbar of Back, Forward and Contents.
 */
#include "app/help/help_viewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "app/host/text_codec.h"
#include "app/shell/app_icons.h"
#include "core/install/program_files.h"

namespace trv::app {

namespace {

constexpr const char* kNotYetAvailable =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Not yet available</title></head>"
    "<body><h1>Not yet available</h1>"
    "<p>The help page for this topic has not been written yet.</p>"
    "<p>See the <a href=\"index.html\">contents</a> for the pages there are.</p>"
    "</body></html>";

}  // namespace

QString HelpFolder() {
  return PathFromStd(HelpDir(PathToStd(QCoreApplication::applicationDirPath())).string());
}

QString HelpContentsFile() { return HelpPageFile(1); }

QString HelpPageFile(int topic) {
  const std::string programDir = PathToStd(QCoreApplication::applicationDirPath());
  return PathFromStd(HelpPagePath(programDir, topic).string());
}

QString HelpPageHtml(const QString& file) {
  QFile page(file);
  // A file that cannot be opened, whether missing or unreadable, yields the fallback page; its
  // relative contents link resolves against the missing page's URL.
  if (!page.open(QIODevice::ReadOnly)) return QString::fromLatin1(kNotYetAvailable);
  // Page files are read as UTF-8.
  return QString::fromUtf8(page.readAll());
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // Pages go through HelpPageHtml, so a missing one is never a blank window.
  if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
    return HelpPageHtml(name.toLocalFile());
  }
  return QTextBrowser::loadResource(type, name);
}

// Qt::Window makes it a top-level window even when it is given a parent.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Trivanta Help"));
  setWindowIcon(AppIcon());
  // Closing the main window ends the program even while help is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_ = new HelpBrowser;
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  // Links to web pages open in the system browser instead of replacing the help page.
  browser_->setOpenExternalLinks(true);

  auto* bar = new QToolBar;
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_ = bar->addAction(StandardIcon("go-previous"), QStringLiteral("&Back"), browser_,
                         &QTextBrowser::backward);
  forward_ = bar->addAction(StandardIcon("go-next"), QStringLiteral("&Forward"), browser_,
                            &QTextBrowser::forward);
  contents_ = bar->addAction(StandardIcon("go-home"), QStringLiteral("&Contents"), this,
                             [this] { showTopic(1); });
  back_->setShortcut(QKeySequence::Back);
  forward_->setShortcut(QKeySequence::Forward);
  // Both start disabled; the browser's availability signals enable them once there is history.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(browser_);
  resize(640, 560);
}

void HelpViewer::showTopic(int topic) { showPage(HelpPageFile(topic)); }

void HelpViewer::showPage(const QString& file) {
  // Naming the resource type makes the browser load the file as HTML through loadResource,
  // whatever the file's name.
  browser_->setSource(QUrl::fromLocalFile(file), QTextDocument::HtmlResource);
  // Showing, raising and activating also bring an already open viewer to the front.
  show();
  raise();
  activateWindow();
}

}  // namespace trv::app
