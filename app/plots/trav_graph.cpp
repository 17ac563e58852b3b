#include "app/plots/trav_graph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/plots/image_output.h"
#include "app/plots/scene_painter.h"

namespace trv::app {

namespace {
QPushButton* Button(const QString& text, const QString& hint) {
  auto* button = new QPushButton(text);
  button->setToolTip(hint);
  button->setStatusTip(hint);
  button->setAutoDefault(false);
  return button;
}
}  // namespace

TTravGraph::TTravGraph(const PlotScene& scene, Host& host, QWidget* parent)
    : QDialog(parent), host_(host), scene_(scene), image_(SceneImage(scene)) {
  setObjectName("TravGraph");
  setWindowTitle("Graphics viewer");
  auto* picture = new QLabel;
  picture->setObjectName("Image1");
  picture->setPixmap(QPixmap::fromImage(image_));
  auto* scroll = new QScrollArea;
  scroll->setObjectName("ScrollBox1");
  scroll->setWidget(picture);
  scroll->setMinimumSize(image_.width() + 4, image_.height() + 4);

  copyBtn_ = Button("Copy Image", "Copy image to clipboard.");
  printBtn_ = Button("Print Image", "Send image to your default Windows printer.");
  saveBtn_ = Button("Save picture as...", "Save image as a PNG, SVG or PDF file.");
  closeBtn_ = Button("Close", "Close to see computations.");
  connect(copyBtn_, &QPushButton::clicked, this, [this] { CopyImage(host_, image_); });
  connect(printBtn_, &QPushButton::clicked, this,
          [this] {
            PrintImageWithDialog(host_, this, image_, TraversePrintSquare,
                                 {windowTitle(), QStringLiteral("plot")});
          });
  connect(saveBtn_, &QPushButton::clicked, this,
          [this] { SavePicture(host_, scene_, image_, "plot.png"); });
  connect(closeBtn_, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyBtn_);
  buttons->addWidget(printBtn_);
  buttons->addWidget(saveBtn_);
  buttons->addStretch();
  buttons->addWidget(closeBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(scroll);
  layout->addLayout(buttons);
}

void ShowStationPlot(const PlotScene& scene, Host& host, QWidget* parent) {
  TTravGraph graph(scene, host, parent);
  graph.exec();
}

}  // namespace trv::app
