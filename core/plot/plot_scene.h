#pragma once
// A picture described as plain data: ellipses, lines and texts on a canvas of
// fixed size in pixels, painted in that order. The plot builders fill one; the
// desktop program paints it with QPainter and the command line draws it with
// Cairo (plot_output/), so both show the same drawing and the geometry is
// tested without a display.

#include <cstdint>
#include <string>
#include <vector>

namespace trv {

struct PlotColor {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const PlotColor&, const PlotColor&) = default;
};

// The standard colours the plot windows offer.
namespace plot_colors {
inline constexpr PlotColor kBlack{0, 0, 0};
inline constexpr PlotColor kWhite{255, 255, 255};
inline constexpr PlotColor kBlue{0, 0, 255};
inline constexpr PlotColor kNavy{0, 0, 128};
inline constexpr PlotColor kMaroon{128, 0, 0};
inline constexpr PlotColor kGray{128, 128, 128};
inline constexpr PlotColor kPurple{128, 0, 128};
}  // namespace plot_colors

enum class LineStyle { Solid, Dashed };

struct PlotLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  PlotColor color;
  LineStyle style = LineStyle::Solid;
};

// An ellipse outline, one pixel wide. The centre is a pixel position; the
// first semi-axis points along `azimuth` (radians clockwise from straight up,
// the plot's north), the second a quarter turn clockwise from it. A semi-axis
// of zero flattens the ellipse to a segment (or, with both zero, to nothing).
struct PlotEllipse {
  double x = 0, y = 0;
  double alongAxis = 0, acrossAxis = 0;  // pixels
  double azimuth = 0;
  PlotColor color;
};

// Text with the top-left corner of its first character cell at (x, y).
struct PlotText {
  int x = 0, y = 0;
  std::string text;  // Windows-1252
  PlotColor color;
};

struct PlotScene {
  int width = 0, height = 0;
  PlotColor background = plot_colors::kWhite;
  std::vector<PlotEllipse> ellipses;
  std::vector<PlotLine> lines;
  std::vector<PlotText> texts;
};

// Pascal-style rounding to a whole pixel (ties to even), kept within a range
// that every int arithmetic on pixel positions survives.
int PixelRound(double value);

// A length in pixels kept finite, not negative and within that same range
// (not a number counts as zero).
double PixelExtent(double value);

}  // namespace trv
