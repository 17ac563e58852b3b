/*
 * Keeps an RGB buffer of three bytes per pixel, row by row from the top, and draws a scene's lines
 * and then its texts into it. Every write goes through setPixel, which clips to the picture.
 * RasterizeScene fills the background first, so text drawn last lies over the lines.
 */
#include "core/plot/raster_image.h"

#include <cstdlib>

#include "core/plot/bitmap_font.h"

namespace trv {

RasterImage::RasterImage(int width, int height, PlotColor background)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
  rgb_.resize(static_cast<size_t>(width_) * height_ * 3);
  for (size_t i = 0; i < rgb_.size(); i += 3) {
    rgb_[i] = background.r;
    rgb_[i + 1] = background.g;
    rgb_[i + 2] = background.b;
  }
}

PlotColor RasterImage::pixel(int x, int y) const {
  // Reads outside the picture return the default colour, black.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

void RasterImage::setPixel(int x, int y, PlotColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
  rgb_[i] = color.r;
  rgb_[i + 1] = color.g;
  rgb_[i + 2] = color.b;
}

// Bresenham's line, both ends drawn. Coordinates are bounded by PixelRound,
// so the step count stays small enough to walk.
void RasterImage::drawLine(const PlotLine& line) {
  // Working in long long means the difference of two int ends cannot overflow.
  long long x = line.x1, y = line.y1;
  const long long dx = std::llabs(static_cast<long long>(line.x2) - x);
  const long long dy = -std::llabs(static_cast<long long>(line.y2) - y);
  const int sx = x < line.x2 ? 1 : -1, sy = y < line.y2 ? 1 : -1;
  long long error = dx + dy;
  for (long long step = 0;; ++step) {
    // Dashes count steps, not length: steps 0 to 3 of every 6 are drawn. A diagonal line's dashes
    // therefore come out longer.
    const bool on = line.style == LineStyle::Solid || step % 6 < 4;
    if (on) setPixel(static_cast<int>(x), static_cast<int>(y), line.color);
    if (x == line.x2 && y == line.y2) break;
    // Twice the error term decides whether to step in x, in y, or in both. Example: (0,0) to (2,1)
    // starts with error 1 and visits (0,0), (1,1) and (2,1).
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void RasterImage::drawText(const PlotText& text) {
  int left = text.x;
  for (unsigned char c : text.text) {
    const auto rows = GlyphRows(c);
    for (int r = 0; r < kGlyphHeight; ++r)
      for (int b = 0; b < kGlyphWidth; ++b)
        if (rows[r] >> (kGlyphWidth - 1 - b) & 1) setPixel(left + b, text.y + 1 + r, text.color);
    left += kFontCellWidth;
    // Drawing stops once the next cell would start past the right edge. Characters left of the
    // picture are still walked and clipped.
    if (left > width_) break;
  }
}

RasterImage RasterizeScene(const PlotScene& scene) {
  RasterImage image(scene.width, scene.height, scene.background);
  for (const auto& line : scene.lines) image.drawLine(line);
  for (const auto& text : scene.texts) image.drawText(text);
  return image;
}

}  // namespace trv
