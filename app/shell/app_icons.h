#pragma once
// The program's icons. Standard actions (new, open, save, print ...) come
// from the desktop's icon theme when it has them, with drawings bundled in the
// program as the fallback; each computation has a symbol of its own (a
// traverse polygon, a level and staff, a curve, a compass needle ...), drawn
// as SVG on a 24-unit grid so it stays clear at 22 pixels and at 2x scaling.
// The disabled look is the style's greyed rendering of the same drawing.

#include <QIcon>

namespace trv::app {

// The application's icon (windows and the desktop entry).
QIcon AppIcon();

// A freedesktop icon-theme name, e.g. "document-save", with the bundled
// drawing of the same name as the fallback.
QIcon StandardIcon(const char* themeName);

// A bundled drawing by its file name (without .svg).
QIcon BundledIcon(const char* name);

}  // namespace trv::app
