#pragma once
// Files dropped on the main window open as documents, wherever they land: on
// the document area, the tool bar, a document's text or its font boxes. The
// editors would otherwise paste the file's address into their text, so the
// catcher sees the drag before any widget of the window does.

#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

namespace trv::app {

// The local files a drag carries (none for dragged text).
QStringList DroppedFiles(const QMimeData* data);

class FileDropCatcher : public QObject {
 public:
  // Watches every widget of `window` for as long as the window lives; `open`
  // gets each dropped file's path.
  FileDropCatcher(QWidget& window, std::function<void(const QString&)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void(const QString&)> open_;
};

}  // namespace trv::app
