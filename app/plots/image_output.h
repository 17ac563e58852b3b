#pragma once
// The buttons that every plot window has: the picture to the clipboard, to
// the printer as one page, and to a picture file.

#include <QImage>

#include "app/host/print_jobs.h"
#include "core/host/host.h"
#include "core/plot/plot_scene.h"

class QPrinter;
class QWidget;

namespace trv::app {

// Puts the picture on the clipboard and says so.
void CopyImage(Host& host, const QImage& image);

// Where the picture goes on the page, from the page's width in device pixels.
using PageSquare = QRect (*)(int pageWidth);
// Traverse plots: w = width div 8, a square of side trunc(4.5 w) at (w, w).
QRect TraversePrintSquare(int pageWidth);
// Network plots: d = trunc(width / 8.5), the square from (d, d) to (5d, 5d).
QRect NetworkPrintSquare(int pageWidth);

// Prints the picture stretched into the square on printer as one document and
// tells the user how it went: sent to the printer, or printed to a PDF file
// (named). False when it could not be printed.
bool PrintImage(Host& host, QPrinter& printer, const QImage& image, PageSquare square,
                const PrintSource& source);

// The Print Image button: lets the user pick the printer (the default one
// first, or a PDF file named after the source), then prints. Cancelling the
// choice prints nothing.
void PrintImageWithDialog(Host& host, QWidget* parent, const QImage& image, PageSquare square,
                          const PrintSource& source);

// The Save picture as... button: asks the host for a file name and writes the
// picture there, the format chosen by the extension: PNG is the picture as
// shown; SVG and PDF draw the scene again as vectors, at the screen's 96 dots
// an inch (a 450-pixel plot is a page 337.5 points square). The file is
// replaced only once it is written whole. Says how it went; false when it was
// cancelled or not saved.
bool SavePicture(Host& host, const PlotScene& scene, const QImage& image,
                 const std::string& defaultName);

}  // namespace trv::app
