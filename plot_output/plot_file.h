#pragma once
// A plot scene written to a picture file with Cairo, the format chosen by the
// file's extension:
// - PNG: 2 pixels for every scene pixel (a 450-pixel plot becomes 900 pixels
//   square), so lines are 2 pixels wide and text 22 pixels tall; RGB.
// - SVG and PDF: one point for every scene pixel; the SVG carries the texts
//   as searchable words too (see svg_text_layer.h), the PDF's fonts carry them.
// The file is an output of the run (core/io/run_outputs.h), staged and put in
// place with the run's other outputs, so a failed write leaves no part-written
// picture and an older file of that name as it was.

#include <optional>
#include <string>

#include "core/io/run_outputs.h"
#include "core/plot/plot_format.h"
#include "core/plot/plot_scene.h"

namespace trv {

inline constexpr int kPngPixelsPerScenePixel = 2;

// The file's bytes; nothing when Cairo could not draw the scene.
std::optional<std::string> RenderPlot(const PlotScene& scene, PlotFormat format);

// Draws the scene and writes it; false when the file could not be written.
bool WritePlotFile(RunOutputs& run, const PlotScene& scene, const std::string& path,
                   PlotFormat format);

}  // namespace trv
