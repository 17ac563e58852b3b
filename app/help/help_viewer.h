#pragma once
// The help window: one HTML page per help topic, <topic>.html, and the
// contents page index.html, all in the program's help folder
// (core/install/program_files.h). It is a window of its own (no modal dialog
// blocks it), with Back, Forward and Contents; a topic or link whose page is
// missing shows a short "not yet available" page instead of a blank window.

#include <QString>
#include <QTextBrowser>
#include <QWidget>

class QAction;

namespace trv::app {

QString HelpFolder();
// The file a topic's page has, whether or not it exists (topic 1 is the
// contents page).
QString HelpPageFile(int topic);
QString HelpContentsFile();

// The HTML the window shows for a page file: the file's text, or the "not yet
// available" page when there is no such file.
QString HelpPageHtml(const QString& file);

class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override;
};

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);
  void showTopic(int topic);
  void showPage(const QString& file);
  QTextBrowser* browser() const { return browser_; }
  QAction* backAction() const { return back_; }
  QAction* forwardAction() const { return forward_; }
  QAction* contentsAction() const { return contents_; }

 private:
  HelpBrowser* browser_;
  QAction* back_;
  QAction* forward_;
  QAction* contents_;
};

}  // namespace trv::app
