// The Windows-1252 conversion and the file dialog's filters.

#include <QTest>

#include "app/host/qt_host.h"
#include "app/host/text_codec.h"

using namespace trv::app;

class TextCodecTest : public QObject {
  Q_OBJECT

 private slots:
  // Code points from the published Windows-1252 table.
  void highBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("degree and plus-minus") << QByteArray("\xB0\xB1") << QString::fromUtf8("\u00B0\u00B1");
    QTest::newRow("euro, dagger, trade mark") << QByteArray("\x80\x86\x99") << QString::fromUtf8("\u20AC\u2020\u2122");
    QTest::newRow("curly quotes, en dash") << QByteArray("\x93\x94\x96") << QString::fromUtf8("\u201C\u201D\u2013");
    QTest::newRow("y diaeresis at 9F, at FF") << QByteArray("\x9F\xFF") << QString::fromUtf8("\u0178\u00FF");
    QTest::newRow("unassigned 81 kept") << QByteArray("\x81") << QString(QChar(0x81));
  }
  void highBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(FromCp1252(bytes.toStdString()), text);
    QCOMPARE(ToCp1252(text), bytes.toStdString());
  }

  void everyByteRoundTrips() {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    QCOMPARE(ToCp1252(FromCp1252(all)), all);
  }

  void charactersOutsideTheCodePageBecomeQuestionMarks() {
    QCOMPARE(ToCp1252(QString::fromUtf8("\u2248 \u03C0")), std::string("? ?"));
  }

  void messageLineBreaks() {
    QCOMPARE(MessageText("a\r b\r\nc"), QString("a\n b\nc"));
    // The second reading context's marks do not reach the screen.
    QCOMPARE(MessageText("\x03" "Double expected in read\r\r\x03" "Processing Line :\tx"),
             QString("Double expected in read\n\nProcessing Line :\tx"));
  }

  void filtersKeepTheirLabelsAndMatchAnyCase() {
    QCOMPARE(QtFileFilters("Data files|*.dat|Output files (*.out)|*.out|all files (*.*)|*.*"),
             (QStringList{"Data files (*.dat *.DAT)", "Output files (*.out *.OUT)", "all files (*)"}));
    QCOMPARE(QtFileFilters("Geocentric coordinate files (*.XYZ)|*.XYZ"),
             (QStringList{"Geocentric coordinate files (*.XYZ *.xyz)"}));
  }
};

QTEST_GUILESS_MAIN(TextCodecTest)
#include "text_codec_test.moc"
