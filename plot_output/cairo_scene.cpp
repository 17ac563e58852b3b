#include "plot_output/cairo_scene.h"

#include "core/numeric/geometry.h"
#include "core/text/cp1252.h"

namespace trv {

namespace {

void SetColor(cairo_t* cr, PlotColor c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void StrokeEllipse(cairo_t* cr, const PlotEllipse& e) {
  cairo_save(cr);
  cairo_translate(cr, e.x, e.y);
  // Positive angles turn from x towards y, which points down: clockwise, as
  // an azimuth does. The first semi-axis lies along the turned "up".
  cairo_rotate(cr, e.azimuth);
  if (e.alongAxis > 0 && e.acrossAxis > 0) {
    cairo_scale(cr, e.acrossAxis, e.alongAxis);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
  } else {  // flat: the one axis there is, end to end (a scale of 0 would break the context)
    cairo_move_to(cr, -e.acrossAxis, -e.alongAxis);
    cairo_line_to(cr, e.acrossAxis, e.alongAxis);
  }
  cairo_restore(cr);  // the path stays; the pen is not stretched with it
  SetColor(cr, e.color);
  cairo_stroke(cr);
}

void StrokeLine(cairo_t* cr, const PlotLine& line) {
  static const double kDash[] = {4, 2};
  const bool dashed = line.style == LineStyle::Dashed;
  cairo_set_dash(cr, kDash, dashed ? 2 : 0, 0);
  cairo_set_line_cap(cr, dashed ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, line.x1, line.y1);
  cairo_line_to(cr, line.x2, line.y2);
  SetColor(cr, line.color);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void SetSceneFont(cairo_t* cr) {
  cairo_select_font_face(cr, kPlotFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kPlotFontSize);
  // Grey anti-aliasing (no colour fringes) and unhinted advances, so a label
  // is as long in a PNG as in an SVG or PDF.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

void DrawScene(cairo_t* cr, const PlotScene& scene, const TextDrawn& textDrawn) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, scene.width, scene.height);
  cairo_clip(cr);
  SetColor(cr, scene.background);
  cairo_paint(cr);

  cairo_translate(cr, 0.5, 0.5);  // pixel centres
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& ellipse : scene.ellipses) StrokeEllipse(cr, ellipse);
  for (const auto& line : scene.lines) StrokeLine(cr, line);

  SetSceneFont(cr);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  for (const auto& text : scene.texts) {
    const std::string utf8 = Cp1252ToUtf8(text.text);
    const double x = text.x, y = text.y + font.ascent;
    cairo_move_to(cr, x, y);
    SetColor(cr, text.color);
    cairo_show_text(cr, utf8.c_str());
    if (textDrawn) textDrawn(utf8, x + 0.5, y + 0.5);
  }
  cairo_restore(cr);
}

}  // namespace trv
