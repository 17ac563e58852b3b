// The help pages as the program finds them beside itself: every enabled
// command's topic has a page, every link of every page (the contents page
// among them) leads to a page that exists, every page is reached from the
// contents, a missing topic says so, and the
// window's Back, Forward and Contents buttons move through the pages.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "app/help/help_viewer.h"
#include "app/shell/frame_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// The local page a link leads to, or an empty string for a link that leaves
// the help (web, mail) or stays on its page (#anchor).
QString LinkTarget(const QString& page, const QString& href) {
  const QUrl url(href);
  if (!url.scheme().isEmpty() || href.startsWith(QChar('#'))) return {};
  return QFileInfo(QFileInfo(page).dir(), url.path()).absoluteFilePath();
}

QStringList Links(const QString& html) {
  static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
  QStringList out;
  for (auto it = href.globalMatch(html); it.hasNext();) out << it.next().captured(1);
  return out;
}

void CollectCommands(QMenu* menu, QList<QAction*>& out) {
  for (QAction* action : menu->actions()) {
    if (action->menu()) CollectCommands(action->menu(), out);
    else if (!action->isSeparator()) out << action;
  }
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesLieBesideTheProgram() {
    QCOMPARE(HelpFolder(), QCoreApplication::applicationDirPath() + "/help");
    QVERIFY2(QFileInfo(HelpContentsFile()).isFile(), qPrintable(HelpContentsFile()));
  }

  void everyEnabledCommandHasItsPage() {
    test::TempDir programDir;
    test::ScriptedHost host;
    AppState state;
    FrameForm frame(host, state, {QString::fromStdString(programDir.path()), false, {}});
    QList<QAction*> commands;
    for (QMenu* menu : frame.findChildren<QMenu*>()) {
      if (!qobject_cast<QMenu*>(menu->parent())) CollectCommands(menu, commands);
    }
    QVERIFY(commands.size() > 20);
    for (QAction* command : commands) {
      const int topic = command->property("helpTopic").toInt();
      if (!command->isEnabled() || topic <= 0) continue;
      QVERIFY2(QFileInfo(HelpPageFile(topic)).isFile(),
               qPrintable(command->text() + " has no help page " + HelpPageFile(topic)));
    }
  }

  // Each page, the contents page among them, and each of its links.
  void everyLinkOfEveryPageResolves() {
    const QFileInfoList pages = QDir(HelpFolder()).entryInfoList({"*.html"}, QDir::Files);
    QVERIFY(pages.size() > 1);
    int links = 0;
    for (const QFileInfo& page : pages) {
      const QString html = HelpPageHtml(page.absoluteFilePath());
      for (const QString& href : Links(html)) {
        const QString target = LinkTarget(page.absoluteFilePath(), href);
        if (target.isEmpty()) continue;
        ++links;
        QVERIFY2(QFileInfo(target).isFile(), qPrintable(page.fileName() + " links " + href));
      }
    }
    QVERIFY(links > 0);
  }

  // Every page can be reached from the contents page by following links.
  void everyPageIsReachableFromTheContents() {
    const QString folder = HelpFolder();
    QStringList todo{QFileInfo(HelpContentsFile()).absoluteFilePath()};
    QSet<QString> reached;
    while (!todo.isEmpty()) {
      const QString page = todo.takeLast();
      if (reached.contains(page) || !QFileInfo(page).isFile()) continue;
      reached.insert(page);
      for (const QString& href : Links(HelpPageHtml(page))) {
        const QString target = LinkTarget(page, href);
        if (!target.isEmpty()) todo << QFileInfo(target).absoluteFilePath();
      }
    }
    for (const QFileInfo& page : QDir(folder).entryInfoList({"*.html"}, QDir::Files))
      QVERIFY2(reached.contains(page.absoluteFilePath()),
               qPrintable(page.fileName() + " is linked from no page"));
  }

  void missingTopicSaysItIsNotYetAvailable() {
    HelpViewer viewer;
    viewer.showTopic(9999);
    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.browser()->toPlainText().contains("Not yet available"));
    QVERIFY(!viewer.parentWidget());
  }

  void backForwardAndContents() {
    HelpViewer viewer;
    viewer.showTopic(1);
    const QString contents = viewer.browser()->toPlainText();
    QVERIFY(!viewer.backAction()->isEnabled());
    viewer.showTopic(2);
    const QString files = viewer.browser()->toPlainText();
    QVERIFY(files != contents);
    QVERIFY(viewer.backAction()->isEnabled());
    viewer.backAction()->trigger();
    QCOMPARE(viewer.browser()->toPlainText(), contents);
    QVERIFY(viewer.forwardAction()->isEnabled());
    viewer.forwardAction()->trigger();
    QCOMPARE(viewer.browser()->toPlainText(), files);
    viewer.contentsAction()->trigger();
    QCOMPARE(viewer.browser()->toPlainText(), contents);
    QCOMPARE(viewer.browser()->source().fileName(), QString("index.html"));
  }
};

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
