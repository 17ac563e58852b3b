#include "app/host/text_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace trv::app {

namespace {

class StreamLayout {
 public:
  explicit StreamLayout(const StreamMetrics& m) : m_(m) { pages_.emplace_back(); }

  void piece(QString text) {
    while (!text.isEmpty()) {
      const int room = m_.pageWidth - x_;
      if (m_.width(text) <= room) {
        place(text);
        return;
      }
      int fits = LongestFit(text, room);
      if (fits == 0 && x_ == 0) fits = 1;  // a page narrower than one character
      if (fits > 0) place(text.left(fits));
      text.remove(0, fits);
      lineEnd();
    }
  }

  void tab() {
    const int step = std::max(1, 8 * m_.averageCharWidth);
    x_ = (x_ / step + 1) * step;
    lineHasText_ = true;
  }

  void lineEnd() {
    const int height = lineHasText_ ? m_.fontHeight + 2 : m_.fontHeight;
    y_ += height;
    x_ = 0;
    lineHasText_ = false;
    if (m_.pageHeight - y_ < 2 * height) newPage();
  }

  void newPage() {
    pages_.emplace_back();
    x_ = 0;
    y_ = 0;
    lineHasText_ = false;
  }

  std::vector<PrintedPage> finish() {
    // A stream that ended with a page break leaves an empty last page unprinted.
    if (pages_.size() > 1 && pages_.back().empty()) pages_.pop_back();
    return std::move(pages_);
  }

 private:
  int LongestFit(const QString& text, int room) const {
    int low = 0, high = static_cast<int>(text.size());
    while (low < high) {  // the widths grow with the length
      const int mid = (low + high + 1) / 2;
      if (m_.width(text.left(mid)) <= room) low = mid; else high = mid - 1;
    }
    return low;
  }

  void place(const QString& text) {
    pages_.back().push_back({x_, y_, text});
    x_ += m_.width(text);
    lineHasText_ = true;
  }

  const StreamMetrics& m_;
  std::vector<PrintedPage> pages_;
  int x_ = 0;
  int y_ = 0;
  bool lineHasText_ = false;
};

}  // namespace

std::vector<PrintedPage> LayoutTextStream(const QString& text, const StreamMetrics& metrics) {
  StreamLayout layout(metrics);
  QString pending;
  auto flush = [&] {
    layout.piece(pending);
    pending.clear();
  };
  for (QChar ch : text) {
    switch (ch.unicode()) {
      case '\n': flush(); layout.lineEnd(); break;
      case '\r': flush(); break;
      case '\t': flush(); layout.tab(); break;
      case '\f': flush(); layout.newPage(); break;
      default: pending.append(ch);
    }
  }
  flush();
  return layout.finish();
}

PrintOutcome PrintTextStream(QPrinter& printer, const QFont& font, const QString& text) {
  QPainter painter;
  if (!painter.begin(&printer)) return PrintOutcome::NotStarted;
  painter.setFont(font);
  const QFontMetrics fm(painter.font(), &printer);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  StreamMetrics m;
  m.width = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
  m.fontHeight = fm.height();
  m.averageCharWidth = fm.averageCharWidth();
  m.pageWidth = page.width();
  m.pageHeight = page.height();
  const std::vector<PrintedPage> pages = LayoutTextStream(text, m);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      painter.end();
      return PrintOutcome::Stopped;
    }
    for (const PlacedText& t : pages[i]) painter.drawText(t.x, t.y + fm.ascent(), t.text);
  }
  return painter.end() ? PrintOutcome::Printed : PrintOutcome::Stopped;
}

namespace {
std::string PrinterName(const QPrinter& printer) {
  const QString name = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                     : printer.printerName();
  return name.toStdString();
}
}  // namespace

std::string PrintProblem(PrintOutcome outcome, const QPrinter& printer) {
  switch (outcome) {
    case PrintOutcome::Printed: return {};
    case PrintOutcome::NotStarted:
      return "The printer could not be started.";
    case PrintOutcome::Stopped:
      return "Printing stopped part-way: " + PrinterName(printer) +
             " refused a page. The printout is incomplete.";
  }
  return {};
}

bool PrinterChosen(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  return printer.isValid() && !printer.printerName().isEmpty();
}

}  // namespace trv::app
