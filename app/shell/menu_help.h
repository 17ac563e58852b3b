#pragma once
// F1 on a highlighted menu item opens that command's help topic. The topic is
// the item's "helpTopic" property, else its submenu's, else the nearest
// enclosing menu's.

#include <QObject>
#include <functional>

class QAction;
class QMenu;

namespace trv::app {

// The help topic of a menu item (0 when none is known).
int MenuItemHelpTopic(const QMenu* menu, const QAction* item);

class MenuHelpKey : public QObject {
  Q_OBJECT

 public:
  MenuHelpKey(std::function<void(int topic)> showHelp, QObject* parent);
  // Watches the menu for F1 (once, however often called).
  void watch(QMenu* menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> showHelp_;
};

}  // namespace trv::app
