#include "app/plots/scene_painter.h"

#include <QPainter>

#include "app/host/text_codec.h"
#include "core/numeric/geometry.h"

namespace trv::app {

namespace {
QColor ToQColor(PlotColor c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void PaintScene(QPainter& painter, const PlotScene& scene) {
  painter.fillRect(0, 0, scene.width, scene.height, ToQColor(scene.background));
  for (const auto& e : scene.ellipses) {
    painter.setPen(QPen(ToQColor(e.color), 0));
    painter.setBrush(Qt::NoBrush);
    painter.save();
    painter.translate(e.x, e.y);
    // Clockwise with y pointing down, as an azimuth turns; the first semi-axis
    // then lies along the turned "up".
    painter.rotate(e.azimuth * kRadToDeg);
    painter.drawEllipse(QPointF(0, 0), e.acrossAxis, e.alongAxis);
    painter.restore();
  }
  for (const auto& line : scene.lines) {
    painter.setPen(QPen(ToQColor(line.color), 0,
                        line.style == LineStyle::Dashed ? Qt::DashLine : Qt::SolidLine));
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  }
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
  for (const auto& text : scene.texts) {
    painter.setPen(ToQColor(text.color));
    // A text box from the given corner to the picture's edge, so the corner,
    // not the baseline, sits at the position.
    const QRect box(text.x, text.y, std::max(1, scene.width - text.x + 2000), 200);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     FromCp1252(text.text));
  }
}

QImage SceneImage(const PlotScene& scene) {
  QImage image(std::max(1, scene.width), std::max(1, scene.height), QImage::Format_RGB32);
  QPainter painter(&image);
  PaintScene(painter, scene);
  return image;
}

}  // namespace trv::app
