#pragma once
// Small tool-button images: a few letters drawn in a rounded box, so that each
// of the many computation buttons can be told apart without bitmap files.

#include <QIcon>
#include <QString>

namespace trv::app {

QIcon GlyphIcon(const QString& letters);

}  // namespace trv::app
