#pragma once
// Reads a scanned photo at full resolution, and makes the small overview
// picture of it.

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace trv::app {

// Qt refuses to read an image needing more than 128 MB by default. A 23 cm
// photo scanned at 1000 dpi is about 9,055 x 9,055 pixels: 328 MB at 4 bytes
// a pixel. The limit is raised to this many megabytes while a photo is read
// (some 16,000 x 16,000 colour pixels), and put back afterwards.
inline constexpr int kPhotoAllocationLimitMB = 1024;

// The photo as stored, nothing when it cannot be read.
std::optional<QImage> ReadPhoto(const QString& path);

// The photo shrunk to `size`, each pixel the mean of a 4 x 4 sample of the
// part it covers: built without any full-size copy, whatever the photo's
// pixel format.
QImage OverviewOf(const QImage& photo, QSize size);

}  // namespace trv::app
