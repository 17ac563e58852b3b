#include "app/shell/app_icons.h"

#include <QString>

namespace trv::app {

namespace {
QString IconFile(const char* name) {
  return QStringLiteral(":/icons/") + QString::fromLatin1(name) + QStringLiteral(".svg");
}
}  // namespace

QIcon AppIcon() { return BundledIcon("trivanta"); }

QIcon StandardIcon(const char* themeName) {
  return QIcon::fromTheme(QString::fromLatin1(themeName), BundledIcon(themeName));
}

QIcon BundledIcon(const char* name) { return QIcon(IconFile(name)); }

}  // namespace trv::app
