#pragma once
// The fixed-pitch font that reports are laid out for. "Courier New" resolves to
// a metric-compatible face where one is installed; the style hint and fixed
// pitch make any other system fall back to its own monospace font.

#include <QFont>

namespace trv::app {

QFont FixedFont(int pointSize);

}  // namespace trv::app
