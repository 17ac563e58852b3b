// The digitizing window driven as a user would: a generated photo with
// single-pixel marks at known places, clicked at zoom 1, 1.5 and 2, and the
// listing compared line by line with the marks' coordinates. Also: the zoomed
// photo is painted with each mark where a click measures it, repeated clicks
// are averaged, identical clicks give 0.000, the window's own refusals, the
// extension rule, a photo beyond Qt's default size limit opening and zooming
// without a second copy, and the save dialog leaving the overwrite question
// to the session.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/host/qt_host.h"
#include "app/host/text_codec.h"
#include "app/photo_digitize/digitize_command.h"
#include "app/photo_digitize/digitize_window.h"
#include "app/photo_digitize/photo_canvas.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

using namespace trv;
using namespace trv::app;

namespace {

// 400 x 300 white with black single-pixel marks; even coordinates, so that
// at zoom 1.5 each mark's top left corner is a whole display pixel.
struct Mark {
  const char* id;
  int x, y;
};
const Mark kMarks[] = {{"M1", 40, 30}, {"M2", 250, 120}, {"M3", 398, 298}};

std::string WritePhoto(const test::TempDir& dir, const std::string& name) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (const Mark& m : kMarks) image.setPixel(m.x, m.y, qRgb(0, 0, 0));
  const std::string path = dir.file(name);
  if (!image.save(PathFromStd(path), "BMP")) return {};
  return path;
}

template <typename T>
T* Child(QWidget& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

QString Field(QWidget& window, const char* name) { return Child<QLineEdit>(window, name)->text(); }

void Click(DigitizeWindow& window, QPoint display) {
  QTest::mouseClick(Child<PhotoCanvas>(window, "photo"), Qt::LeftButton, {}, display);
}

void Save(DigitizeWindow& window, const char* id) {
  Child<QLineEdit>(window, "idEdit")->setText(QString::fromLatin1(id));
  QTest::mouseClick(Child<QPushButton>(window, "saveButton"), Qt::LeftButton);
}

// The colour painted at one display pixel of the photo.
QRgb Painted(DigitizeWindow& window, QPoint display) {
  const QImage pixel = Child<PhotoCanvas>(window, "photo")->grab(QRect(display, QSize(1, 1))).toImage();
  return pixel.pixel(0, 0) & 0xFFFFFF;
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back("unterminated: " + bytes.substr(start));
  return lines;
}

// One session through the command: the photo and points file from the
// script, the window driven by `drive`; returns the listing's lines.
struct Session {
  test::TempDir dir;
  test::ScriptedHost host;
  std::vector<std::string> shown;
  bool windowShown = false;

  std::vector<std::string> run(const std::string& photo,
                               const std::function<void(DigitizeWindow&)>& drive) {
    host.fileNames.push_back(photo);
    host.fileNames.push_back(dir.file("points.pts"));
    RunDigitizeCommand(
        host, nullptr,
        [&](DigitizeWindow& window) {
          windowShown = true;
          window.show();
          drive(window);
        },
        [&](const std::string& listing) { shown.push_back(listing); });
    return Lines(test::ReadBytes(dir.file("points.out")));
  }
};

long PeakResidentKB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

// A 24-bit BMP written row by row (bottom row first), all white but one black
// pixel at (markX, markY), without ever holding the picture in memory.
bool WriteLargeBmp(const std::string& path, int width, int height, int markX, int markY) {
  const int row = (width * 3 + 3) / 4 * 4;
  const auto u32 = [](std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  };
  const auto u16 = [](std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
  };
  std::string header = "BM";
  u32(header, 54 + static_cast<uint32_t>(row) * height);
  u32(header, 0);
  u32(header, 54);
  u32(header, 40);
  u32(header, width);
  u32(header, height);
  u16(header, 1);
  u16(header, 24);
  for (int i = 0; i < 6; ++i) u32(header, 0);
  std::ofstream out(path, std::ios::binary);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  const std::string white(row, '\xFF');
  std::string marked = white;
  marked.replace(markX * 3, 3, 3, '\0');
  for (int y = height - 1; y >= 0; --y) out.write((y == markY ? marked : white).data(), row);
  return static_cast<bool>(out);
}

}  // namespace

class PhotoDigitizeTest : public QObject {
  Q_OBJECT

 private slots:
  void marksClickedAtEveryZoomListTheirPhotoPixels_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 0 << 1.0;
    QTest::newRow("zoom 1.5") << 50 << 1.5;
    QTest::newRow("zoom 2") << 100 << 2.0;
  }

  void marksClickedAtEveryZoomListTheirPhotoPixels() {
    QFETCH(int, position);
    QFETCH(double, zoom);
    Session session;
    const std::string photo = WritePhoto(session.dir, "marks.bmp");
    QVERIFY(!photo.empty());
    const auto listing = session.run(photo, [&](DigitizeWindow& window) {
      Child<QSlider>(window, "scaleBar")->setValue(position);
      auto* canvas = Child<PhotoCanvas>(window, "photo");
      QCOMPARE(canvas->zoom(), zoom);
      QCOMPARE(canvas->size(), QSize(qRound(400 * zoom), qRound(300 * zoom)));
      for (const Mark& m : kMarks) {
        const QPoint display(qRound(m.x * zoom), qRound(m.y * zoom));
        // Painted where it is measured: the mark's block starts at the click,
        // the pixel before it is white.
        QCOMPARE(Painted(window, display), QRgb(0));
        QCOMPARE(Painted(window, display - QPoint(1, 1)), QRgb(0xFFFFFF));
        Click(window, display);
        QCOMPARE(Field(window, "repetitionsEdit"), QString("1"));
        QCOMPARE(Field(window, "sxEdit"), QString());  // one click: no spread yet
        Save(window, m.id);
      }
    });
    QCOMPARE(session.host.log, (std::vector<std::string>{"open: Open photo bitmap files",
                                                         "save: Save digitized points"}));
    QCOMPARE(session.host.fileRequests[1].helpTopic, 76);
    QCOMPARE(listing.size(), size_t{7});
    QCOMPARE(listing[0], "Points file - Photo " + photo);
    // One click each: no standard deviations, in the listing or the points file.
    QCOMPARE(listing[4], std::string("        M1      40.000      30.000                 1"));
    QCOMPARE(listing[5], std::string("        M2     250.000     120.000                 1"));
    QCOMPARE(listing[6], std::string("        M3     398.000     298.000                 1"));
    QCOMPARE(session.shown, std::vector<std::string>{session.dir.file("points.out")});
    const auto points = Lines(test::ReadBytes(session.dir.file("points.pts")));
    QCOMPARE(points.size(), size_t{3});
    QCOMPARE(points[1], std::string("M2  2.5000000000000000E+0002  1.2000000000000000E+0002"));
  }

  // At zoom 1.5, clicks at display (60, 45) and (63, 48) are photo (40, 30)
  // and (42, 32): mean (41, 31), standard deviations sqrt 2. Six identical
  // clicks at zoom 1.37 on (123, 77) are photo (89.7810..., 56.2043...) with
  // no spread at all.
  void repeatedClicksAreAveraged() {
    Session session;
    const std::string photo = WritePhoto(session.dir, "marks.BMP");
    const auto listing = session.run(photo, [&](DigitizeWindow& window) {
      Child<QSlider>(window, "scaleBar")->setValue(50);
      Click(window, {60, 45});
      Click(window, {63, 48});
      QCOMPARE(Field(window, "xEdit"), QString("42.000"));
      QCOMPARE(Field(window, "yEdit"), QString("32.000"));
      QCOMPARE(Field(window, "sxEdit"), QString("1.414"));
      QCOMPARE(Field(window, "repetitionsEdit"), QString("2"));
      Save(window, "R1");
      QCOMPARE(Field(window, "repetitionsEdit"), QString());
      QCOMPARE(window.point().count(), 0);
      Child<QSlider>(window, "scaleBar")->setValue(37);
      for (int i = 0; i < 6; ++i) Click(window, {123, 77});
      QCOMPARE(Field(window, "sxEdit"), QString("0.000"));
      QCOMPARE(Field(window, "syEdit"), QString("0.000"));
      Save(window, "Same");
    });
    QCOMPARE(listing.size(), size_t{6});
    QCOMPARE(listing[4], std::string("        R1      41.000      31.000 1.414 1.414     2"));
    QCOMPARE(listing[5], std::string("      Same      89.781      56.204 0.000 0.000     6"));
  }

  void refusalsKeepThePoint() {
    Session session;
    const auto listing = session.run(WritePhoto(session.dir, "marks.bmp"), [&](DigitizeWindow& w) {
      Save(w, "NoClicks");
      Click(w, {10, 10});
      Save(w, "  ");
      QCOMPARE(w.point().count(), 1);
      QCOMPARE(w.focusWidget(), Child<QWidget>(w, "idEdit"));
    });
    QCOMPARE(session.host.messages,
             (std::vector<std::string>{"Please click on the point before saving it.",
                                       "Please enter point's name."}));
    QCOMPARE(listing.size(), size_t{4});  // the heading only
  }

  void onlyBmpPhotosAreShownAndUnreadableOnesStayEmpty() {
    Session png;
    QImage(8, 8, QImage::Format_RGB32).save(PathFromStd(png.dir.file("p.png")), "PNG");
    png.run(png.dir.file("p.png"), [](DigitizeWindow&) {});
    QVERIFY(!png.windowShown);
    QCOMPARE(png.shown, std::vector<std::string>{png.dir.file("points.out")});

    Session broken;
    const std::string bad = broken.dir.write("bad.Bmp", "not a bitmap");
    broken.run(bad, [](DigitizeWindow& w) {
      Click(w, {1, 1});
      QCOMPARE(w.point().count(), 0);
      QVERIFY(Child<QWidget>(w, "cursorGroup")->isHidden());
    });
    QVERIFY(broken.windowShown);
    QCOMPARE(broken.host.messages, std::vector<std::string>{"Error in reading file."});
  }

  // 5,800 x 5,800 pixels need 134.6 MB at 4 bytes a pixel, above Qt's default
  // limit of 128 MB. At zoom 2 a scaled copy would need 538 MB more; painting
  // the view must add next to nothing to the peak.
  void photoBeyondQtDefaultLimitOpensAndZoomsWithoutACopy() {
    test::TempDir dir;
    const std::string path = dir.file("large.bmp");
    QVERIFY(WriteLargeBmp(path, 5800, 5800, 5790, 5780));
    test::ScriptedHost host;
    DigitizeWindow window(host, {});
    QVERIFY(window.openPhoto(PathFromStd(path)));
    QVERIFY(host.messages.empty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const long peakLoaded = PeakResidentKB();
    Child<QSlider>(window, "scaleBar")->setValue(100);
    auto* scroll = Child<QScrollArea>(window, "scrollBox");
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    QCOMPARE(Painted(window, {11580, 11560}), QRgb(0));
    QCOMPARE(Painted(window, {11579, 11560}), QRgb(0xFFFFFF));
    Click(window, {11581, 11561});
    QCOMPARE(Field(window, "xEdit"), QString("5,790.500"));
    QVERIFY2(PeakResidentKB() - peakLoaded < 64 * 1024,
             qPrintable(QString("peak grew by %1 kB").arg(PeakResidentKB() - peakLoaded)));
  }

  // Qt's own "replace?" would answer No by returning to the dialog; the
  // session's question (No = append) must be the one seen.
  void pointsDialogLeavesTheOverwriteQuestionToTheSession() {
    QtHost host;
    for (const bool digitize : {true, false}) {
      bool confirms = true;
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
      });
      FileRequest plain;
      plain.mustExist = false;
      QVERIFY(!host.saveFileName(digitize ? PointsFileRequest() : plain));
      QCOMPARE(confirms, !digitize);
    }
  }
};

QTEST_MAIN(PhotoDigitizeTest)
#include "photo_digitize_test.moc"
