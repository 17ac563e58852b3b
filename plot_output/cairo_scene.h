#pragma once
// Draws a plot scene on a Cairo context, one scene pixel to one unit of the
// context's user space: the background, the ellipses as true ellipses, the
// lines (solid, or dashed 4 on and 2 off like the desktop's dashed pen), all
// one unit wide, then the texts in Liberation Sans 11 units high with the top
// of the font's ascent at the text's position. Everything is anti-aliased.
// A scene position names a whole pixel, so drawing goes through pixel centres.

#include <cairo.h>

#include <functional>
#include <string>

#include "core/plot/plot_scene.h"

namespace trv {

inline constexpr const char* kPlotFontFamily = "Liberation Sans";
inline constexpr double kPlotFontSize = 11;  // scene pixels, as tall as the desktop's 8 points

// Told of each text as it is drawn: the text in UTF-8 and where its baseline
// starts, in the units of the user space DrawScene was given.
using TextDrawn = std::function<void(const std::string& utf8, double x, double y)>;

void DrawScene(cairo_t* cr, const PlotScene& scene, const TextDrawn& textDrawn = {});

}  // namespace trv
