#pragma once
// Paints a plot scene with QPainter: ellipses and lines one pixel wide (lines
// dashed where the scene says so) and texts with the top-left corner of their
// first character at the scene's position.

#include <QImage>

#include "core/plot/plot_scene.h"

class QPainter;

namespace trv::app {

void PaintScene(QPainter& painter, const PlotScene& scene);

// The scene drawn on a picture of its own size.
QImage SceneImage(const PlotScene& scene);

}  // namespace trv::app
