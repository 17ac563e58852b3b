#include "app/host/dialog_rules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QWindow>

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
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog && dialog->isWindow()) {
        NarrowModality(*dialog);
        WidenForCaption(*dialog);
      }
    }
    return false;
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
