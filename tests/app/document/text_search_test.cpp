// Find and replace over lines.

#include <QTest>

#include "app/document/text_search.h"

using namespace trv::app;

class TextSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void findResumesAfterTheLastMatchThenStartsOver() {
    const QStringList lines{"xab ab"};
    SearchState s;
    s.text = "ab";
    QList<int> columns;
    for (int i = 0; i < 4; ++i) {
      // SearchState carries the position between calls. Columns are 1-based, so "ab" at string
      // indexes 1 and 4 gives 2 and 5. The third call finds nothing (recorded as 0), and the
      // fourth starts over at the top.
      const auto hit = FindNext(lines, s);
      columns << (hit ? hit->column : 0);
    }
    QCOMPARE(columns, (QList<int>{2, 5, 0, 2}));
  }

  void findGoesDownLineByLine() {
    const QStringList lines{"none here", "", "Sta 1", "sta 2"};
    SearchState s;
    s.text = "STA";
    auto hit = FindNext(lines, s);
    QVERIFY(hit && hit->line == 2 && hit->column == 1);
    hit = FindNext(lines, s);
    QVERIFY(hit && hit->line == 3 && hit->column == 1);
    // reset() returns the position to the top, so the case-sensitive search looks through every
    // line and finds no "STA".
    s.reset();
    s.matchCase = true;
    QVERIFY(!FindNext(lines, s));
  }

  void emptySearchTextIsNeverFound() {
    SearchState s;
    QVERIFY(!FindNext({"abc"}, s));
    QStringList lines{"abc"};
    QCOMPARE(ReplaceAll(lines, "", "x", false), 0);
    QVERIFY(!ReplaceFirst(lines, "", "x", false));
    QCOMPARE(lines, QStringList{"abc"});
  }

  void replaceAll_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<int>("count");
    // Only occurrences in the original text are counted and replaced: "1 1" with "1" to "11" gives
    // 2, not an endless loop over the inserted text.
    QTest::newRow("replacement holds the text") << QStringList{"1 1"} << "1" << "11" << false << QStringList{"11 11"} << 2;
    QTest::newRow("every line") << QStringList{"a A", "b", "aa"} << "a" << "c" << false << QStringList{"c c", "b", "cc"} << 4;
    QTest::newRow("match case") << QStringList{"a A"} << "a" << "c" << true << QStringList{"c A"} << 1;
    // Replacing with an empty string removes each comma, including both of the adjacent pair, for
    // a count of 3.
    QTest::newRow("to nothing") << QStringList{"x,y,,z"} << "," << "" << false << QStringList{"xyz"} << 3;
  }
  void replaceAll() {
    QFETCH(QStringList, lines);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(bool, matchCase);
    QTEST(ReplaceAll(lines, find, with, matchCase), "count");
    QTEST(lines, "result");
  }

  void replaceTakesTheFirstOccurrenceFromTheTop() {
    QStringList lines{"B 1", "A 1 A", "A 2"};
    // The return value is the 0-based index of the changed line. Only the first occurrence on that
    // line changes; "A 2" further down is untouched.
    QCOMPARE(ReplaceFirst(lines, "a", "Z", false), std::optional<int>(1));
    QCOMPARE(lines, (QStringList{"B 1", "Z 1 A", "A 2"}));
  }
};

QTEST_GUILESS_MAIN(TextSearchTest)
#include "text_search_test.moc"
