/*
 * Checks the main window's clock panel by geometry and by painted pixels, and collects each failed
 * condition as text, joined with "; ", so an empty result means every check passed. The bevel's
 * origin is mapped into the frame's coordinates and compared with the status bar's rectangle and
 * the window width. The text gap compares the date label's left inset with the space left after
 * the time text's measured width. The pixel checks grab the frame once and scale logical
 * coordinates by the image's device pixel ratio.
 */
#include "tests/app/support/clock_panel_check.h"

#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QStringList>
#include <cmath>

#include "app/shell/frame_form.h"

namespace trv::test {

QString ClockPanelFaults(app::FrameForm& frame) {
  QStringList faults;
  QFrame* bevel = frame.bevel();
  const QRect inFrame(bevel->mapTo(&frame, QPoint(0, 0)), bevel->size());
  const QRect panel = frame.statusBar()->geometry();
  if (!panel.contains(inFrame)) faults << QString("the bevel reaches out of the status panel %1,%2 %3x%4 in %5,%6 %7x%8").arg(inFrame.x()).arg(inFrame.y()).arg(inFrame.width()).arg(inFrame.height()).arg(panel.x()).arg(panel.y()).arg(panel.width()).arg(panel.height());
  // The bevel must keep at least two clear columns before the window's last one: with a width of
  // 800, its right edge may be at most 797.
  if (inFrame.right() > frame.width() - 1 - 2) faults << "the bevel touches the window's edge";

  // Clear pixels between each text and the border line beside it.
  const int left = frame.dateLabel()->x() - 1;
  const QFontMetrics metrics(frame.timeLabel()->font());
  // The end of the time is measured from the rendered text's advance in the label's font, not from
  // the label's own width.
  const int textEnd = frame.timeLabel()->x() + metrics.horizontalAdvance(frame.timeLabel()->text());
  const int right = bevel->width() - 1 - textEnd;
  if (right < left) faults << QString("the time ends %1 pixels from the border, the date starts %2").arg(right).arg(left);

  // The border lines as painted, in device pixels: each unlike the panel beside it.
  const QImage image = frame.grab().toImage();
  const double scale = image.devicePixelRatio();
  auto at = [&](int x, int y) {
    // Flooring maps a logical pixel to the first device pixel it covers: at ratio 1.5, x = 7 reads
    // device column 10.
    return image.pixel(static_cast<int>(std::floor(x * scale)), static_cast<int>(std::floor(y * scale)));
  };
  const QPoint middle = inFrame.center();
  // The right border pixel is compared with the panel two pixels further right on the bevel's
  // middle row.
  if (at(inFrame.right(), middle.y()) == at(inFrame.right() + 2, middle.y()))
    faults << "no right border";
  // The bottom border pixel is compared with a pixel three columns left of the bevel on the same
  // row, which lies on the panel outside it.
  if (at(middle.x(), inFrame.bottom()) == at(inFrame.left() - 3, inFrame.bottom()))
    faults << "no bottom border";
  return faults.join("; ");
}

}  // namespace trv::test
