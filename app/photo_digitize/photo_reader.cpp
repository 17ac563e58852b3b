#include "app/photo_digitize/photo_reader.h"

#include <QImageReader>

namespace trv::app {

std::optional<QImage> ReadPhoto(const QString& path) {
  const int previousLimit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(kPhotoAllocationLimitMB);
  QImageReader reader(path);
  QImage photo = reader.read();
  QImageReader::setAllocationLimit(previousLimit);
  if (photo.isNull()) return std::nullopt;
  return photo;
}

QImage OverviewOf(const QImage& photo, QSize size) {
  constexpr int kSamples = 4;
  QImage overview(size, QImage::Format_RGB32);
  if (photo.isNull() || size.isEmpty()) return overview;
  const double stepX = static_cast<double>(photo.width()) / size.width();
  const double stepY = static_cast<double>(photo.height()) / size.height();
  for (int row = 0; row < size.height(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(overview.scanLine(row));
    for (int column = 0; column < size.width(); ++column) {
      int red = 0, green = 0, blue = 0;
      for (int j = 0; j < kSamples; ++j) {
        const int y = static_cast<int>((row + (j + 0.5) / kSamples) * stepY);
        for (int i = 0; i < kSamples; ++i) {
          const int x = static_cast<int>((column + (i + 0.5) / kSamples) * stepX);
          const QRgb c = photo.pixel(qMin(x, photo.width() - 1), qMin(y, photo.height() - 1));
          red += qRed(c);
          green += qGreen(c);
          blue += qBlue(c);
        }
      }
      constexpr int n = kSamples * kSamples;
      line[column] = qRgb(red / n, green / n, blue / n);
    }
  }
  return overview;
}

}  // namespace trv::app
