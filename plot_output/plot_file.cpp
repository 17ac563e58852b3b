#include "plot_output/plot_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/io/report_writer.h"
#include "plot_output/cairo_scene.h"
#include "plot_output/svg_text_layer.h"

namespace trv {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

cairo_status_t AppendBytes(void* bytes, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::optional<std::string> RenderPng(const PlotScene& scene, int width, int height) {
  constexpr int k = kPngPixelsPerScenePixel;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * k, height * k),
                  cairo_surface_destroy);
  Context cr(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(cr.get(), k, k);
  DrawScene(cr.get(), scene);
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &bytes) !=
      CAIRO_STATUS_SUCCESS)
    return std::nullopt;
  return bytes;
}

std::optional<std::string> RenderVector(const PlotScene& scene, int width, int height,
                                        PlotFormat format) {
  std::string bytes;
  Surface surface(format == PlotFormat::Svg
                      ? cairo_svg_surface_create_for_stream(AppendBytes, &bytes, width, height)
                      : cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height),
                  cairo_surface_destroy);
  std::vector<SvgText> texts;
  {
    Context cr(cairo_create(surface.get()), cairo_destroy);
    DrawScene(cr.get(), scene, [&texts](const std::string& utf8, double x, double y) {
      texts.push_back({utf8, x, y});
    });
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  }
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  if (format == PlotFormat::Svg &&
      !AddSvgTextLayer(bytes, texts, kPlotFontFamily, kPlotFontSize))
    return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> RenderPlot(const PlotScene& scene, PlotFormat format) {
  const int width = std::max(1, scene.width), height = std::max(1, scene.height);
  return format == PlotFormat::Png ? RenderPng(scene, width, height)
                                   : RenderVector(scene, width, height, format);
}

bool WritePlotFile(RunOutputs& run, const PlotScene& scene, const std::string& path,
                   PlotFormat format) {
  const auto bytes = RenderPlot(scene, format);
  return bytes && WriteBinaryFile(run, path, *bytes);
}

}  // namespace trv
