/*
 * Maps F1 in a menu to a help topic. MenuItemHelpTopic searches the highlighted item, then its
 * submenu, then the enclosing menus for a nonzero "helpTopic" property. MenuHelpKey filters the
 * key presses of each watched menu and passes a found topic to its callback.
 */
#include "app/shell/menu_help.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace trv::app {

namespace {
int Topic(const QObject* object) { return object ? object->property("helpTopic").toInt() : 0; }
}  // namespace

int MenuItemHelpTopic(const QMenu* menu, const QAction* item) {
  if (item) {
    if (int topic = Topic(item)) return topic;
    if (item->menu()) {
      if (int topic = Topic(item->menu()->menuAction())) return topic;
      if (int topic = Topic(item->menu())) return topic;
    }
  }
  // Walks up through the parents while they are menus, trying each menu's own property before that
  // of its menu action.
  for (const QMenu* m = menu; m; m = qobject_cast<const QMenu*>(m->parent())) {
    if (int topic = Topic(m)) return topic;
    if (int topic = Topic(m->menuAction())) return topic;
  }
  return 0;
}

MenuHelpKey::MenuHelpKey(std::function<void(int)> showHelp, QObject* parent)
    : QObject(parent), showHelp_(std::move(showHelp)) {}

void MenuHelpKey::watch(QMenu* menu) {
  // The "helpKeyWatched" property marks the menu, so repeated calls install the filter only once.
  if (menu->property("helpKeyWatched").toBool()) return;
  menu->setProperty("helpKeyWatched", true);
  menu->installEventFilter(this);
}

bool MenuHelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
    return false;
  }
  auto* menu = qobject_cast<QMenu*>(watched);
  if (!menu) return false;
  const int topic = MenuItemHelpTopic(menu, menu->activeAction());
  // Zero or negative means no topic, so the key is left for the menu to handle.
  if (topic <= 0) return false;
  // The menus close and the help window comes to the front.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  menu->close();
  showHelp_(topic);
  return true;
}

}  // namespace trv::app
