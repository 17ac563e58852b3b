#include "app/shell/about_box.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "app/shell/app_icons.h"

namespace trv::app {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAboutBox"));
  setWindowTitle(QStringLiteral("About"));
  auto* icon = new QLabel;
  icon->setPixmap(AppIcon().pixmap(48, 48));
  auto* product = new QLabel(QStringLiteral("<b>Trivanta</b>"));
  QFont big = product->font();
  big.setPointSize(big.pointSize() + 6);
  product->setFont(big);
  auto* version = new QLabel(QStringLiteral("Version 1.0"));
  auto* about = new QLabel(QStringLiteral(
      "Surveying and geomatics computations: least squares adjustments, traverses,\n"
      "coordinate geometry, route curves, geodesy, astronomy and photogrammetry."));
  auto* copyright = new QLabel(QStringLiteral("Copyright \u00A9 Halvern Associates"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(icon, 0, Qt::AlignHCenter);
  for (QLabel* label : {product, version, about, copyright}) {
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
  }
  layout->addWidget(buttons);
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  adjustSize();
  QRect around;
  if (parentWidget() && parentWidget()->window()->isVisible()) {
    around = parentWidget()->window()->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    around = screen->availableGeometry();
  }
  if (around.isValid()) move(around.center() - rect().center());
}

}  // namespace trv::app
