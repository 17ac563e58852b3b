#pragma once
// TTravGraph, the "Graphics viewer": the traverse or radial plot in a scroll
// box with the buttons Copy Image, Print Image, Save picture as... and Close. Closing it returns
// to the command, which then shows its report.

#include <QDialog>
#include <QImage>

#include "core/host/host.h"
#include "core/plot/plot_scene.h"

class QPushButton;

namespace trv::app {

class TTravGraph : public QDialog {
  Q_OBJECT

 public:
  TTravGraph(const PlotScene& scene, Host& host, QWidget* parent = nullptr);

  const QImage& image() const { return image_; }
  QPushButton* copyButton() const { return copyBtn_; }
  QPushButton* printButton() const { return printBtn_; }
  QPushButton* saveButton() const { return saveBtn_; }
  QPushButton* closeButton() const { return closeBtn_; }

 private:
  Host& host_;
  PlotScene scene_;
  QImage image_;
  QPushButton* copyBtn_;
  QPushButton* printBtn_;
  QPushButton* saveBtn_;
  QPushButton* closeBtn_;
};

// Shows the plot modally and returns when the user closes it.
void ShowStationPlot(const PlotScene& scene, Host& host, QWidget* parent);

}  // namespace trv::app
