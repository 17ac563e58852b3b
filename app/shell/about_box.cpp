#include "app/shell/about_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace trv::app {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAboutBox"));
  setWindowTitle(QStringLiteral("About"));
  auto* icon = new QLabel;
  icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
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

}  // namespace trv::app
