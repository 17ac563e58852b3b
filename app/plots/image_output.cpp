#include "app/plots/image_output.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "app/host/text_codec.h"
#include "app/host/print_jobs.h"
#include "app/host/session_printer.h"
#include "app/plots/scene_painter.h"
#include "core/plot/plot_format.h"

namespace trv::app {

namespace {

constexpr int kScreenDpi = 96;

bool PaintOn(QPaintDevice& device, const PlotScene& scene) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintScene(painter, scene);
  return painter.end();
}

bool WriteSvg(QIODevice& out, const PlotScene& scene) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setSize(QSize(scene.width, scene.height));
  svg.setViewBox(QRect(0, 0, scene.width, scene.height));
  svg.setResolution(kScreenDpi);
  return PaintOn(svg, scene);
}

bool WritePdf(QIODevice& out, const PlotScene& scene) {
  QPdfWriter pdf(&out);
  pdf.setResolution(kScreenDpi);
  const double pointsPerPixel = 72.0 / kScreenDpi;
  pdf.setPageSize(QPageSize(QSizeF(scene.width * pointsPerPixel, scene.height * pointsPerPixel),
                            QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  return PaintOn(pdf, scene);
}

bool WritePicture(QIODevice& out, PlotFormat format, const PlotScene& scene, const QImage& image) {
  switch (format) {
    case PlotFormat::Png: return image.save(&out, "PNG");
    case PlotFormat::Svg: return WriteSvg(out, scene);
    case PlotFormat::Pdf: return WritePdf(out, scene);
  }
  return false;
}

}  // namespace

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

bool PrintImage(Host& host, QPrinter& printer, const QImage& image, PageSquare square,
                const PrintSource& source) {
  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    painter.drawImage(square(painter.device()->width()), image);
    printed = painter.end();
  }
  if (!printed) {
    host.message("Sorry, error writing to printer.", MessageKind::Error, {});
    return false;
  }
  const QString pdf = NotePrinted(printer, source);
  host.message(pdf.isEmpty() ? std::string("Image sent to default printer.")
                             : "Image printed to " + ToCp1252(pdf) + ".",
               MessageKind::Information, {});
  return true;
}

void PrintImageWithDialog(Host& host, QWidget* parent, const QImage& image, PageSquare square,
                          const PrintSource& source) {
  QPrinter& printer = SessionPrinter();
  PreparePrintJob(printer, source);
  if (!RunPrintDialog(printer, parent, source)) return;
  PrintImage(host, printer, image, square, source);
}

bool SavePicture(Host& host, const PlotScene& scene, const QImage& image,
                 const std::string& defaultName) {
  FileRequest request;
  request.title = "Save picture as";
  request.filter = "PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf";
  request.defaultName = defaultName;
  request.defaultExtension = "png";
  request.mustExist = false;
  const std::optional<std::string> name = host.saveFileName(request);
  if (!name) return false;
  const std::optional<PlotFormat> format = PlotFormatOf(*name);
  if (!format) {
    host.message(std::string("Pictures are saved as ") + kPlotFileExtensions + " files.",
                 MessageKind::Error, {});
    return false;
  }
  const std::string shownName = ToCp1252(PathFromStd(*name));
  QSaveFile out(PathFromStd(*name));
  const bool saved = out.open(QIODevice::WriteOnly) &&
                     WritePicture(out, *format, scene, image) && out.commit();
  if (saved)
    host.message("Image is saved to " + shownName + ".", MessageKind::Information, {});
  else
    host.message("Sorry, error writing picture to " + shownName + ".", MessageKind::Error, {});
  return saved;
}

}  // namespace trv::app
