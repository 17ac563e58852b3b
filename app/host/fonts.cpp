/*
 * Returns a new QFont by value, so callers may adjust their copy freely.
 */
#include "app/host/fonts.h"

namespace trv::app {

QFont FixedFont(int pointSize) {
  QFont font(QStringLiteral("Courier New"), pointSize);
  font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
  font.setFixedPitch(true);
  return font;
}

}  // namespace trv::app
