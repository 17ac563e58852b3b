#include "app/photo_digitize/overview_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/photo_digitize/photo_reader.h"

namespace trv::app {

OverviewPicture::OverviewPicture(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
  setFixedSize(kBoxWidth, kBoxHeight);
}

QSize OverviewPicture::sizeHint() const { return {kBoxWidth, kBoxHeight}; }

void OverviewPicture::setPhoto(const QImage& photo) {
  if (photo.isNull()) {
    picture_ = {};
    ratio_ = 1;
  } else {
    const double scale = std::min(static_cast<double>(kBoxWidth) / photo.width(),
                                  static_cast<double>(kBoxHeight) / photo.height());
    const QSize size(std::max(1, static_cast<int>(std::lround(photo.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(photo.height() * scale))));
    picture_ = OverviewOf(photo, size);
    ratio_ = static_cast<double>(photo.height()) / size.height();
  }
  update();
}

void OverviewPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

void OverviewPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || picture_.isNull()) return;
  const QPoint at = event->position().toPoint();
  if (at.x() < picture_.width() && at.y() < picture_.height()) emit clicked(at);
}

}  // namespace trv::app
