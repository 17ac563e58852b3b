#pragma once
// Draws a plot scene into an RGB pixel buffer without any windowing system:
// one-pixel lines (dashed lines 4 on, 2 off, like a dashed pen) and text in
// the built-in bitmap font. Pixels outside the picture are clipped.

#include <cstdint>
#include <vector>

#include "core/plot/plot_scene.h"

namespace trv {

class RasterImage {
 public:
  RasterImage(int width, int height, PlotColor background);

  int width() const { return width_; }
  int height() const { return height_; }
  PlotColor pixel(int x, int y) const;
  const std::vector<std::uint8_t>& rgb() const { return rgb_; }  // rows top to bottom

  void setPixel(int x, int y, PlotColor color);
  void drawLine(const PlotLine& line);
  void drawText(const PlotText& text);

 private:
  int width_, height_;
  std::vector<std::uint8_t> rgb_;
};

RasterImage RasterizeScene(const PlotScene& scene);

}  // namespace trv
