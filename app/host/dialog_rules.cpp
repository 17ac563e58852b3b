#include "app/host/dialog_rules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QWindow>

#include "app/host/screen_fit.h"

namespace trv::app {

namespace {

// The title bar's icon, buttons and margins, in the widget's units.
constexpr int kTitleBarExtras = 160;

void NarrowModality(QDialog& dialog) {
  // QDialog::exec() makes a dialog modal to the whole program when nothing
  // else was chosen; the show event comes before the window appears, in time
  // to narrow that to the dialog's own window.
  if (!dialog.parentWidget() || dialog.windowModality() != Qt::ApplicationModal) return;
  dialog.setWindowModality(Qt::WindowModal);
  // The native window took its modality when it was made; it follows.
  if (QWindow* window = dialog.windowHandle()) window->setModality(Qt::WindowModal);
}

void WidenForCaption(QDialog& dialog) {
  const int wanted = CaptionWidth(dialog);
  if (dialog.width() < wanted && dialog.maximumWidth() >= wanted) dialog.resize(wanted, dialog.height());
}

class DialogRules : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (QDialog* dialog = DialogWindow(watched); dialog && !event->spontaneous()) {
          NarrowModality(*dialog);
          WidenForCaption(*dialog);
          FitDialogToScreen(*dialog);
        }
        break;
      case QEvent::LayoutRequest:
        // Seen before the layout grows the window: the dialog's own, and that
        // of the entries in its scroll area.
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
          auto* dialog = qobject_cast<QDialog*>(widget->window());
          if (dialog && (widget == dialog || IsFittedEntries(*widget))) FitDialogToScreen(*dialog);
        }
        break;
      case QEvent::Resize:
        if (QDialog* dialog = DialogWindow(watched); dialog && dialog->isVisible())
          KeepDialogOnScreen(*dialog);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static QDialog* DialogWindow(QObject* object) {
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog && dialog->isWindow() ? dialog : nullptr;
  }
};

}  // namespace

void InstallDialogRules(QCoreApplication& application) {
  static QCoreApplication* installedOn = nullptr;
  if (installedOn == &application) return;
  installedOn = &application;
  application.installEventFilter(new DialogRules(&application));
}

QWidget* DialogParent(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return fallback;
}

int CaptionWidth(const QWidget& window) {
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);  // title bars commonly draw bold; the wider of the two
  return QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + kTitleBarExtras;
}

}  // namespace trv::app
