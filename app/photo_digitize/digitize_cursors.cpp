#include "app/photo_digitize/digitize_cursors.h"

#include <QPainter>
#include <QPixmap>

namespace trv::app {

namespace {

constexpr int kSize = 32;
constexpr int kCentre = kSize / 2;

enum class Mark { Plus, Cross, Circle };

QPixmap Draw(Mark mark, Qt::GlobalColor colour) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(colour, 1));
  constexpr int arm = 12;
  constexpr int gap = 2;  // the measured pixel itself stays visible
  switch (mark) {
    case Mark::Plus:
      painter.drawLine(kCentre - arm, kCentre, kCentre - gap, kCentre);
      painter.drawLine(kCentre + gap, kCentre, kCentre + arm, kCentre);
      painter.drawLine(kCentre, kCentre - arm, kCentre, kCentre - gap);
      painter.drawLine(kCentre, kCentre + gap, kCentre, kCentre + arm);
      break;
    case Mark::Cross:
      painter.drawLine(kCentre - arm, kCentre - arm, kCentre - gap, kCentre - gap);
      painter.drawLine(kCentre + gap, kCentre + gap, kCentre + arm, kCentre + arm);
      painter.drawLine(kCentre - arm, kCentre + arm, kCentre - gap, kCentre + gap);
      painter.drawLine(kCentre + gap, kCentre - gap, kCentre + arm, kCentre - arm);
      break;
    case Mark::Circle:
      painter.drawEllipse(QPoint(kCentre, kCentre), 8, 8);
      painter.drawPoint(kCentre, kCentre);
      break;
  }
  return pixmap;
}

}  // namespace

QStringList DigitizeCursorNames() {
  return {QStringLiteral("&1: White plus"), QStringLiteral("&2: Black plus"),
          QStringLiteral("&3: White cross"), QStringLiteral("&4: Black cross"),
          QStringLiteral("&5: White Circle"), QStringLiteral("&6: Black Circle")};
}

QCursor DigitizeCursor(int choice) {
  if (choice < 0 || choice > 5) choice = 0;
  const Mark mark = choice < 2 ? Mark::Plus : choice < 4 ? Mark::Cross : Mark::Circle;
  const Qt::GlobalColor colour = choice % 2 == 0 ? Qt::white : Qt::black;
  return QCursor(Draw(mark, colour), kCentre, kCentre);
}

}  // namespace trv::app
