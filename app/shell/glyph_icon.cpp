/*
 * Draws a 32-pixel square icon: a light rounded box with a dark border, with the given letters
 * centred over it in bold.
 */
#include "app/shell/glyph_icon.h"

#include <QPainter>
#include <QPixmap>

namespace trv::app {

QIcon GlyphIcon(const QString& letters) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(40, 70, 120), 2));
  painter.setBrush(QColor(225, 235, 250));
  painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
  QFont font(QStringLiteral("Sans Serif"));
  font.setBold(true);
  // Three or more letters get the smaller 11-pixel size so that they fit inside the 30-pixel box.
  font.setPixelSize(letters.size() > 2 ? 11 : 14);
  painter.setFont(font);
  painter.setPen(QColor(20, 40, 90));
  painter.drawText(pixmap.rect(), Qt::AlignCenter, letters);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace trv::app
