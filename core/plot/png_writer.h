#pragma once
// Pictures written as PNG files without any windowing system, so the command
// line can put a plot into a report.

#include <string>

#include "core/plot/raster_image.h"

namespace trv {

// Writes the image as an 8-bit RGB PNG file; false when it cannot be written.
bool WritePng(const RasterImage& image, const std::string& path);

// Rasterises the scene and writes it as PNG.
inline bool WriteScenePng(const PlotScene& scene, const std::string& path) {
  return WritePng(RasterizeScene(scene), path);
}

}  // namespace trv
