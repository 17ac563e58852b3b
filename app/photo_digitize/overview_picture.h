#pragma once
// The whole photo, shrunk to fit a small box with its proportions kept. A
// left click reports the overview pixel clicked, to centre the view there.

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace trv::app {

class OverviewPicture : public QWidget {
  Q_OBJECT

 public:
  // The box the overview is fitted into.
  static constexpr int kBoxWidth = 240;
  static constexpr int kBoxHeight = 180;

  explicit OverviewPicture(QWidget* parent = nullptr);

  void setPhoto(const QImage& photo);
  // Photo height / overview height: a photo pixel per overview pixel.
  double ratio() const { return ratio_; }
  QSize sizeHint() const override;

 signals:
  void clicked(QPoint overviewPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  double ratio_ = 1;
};

}  // namespace trv::app
