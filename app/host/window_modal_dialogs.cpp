#include "app/host/window_modal_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

namespace trv::app {

namespace {

// QDialog::exec() makes a dialog modal to the whole program when nothing else
// was chosen; the show event comes before the window appears, in time to
// narrow that to the dialog's own window.
class WindowModalRule : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog && dialog->isWindow() && dialog->parentWidget() &&
          dialog->windowModality() == Qt::ApplicationModal) {
        dialog->setWindowModality(Qt::WindowModal);
        // The native window took its modality when it was made; it follows.
        if (QWindow* window = dialog->windowHandle()) window->setModality(Qt::WindowModal);
      }
    }
    return false;
  }
};

}  // namespace

void MakeDialogsWindowModal(QCoreApplication& application) {
  static QCoreApplication* installedOn = nullptr;
  if (installedOn == &application) return;
  installedOn = &application;
  application.installEventFilter(new WindowModalRule(&application));
}

QWidget* DialogParent(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return fallback;
}

}  // namespace trv::app
