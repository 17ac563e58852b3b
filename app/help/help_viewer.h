#pragma once
// The help viewer: one HTML page per help topic, help/<topic>.html, with the
// contents page (topic 1 and the Help menu's contents) in help/index.html.
// The pages are looked for in a "help" folder beside the program, then in the
// source tree's help folder.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace trv::app {

// The page file of a topic, or an empty string when there is none.
QString HelpPageFile(int topic);
QString HelpContentsFile();

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);
  // Shows the page; false when the page does not exist.
  bool showPage(const QString& file);
  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

}  // namespace trv::app
