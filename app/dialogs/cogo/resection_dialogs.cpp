#include "app/dialogs/cogo/resection_dialogs.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "cogo/intersection/inaccessible_point.h"
#include "cogo/resection/resection.h"

namespace trv::app {

namespace {

FormField Station(const char* x, const char* y, const char* label, const char* which) {
  const std::string hint =
      std::string("View the figure to the right to determine the position of station ") + which +
      ".";
  return FormField::Group(
      std::string("Station") + which, label,
      {FormField::Text(x, "X:").withHint(hint), FormField::Text(y, "Y:").withHint(hint)});
}

// The arrangement seen from the occupied point P at the foot: stations 1, 2
// and 3 from left to right, a turned clockwise from the line to 1 to the line
// to 2, b from the line to 2 to the line to 3.
void PaintResection(QPainter& p) {
  const QPointF P(110, 230), s1(20, 40), s2(115, 20), s3(205, 50);
  p.setPen(QPen(Qt::black, 1.5));
  for (const QPointF& s : {s1, s2, s3}) p.drawLine(P, s);
  p.setBrush(Qt::black);
  for (const QPointF& s : {s1, s2, s3, P}) p.drawEllipse(s, 3.5, 3.5);
  p.setBrush(Qt::NoBrush);
  // Qt's angles: degrees counter-clockwise from east, of the lines as seen from P.
  const auto angleTo = [&P](QPointF s) {
    return std::atan2(P.y() - s.y(), s.x() - P.x()) * 180 / 3.14159265358979;
  };
  const auto arc = [&](QPointF from, QPointF to, double radius, const char* name) {
    const double start = angleTo(from), sweep = angleTo(to) - start;
    QPainterPath path;
    path.arcMoveTo(QRectF(P.x() - radius, P.y() - radius, 2 * radius, 2 * radius), start);
    path.arcTo(QRectF(P.x() - radius, P.y() - radius, 2 * radius, 2 * radius), start, sweep);
    p.drawPath(path);
    const double middle = (start + sweep / 2) * 3.14159265358979 / 180;
    p.drawText(QPointF(P.x() + (radius + 12) * std::cos(middle) - 4,
                       P.y() - (radius + 12) * std::sin(middle) + 4),
               name);
  };
  arc(s1, s2, 55, "a");
  arc(s2, s3, 80, "b");
  p.drawText(s1 + QPointF(-4, -8), "1");
  p.drawText(s2 + QPointF(-4, -8), "2");
  p.drawText(s3 + QPointF(6, -6), "3");
  p.drawText(P + QPointF(8, 12), "P");
}

}  // namespace

ComputationDialog ResectionDialog() {
  const DialogComputation& c = Resection();
  return {
      .computation = c,
      .form = {.caption = "Resection",
               .fields = {FormField::Heading("Control Stations"), Station("X1", "Y1", "&1 -", "1"),
                          Station("X2", "Y2", "&2 -", "2"), Station("X3", "Y3", "&3 -", "3"),
                          FormField::Heading("Seen from the occupied point, station 2 lies "
                                             "between 1 and 3: a is the angle from 1 to 2, "
                                             "b the angle from 2 to 3, both clockwise."),
                          FormField::Dms("A1D", "A1M", "A1S", "&a - Angle from 1 to 2:")
                              .withHint("Enter the angle shown as \"a\" in the figure."),
                          FormField::Dms("A2D", "A2M", "A2S", "&b - Angle from 2 to 3:")
                              .withHint("Enter the angle shown as \"b\" in the figure."),
                          FormField::Figure("ResectionFigure", 230, 250, PaintResection)}},
      .clearedAfterNoSolution = c.fields};
}

ComputationDialog InaccessiblePointDialog() {
  const auto station = [](const char* s, const char* label, const char* amp) {
    const std::string n = s;
    return FormField::Group(
        "Station" + n, label,
        {FormField::Text("X" + n, std::string(amp) + "X:"), FormField::Text("Y" + n, "Y:"),
         FormField::Text("Z" + n, "Elevation:"), FormField::Text("HI" + n, "Height of instrument:"),
         FormField::Dms("H" + n + "D", "H" + n + "M", "H" + n + "S",
                        "Horizontal angle at " + n + ":"),
         FormField::Dms("Z" + n + "D", "Z" + n + "M", "Z" + n + "S",
                        "Zenith angle at " + n + ":")});
  };
  return {.computation = InaccessiblePoint(),
          .form = {.caption = "Inaccessible Point Problem",
                   .fields = {FormField::Heading("The point P lies to the left of the line from "
                                                 "A to B; at each station the horizontal angle "
                                                 "is turned between the other station and P."),
                              station("A", "A: (the left station)", "&"),
                              station("B", "B: (the right station)", ""),
                              FormField::Check("FileBox", "&Write results to a file.")}},
          .fileTitle = "Inaccessible Point Results"};
}

}  // namespace trv::app
