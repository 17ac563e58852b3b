#include "app/host/session_printer.h"

#include <QCoreApplication>
#include <QPrinter>
#include <memory>

namespace trv::app {

QPrinter& SessionPrinter() {
  static std::unique_ptr<QPrinter> printer;
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A printer must not outlive the application's platform plugins.
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { printer.reset(); });
  }
  return *printer;
}

}  // namespace trv::app
