#include "app/plots/image_output.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

namespace trv::app {

void CopyImage(Host& host, const QImage& image) {
  QGuiApplication::clipboard()->setImage(image);
  host.message("Image is copied to clipboard.", MessageKind::Information, {});
}

QRect TraversePrintSquare(int pageWidth) {
  const int w = pageWidth / 8;
  const int side = static_cast<int>(std::trunc(4.5 * w));
  return QRect(w, w, side, side);
}

QRect NetworkPrintSquare(int pageWidth) {
  const int d = static_cast<int>(std::trunc(pageWidth / 8.5));
  return QRect(d, d, 4 * d, 4 * d);  // right and bottom edges at 5d, as a Windows rectangle
}

bool PrintImage(Host& host, QPrinter& printer, const QImage& image, PageSquare square) {
  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    painter.drawImage(square(painter.device()->width()), image);
    printed = painter.end();
  }
  if (printed)
    host.message("Image sent to default printer.", MessageKind::Information, {});
  else
    host.message("Sorry, error writing to printer.", MessageKind::Error, {});
  return printed;
}

void PrintImageWithDialog(Host& host, QWidget* parent, const QImage& image, PageSquare square) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintImage(host, printer, image, square);
}

}  // namespace trv::app
