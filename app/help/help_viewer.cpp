#include "app/help/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace trv::app {

namespace {
QString FindHelpFile(const QString& name) {
  const QStringList folders = {QCoreApplication::applicationDirPath() + QStringLiteral("/help"),
                               QStringLiteral(TRIVANTA_HELP_DIR)};
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), name);
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}
}  // namespace

QString HelpContentsFile() { return FindHelpFile(QStringLiteral("index.html")); }

QString HelpPageFile(int topic) {
  if (topic == 1) return HelpContentsFile();
  if (topic < 1) return {};
  return FindHelpFile(QString::number(topic) + QStringLiteral(".html"));
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Trivanta Help"));
  browser_ = new QTextBrowser;
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 560);
}

bool HelpViewer::showPage(const QString& file) {
  if (file.isEmpty() || !QFileInfo(file).isFile()) return false;
  browser_->setSource(QUrl::fromLocalFile(file));
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace trv::app
