// The digitizing window on a screen of two device pixels per logical pixel:
// clicks are measured in logical pixels, so a mark is measured at the same
// photo coordinates as on an ordinary screen, at zoom 1 and 1.5, and the
// photo is painted at the device's full density.

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "app/host/text_codec.h"
#include "app/photo_digitize/digitize_window.h"
#include "app/photo_digitize/photo_canvas.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

class PhotoDigitizeHighDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void clicksAreMeasuredInLogicalPixels() {
    test::TempDir dir;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(120, 64, qRgb(0, 0, 0));
    const std::string path = dir.file("mark.bmp");
    QVERIFY(image.save(PathFromStd(path), "BMP"));

    test::ScriptedHost host;
    DigitizeWindow window(host, {});
    QVERIFY(window.openPhoto(PathFromStd(path)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* canvas = window.findChild<PhotoCanvas*>(QStringLiteral("photo"));
    QCOMPARE(canvas->devicePixelRatioF(), 2.0);
    auto* x = window.findChild<QLineEdit*>(QStringLiteral("xEdit"));
    auto* y = window.findChild<QLineEdit*>(QStringLiteral("yEdit"));

    for (const auto& [position, zoom] : {std::pair{0, 1.0}, std::pair{50, 1.5}}) {
      window.findChild<QSlider*>(QStringLiteral("scaleBar"))->setValue(position);
      const QPoint display(qRound(120 * zoom), qRound(64 * zoom));
      QTest::mouseClick(canvas, Qt::LeftButton, {}, display);
      QCOMPARE(x->text(), QString("120.000"));
      QCOMPARE(y->text(), QString("64.000"));
      // The mark fills 2z x 2z device pixels from twice the click position.
      const QImage painted = canvas->grab(QRect(display - QPoint(1, 1), QSize(3, 3))).toImage();
      QCOMPARE(painted.size(), QSize(6, 6));
      QCOMPARE(painted.pixel(2, 2) & 0xFFFFFF, QRgb(0));
      QCOMPARE(painted.pixel(1, 1) & 0xFFFFFF, QRgb(0xFFFFFF));
    }
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  PhotoDigitizeHighDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "photo_digitize_hidpi_test.moc"
