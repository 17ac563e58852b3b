// The printer text stream's layout, with made-up metrics: every character 10
// units wide, the font 20 high (so a line with text is 22), a page 800 wide
// (80 characters) and 100 high. Expected positions are worked by hand.

#include <QTest>

#include "app/host/text_printer.h"

using namespace trv::app;

namespace {

StreamMetrics Metrics(int pageHeight = 100) {
  StreamMetrics m;
  m.width = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
  m.fontHeight = 20;
  m.averageCharWidth = 10;
  m.pageWidth = 800;
  m.pageHeight = pageHeight;
  return m;
}

QString Row(const PrintedPage& page, size_t i) {
  const PlacedText& t = page.at(i);
  return QStringLiteral("%1,%2:%3").arg(t.x).arg(t.y).arg(t.text);
}

}  // namespace

class TextPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  // A 90-character report line after the viewer's 10-space indent is 100
  // characters: 80 fit, the last 20 continue at the left of the next line.
  void wideLineContinuesOnTheNextLine() {
    const QString report(90, QChar('x'));
    const auto pages = LayoutTextStream(QString(10, QChar(' ')) + report + "\n", Metrics(1000));
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].size(), size_t(2));
    QCOMPARE(Row(pages[0], 0), "0,0:" + QString(10, QChar(' ')) + QString(70, QChar('x')));
    QCOMPARE(Row(pages[0], 1), "0,22:" + QString(20, QChar('x')));
  }

  // Lines 22 high on a page of 100: after lines at 0, 22 and 44 the next
  // line would start at 66, where 34 < 2 x 22 remain, so it opens page 2.
  void pageBreaksWhenLessThanTwoLinesRemain() {
    const auto pages = LayoutTextStream("a\nb\nc\nd\ne\n", Metrics());
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(pages[0].size(), size_t(3));
    QCOMPARE(Row(pages[0], 2), QString("0,44:c"));
    QCOMPARE(Row(pages[1], 0), QString("0,0:d"));
    QCOMPARE(Row(pages[1], 1), QString("0,22:e"));
  }

  // Empty lines are only the font's height; a tab goes to the next multiple of
  // 80 units; a lone CR ends a piece without moving; CR LF is one line end.
  void emptyLinesTabsAndCarriageReturns() {
    const auto pages = LayoutTextStream("ab\tc\r\n\nd\re\r\n", Metrics(1000));
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].size(), size_t(4));
    QCOMPARE(Row(pages[0], 0), QString("0,0:ab"));
    QCOMPARE(Row(pages[0], 1), QString("80,0:c"));
    QCOMPARE(Row(pages[0], 2), QString("0,42:d"));   // 22 for the line, 20 for the empty one
    QCOMPARE(Row(pages[0], 3), QString("10,42:e"));
  }

  void formFeedStartsAPage() {
    const auto pages = LayoutTextStream("one\n\ftwo\n", Metrics(1000));
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(Row(pages[1], 0), QString("0,0:two"));
  }

  void pageNarrowerThanACharacterStillEnds() {
    StreamMetrics m = Metrics();
    m.pageWidth = 5;
    const auto pages = LayoutTextStream("abc", m);
    size_t pieces = 0;
    for (const auto& page : pages) pieces += page.size();
    QCOMPARE(pieces, size_t(3));
  }
};

QTEST_GUILESS_MAIN(TextPrinterTest)
#include "text_printer_test.moc"
