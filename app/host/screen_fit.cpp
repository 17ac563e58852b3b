#include "app/host/screen_fit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace trv::app {

namespace {

// A title bar and window border, at least, as the frame of a window not
// framed yet.
constexpr int kUsualTitleBar = 40;
const char* const kEntriesName = "ScreenFitEntries";

QRect AvailableGeometry(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// As high as its entries, but no higher than the room it was given.
class FittedScrollArea : public QScrollArea {
 public:
  explicit FittedScrollArea(int room) : room_(room) {
    setObjectName(QStringLiteral("ScreenFit"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  QSize sizeHint() const override {
    QSize hint = widget() ? widget()->sizeHint() : QSize();
    if (hint.height() > room_) {
      hint.setHeight(room_);
      hint.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    return hint;
  }

  QSize minimumSizeHint() const override {
    const QSize entries = widget() ? widget()->minimumSizeHint() : QSize();
    return {entries.width() + verticalScrollBar()->sizeHint().width(),
            std::min(entries.height(), 4 * fontMetrics().height())};
  }

 private:
  int room_;
};

// The dialog's own button box when it stands in its top layout.
QDialogButtonBox* TopButtons(QDialog& dialog, QLayout& layout) {
  for (auto* box : dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly)) {
    if (layout.indexOf(box) >= 0) return box;
  }
  return nullptr;
}

// Moves the dialog's layout, all but its buttons, into a scroll area.
void ScrollEntries(QDialog& dialog, QLayout& layout, int room) {
  const QMargins margins = layout.contentsMargins();
  const int spacing = std::max(0, layout.spacing());
  const QLayout::SizeConstraint constraint = layout.sizeConstraint();
  QDialogButtonBox* buttons = TopButtons(dialog, layout);
  if (buttons) layout.removeWidget(buttons);

  auto* entries = new QWidget;
  entries->setObjectName(QString::fromLatin1(kEntriesName));
  entries->setLayout(&layout);  // takes the layout with its widgets from the dialog
  layout.setContentsMargins(0, margins.top(), 0, buttons ? 0 : margins.bottom());
  layout.setSizeConstraint(QLayout::SetDefaultConstraint);

  const int buttonsHeight = buttons ? buttons->sizeHint().height() + spacing : 0;
  auto* scroll = new FittedScrollArea(room - buttonsHeight - margins.bottom());
  scroll->setWidget(entries);
  auto* outer = new QVBoxLayout(&dialog);
  outer->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
  outer->setSpacing(spacing);
  outer->setSizeConstraint(constraint);
  outer->addWidget(scroll);
  if (buttons) outer->addWidget(buttons);
}

QScrollArea* ScrollOf(const QDialog& dialog) {
  return dialog.findChild<QScrollArea*>(QStringLiteral("ScreenFit"), Qt::FindDirectChildrenOnly);
}

}  // namespace

int ScreenRoom(const QWidget& window) {
  // A window's frame is known only once the window manager has framed it.
  const int frame = window.isVisible() ? window.frameGeometry().height() - window.height() : 0;
  return AvailableGeometry(window).height() - std::max(frame, kUsualTitleBar);
}

bool IsFittedEntries(const QWidget& widget) {
  return widget.objectName() == QLatin1String(kEntriesName);
}

void FitDialogToScreen(QDialog& dialog) {
  QLayout* layout = dialog.layout();
  // A message box fixes its own size from its text and its own layout.
  if (!layout || qobject_cast<QMessageBox*>(&dialog)) return;
  const int room = ScreenRoom(dialog);
  QScrollArea* scroll = ScrollOf(dialog);
  if (!scroll) {
    if (std::max(layout->totalMinimumSize().height(), layout->totalSizeHint().height()) <= room) return;
    ScrollEntries(dialog, *layout, room);
    scroll = ScrollOf(dialog);
  }
  // The entries' new height reaches the dialog's layout.
  scroll->updateGeometry();
  dialog.layout()->invalidate();
  if (!dialog.isVisible()) return;
  // Grown to show new entries, as far as the screen allows; no taller than
  // the screen (as it was sized before its entries went into the scroll area).
  const QSize hint = dialog.sizeHint();
  const int wanted = std::min(hint.height(), room);
  // Wide enough for the scroll bar beside the entries too.
  const int width = std::max(dialog.width(), hint.width());
  if (dialog.height() < wanted || dialog.height() > room || dialog.width() < width)
    dialog.resize(width, dialog.height() > room || dialog.height() < wanted ? wanted : dialog.height());
}

void KeepDialogOnScreen(QDialog& dialog) {
  const QRect screen = AvailableGeometry(dialog);
  const QRect frame = dialog.frameGeometry();
  if (frame.bottom() <= screen.bottom() || frame.top() <= screen.top()) return;
  dialog.move(frame.left(), std::max(screen.top(), frame.top() - (frame.bottom() - screen.bottom())));
}

}  // namespace trv::app
