#pragma once
// Printing text the way a line printer stream does: lines from the top of the
// printable area down, starting at its left edge; a line is as high as the
// font plus 2 units (an empty line only as high as the font); a new page when
// fewer than two line heights remain below a line end; a piece wider than the
// page is split at the last character that fits and continues at the left of
// the next line; a tab goes to the next multiple of 8 average character
// widths; a form feed starts a new page; a lone CR only ends a piece.
// LayoutTextStream does the arithmetic (no painting, so it is testable with any
// metrics); PrintTextStream paints it on a printer.

#include <QFont>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPrinter;

namespace trv::app {

struct StreamMetrics {
  std::function<int(const QString&)> width;  // advance of a text in device units
  int fontHeight = 0;
  int averageCharWidth = 0;
  int pageWidth = 0;
  int pageHeight = 0;
};

struct PlacedText {
  int x = 0;
  int y = 0;  // top of the line
  QString text;
};

using PrintedPage = std::vector<PlacedText>;

std::vector<PrintedPage> LayoutTextStream(const QString& text, const StreamMetrics& metrics);

enum class PrintOutcome {
  Printed,
  NotStarted,  // the printer (or the PDF file) could not be opened
  Stopped,     // the job failed part-way: a new page or its end was refused
};

// Prints the text in the font on a printer already set up (its dialog done).
PrintOutcome PrintTextStream(QPrinter& printer, const QFont& font, const QString& text);

// The message for a job that did not print.
std::string PrintProblem(PrintOutcome outcome, const QPrinter& printer);

// True when the printer names somewhere to print to: an installed printer, or
// a PDF file.
bool PrinterChosen(const QPrinter& printer);

}  // namespace trv::app
