#include "app/plots/ell_graph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <new>

#include "app/host/text_codec.h"
#include "app/plots/image_output.h"
#include "app/plots/scene_painter.h"

namespace trv::app {

namespace {

struct NamedColor {
  const char* name;
  PlotColor color;
};

// The sixteen standard colours.
const NamedColor kStandardColors[] = {
    {"Black", {0, 0, 0}},         {"Maroon", {128, 0, 0}},     {"Green", {0, 128, 0}},
    {"Olive", {128, 128, 0}},     {"Navy", {0, 0, 128}},       {"Purple", {128, 0, 128}},
    {"Teal", {0, 128, 128}},      {"Gray", {128, 128, 128}},   {"Silver", {192, 192, 192}},
    {"Red", {255, 0, 0}},         {"Lime", {0, 255, 0}},       {"Yellow", {255, 255, 0}},
    {"Blue", {0, 0, 255}},        {"Fuchsia", {255, 0, 255}},  {"Aqua", {0, 255, 255}},
    {"White", {255, 255, 255}},
};

PlotColor ColorOf(const QComboBox* box) {
  const int i = box->currentIndex();
  return i >= 0 && i < static_cast<int>(std::size(kStandardColors)) ? kStandardColors[i].color
                                                                     : plot_colors::kBlack;
}

QPushButton* Button(const QString& text, const QString& hint) {
  auto* button = new QPushButton(text);
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
    button->setStatusTip(hint);
  }
  button->setAutoDefault(false);
  return button;
}

constexpr int kHelpTopic = 81;

}  // namespace

QComboBox* TEllGraph::colorBox(const char* name, PlotColor initial, const QString& hint) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  for (const auto& c : kStandardColors) {
    box->addItem(c.name);
    if (c.color == initial) box->setCurrentIndex(box->count() - 1);
  }
  if (!hint.isEmpty()) box->setToolTip(hint);
  connect(box, &QComboBox::currentIndexChanged, this, &TEllGraph::plot);
  return box;
}

QCheckBox* TEllGraph::checkBox(const char* name, const QString& text, bool checked,
                               const QString& hint) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  box->setChecked(checked);
  box->setToolTip(hint);
  connect(box, &QCheckBox::toggled, this, &TEllGraph::plot);
  return box;
}

TEllGraph::TEllGraph(Host& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName("EllGraph");
  setWindowTitle("Network viewer");

  picture_ = new QLabel;
  picture_->setObjectName("Image1");
  picture_->setFixedSize(kNetworkPlotSize, kNetworkPlotSize);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("ScrollBox1");
  scroll->setWidget(picture_);
  scroll->setStyleSheet("background: white");
  scroll->setFixedSize(kNetworkPlotSize + 4, kNetworkPlotSize + 4);

  auto* heading = new QLabel("Ellipse Controls");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  eColorBox_ = colorBox("EColorBox", plot_colors::kNavy, "Select color of ellipses");
  eScaleBox_ = new QLineEdit("5000");
  eScaleBox_->setObjectName("EScaleBox");
  connect(eScaleBox_, &QLineEdit::textChanged, this, &TEllGraph::plot);
  auto* scaleLabel = new QLabel("Ellipse scale factor");
  scaleLabel->setBuddy(eScaleBox_);

  auto* items = new QGroupBox("Items to Plot");
  auto* grid = new QGridLayout(items);
  idPlotBox_ = checkBox("IdPlotBox", "Station Identifiers", true, "Plot station identifiers");
  distPlotBox_ = checkBox("DistPlotBox", "Distances", true, "Plot distances");
  distColorBox_ = colorBox("DistColorBox", plot_colors::kMaroon, {});
  angPlotBox_ = checkBox("AngPlotBox", "Angles", false, "Plot angle sight lines");
  angColorBox_ = colorBox("AngColorBox", plot_colors::kGray, "Select color of angles sight lines");
  azPlotBox_ = checkBox("AzPlotBox", "Azimuths", false, "Plot azimuths");
  azColorBox_ = colorBox("AzColorBox", plot_colors::kPurple, "Select color of azimuths");
  grid->addWidget(idPlotBox_, 0, 0, 1, 2);
  grid->addWidget(distPlotBox_, 1, 0);
  grid->addWidget(distColorBox_, 1, 1);
  grid->addWidget(angPlotBox_, 2, 0);
  grid->addWidget(angColorBox_, 2, 1);
  grid->addWidget(azPlotBox_, 3, 0);
  grid->addWidget(azColorBox_, 3, 1);

  printBtn_ = Button("Print Image", "Send image to your default Windows printer.");
  copyBtn_ = Button("Copy Image", "Copy image to clipboard.");
  saveBtn_ = Button("Save picture as...", "Save image as a PNG, SVG or PDF file.");
  auto* helpBtn = Button("&Help", {});
  auto* closeBtn = Button("Close", "Close to see computations.");
  connect(printBtn_, &QPushButton::clicked, this,
          [this] {
            PrintImageWithDialog(host_, this, image_, NetworkPrintSquare,
                                 {windowTitle(), QStringLiteral("network")});
          });
  connect(copyBtn_, &QPushButton::clicked, this, [this] { CopyImage(host_, image_); });
  connect(saveBtn_, &QPushButton::clicked, this,
          [this] { SavePicture(host_, scene_, image_, "network.png"); });
  connect(helpBtn, &QPushButton::clicked, this, [this] { host_.showHelp(kHelpTopic); });
  connect(closeBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* controls = new QVBoxLayout;
  controls->addWidget(heading);
  controls->addWidget(eColorBox_);
  controls->addWidget(scaleLabel);
  controls->addWidget(eScaleBox_);
  controls->addWidget(items);
  controls->addStretch();
  for (QPushButton* b : {printBtn_, copyBtn_, saveBtn_, helpBtn, closeBtn}) controls->addWidget(b);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(scroll);
  layout->addLayout(controls);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

NetworkPlotOptions TEllGraph::options() const {
  NetworkPlotOptions o;
  o.exaggeration = ToCp1252(eScaleBox_->text());
  o.ellipseControls = true;
  o.ellipseColor = ColorOf(eColorBox_);
  o.identifiers = idPlotBox_->isChecked();
  o.distances = distPlotBox_->isChecked();
  o.distanceColor = ColorOf(distColorBox_);
  o.angles = angPlotBox_->isChecked();
  o.angleColor = ColorOf(angColorBox_);
  o.azimuths = azPlotBox_->isChecked();
  o.azimuthColor = ColorOf(azColorBox_);
  return o;
}

void TEllGraph::setData(NetworkPlotData data) {
  data_ = std::move(data);
  // An exaggeration left unreadable from the last showing would keep the last
  // network's picture on screen; the new network starts again at 5000.
  if (!redraw()) eScaleBox_->setText("5000");  // which redraws
}

void TEllGraph::clearData() { data_ = {}; }

void TEllGraph::plot() { redraw(); }

bool TEllGraph::redraw() {
  const auto scene = NetworkPlot(data_, options());
  if (!scene) return false;
  scene_ = *scene;
  image_ = SceneImage(scene_);
  picture_->setPixmap(QPixmap::fromImage(image_));
  return true;
}

void ShowNetworkPlot(QWidget* parent, Host& host, const AdjustedNetwork& adjusted) {
  try {
    auto* graph = parent ? parent->findChild<TEllGraph*>("EllGraph", Qt::FindDirectChildrenOnly)
                         : nullptr;
    std::unique_ptr<TEllGraph> owned;
    if (!graph) {
      graph = new TEllGraph(host, parent);
      if (!parent) owned.reset(graph);
    }
    graph->setData(NetworkPlotDataFrom(adjusted));
    graph->exec();
    graph->clearData();
  } catch (const std::bad_alloc&) {
    host.message("Sorry, insufficient memory to create plot of network.", MessageKind::Error, {});
  }
}

}  // namespace trv::app
