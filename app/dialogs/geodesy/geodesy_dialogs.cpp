#include "app/dialogs/geodesy/geodesy_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/form/field_form.h"
#include "app/host/text_codec.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/projection/zone_catalog.h"

namespace trv::app {

namespace {

QLineEdit* NamedEdit(QWidget* parent, const char* name, const char* hint = nullptr) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  if (hint) edit->setToolTip(hint);
  return edit;
}

// OK, Cancel and Help; Help opens the topic without closing the dialog.
QDialogButtonBox* Buttons(QDialog* dialog, Host& host, int topic) {
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::Help,
                                   dialog);
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(box, &QDialogButtonBox::helpRequested, dialog,
                   [&host, topic] { host.showHelp(topic); });
  return box;
}

QButtonGroup* RadioRow(QWidget* parent, QBoxLayout* row, const QStringList& items, int initial) {
  auto* group = new QButtonGroup(parent);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], parent);
    group->addButton(button, i);
    row->addWidget(button);
    if (i == initial) button->setChecked(true);
  }
  return group;
}

// Degree, minute and second boxes in one row of a grid.
struct DmsEdits {
  QLineEdit* d;
  QLineEdit* m;
  QLineEdit* s;
  DmsText text() const {
    return {ToCp1252(d->text()), ToCp1252(m->text()), ToCp1252(s->text())};
  }
  void set(const DmsText& t) const {
    d->setText(FromCp1252(t.degrees));
    m->setText(FromCp1252(t.minutes));
    s->setText(FromCp1252(t.seconds));
  }
};

DmsEdits AddDms(QWidget* parent, QGridLayout* grid, int row, const char* label,
                const char* names[3], const char* hint = nullptr) {
  grid->addWidget(new QLabel(label, parent), row, 0);
  DmsEdits e{NamedEdit(parent, names[0], hint), NamedEdit(parent, names[1], hint),
             NamedEdit(parent, names[2], hint)};
  grid->addWidget(e.d, row, 1);
  grid->addWidget(e.m, row, 2);
  grid->addWidget(e.s, row, 3);
  return e;
}

QLineEdit* AddText(QWidget* parent, QGridLayout* grid, int row, const char* label,
                   const char* name, const char* hint = nullptr) {
  grid->addWidget(new QLabel(label, parent), row, 0);
  auto* edit = NamedEdit(parent, name, hint);
  grid->addWidget(edit, row, 1, 1, 3);
  return edit;
}

class ZoneSelectionDialog : public QDialog {
 public:
  ZoneSelectionDialog(QWidget* parent, Host& host, int entry, int zone) : QDialog(parent) {
    setWindowTitle("Select your map projection zone");
    states_ = new QComboBox(this);
    for (const auto& name : ProjectionEntryNames()) states_->addItem(FromCp1252(name));
    states_->setPlaceholderText("<State/Projection>");
    states_->setToolTip("Select a state from the drop-down list.");
    zones_ = new QComboBox(this);
    zones_->setToolTip("After selecting the state, select the appropriate zone.");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(states_);
    layout->addWidget(zones_);
    layout->addWidget(Buttons(this, host, 36));
    states_->setCurrentIndex(entry >= 0 ? entry : -1);
    FillZones(entry);
    if (entry >= 0 && zone >= 0) zones_->setCurrentIndex(zone);
    connect(states_, &QComboBox::currentIndexChanged, this, [this](int i) { FillZones(i); });
  }

  std::pair<int, int> choice() const { return {states_->currentIndex(), zones_->currentIndex()}; }

 private:
  // The zone list of the entry, nothing chosen yet.
  void FillZones(int entry) {
    zones_->clear();
    zones_->setPlaceholderText("<select a zone>");
    for (const auto& name : ZoneNames(entry)) zones_->addItem(FromCp1252(name));
    zones_->setCurrentIndex(-1);
  }

  QComboBox* states_;
  QComboBox* zones_;
};

class MapUnitDialog : public QDialog {
 public:
  MapUnitDialog(QWidget* parent, Host& host) : QDialog(parent) {
    setWindowTitle("User-defined Map Projection Parameters");
    auto* kindBox = new QGroupBox("Select Map Projection Type", this);
    auto* kindRow = new QHBoxLayout(kindBox);
    kind_ = RadioRow(kindBox, kindRow, {"Transverse Mercator", "Lambert Conformal Conic"}, -1);

    tm_ = new QGroupBox(this);
    auto* t = new QGridLayout(tm_);
    const char* cm[3] = {"CMdeg", "CMmin", "CMsec"};
    const char* tl[3] = {"TMLatDeg", "TMLatMin", "TMLatSec"};
    tmMeridian_ = AddDms(tm_, t, 0, "Central meridian", cm);
    tmScale_ = AddText(tm_, t, 1, "Scale factor at central meridian", "ScaleText");
    tmLatitude_ = AddDms(tm_, t, 2, "Latitude of grid origin", tl);
    tmEasting_ = AddText(tm_, t, 3, "False Easting", "TMEasting");
    tmNorthing_ = AddText(tm_, t, 4, "False northing", "TMNorthing");

    lc_ = new QGroupBox(this);
    lc_->setToolTip("Enter southern latitudes and western longitudes as negative.");
    auto* l = new QGridLayout(lc_);
    const char* sp[3] = {"SPdeg", "SPmin", "SPsec"};
    const char* np[3] = {"NPdeg", "NPmin", "NPsec"};
    const char* lo[3] = {"LCLonDeg", "LCLonMin", "LCLonSec"};
    const char* la[3] = {"LCLatDeg", "LCLatMin", "LCLatSec"};
    lcSouth_ = AddDms(lc_, l, 0, "Southern standard parallel", sp);
    lcNorth_ = AddDms(lc_, l, 1, "Northern standard parallel", np);
    lcLongitude_ = AddDms(lc_, l, 2, "Longitude of grid origin", lo);
    lcLatitude_ = AddDms(lc_, l, 3, "Latitude of grid origin", la);
    lcEasting_ = AddText(lc_, l, 4, "False Easting", "LCEasting");
    lcNorthing_ = AddText(lc_, l, 5, "False Northing", "LCNorthing");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kindBox);
    layout->addWidget(tm_);
    layout->addWidget(lc_);
    layout->addWidget(Buttons(this, host, 36));
    tm_->hide();
    lc_->hide();
    connect(kind_, &QButtonGroup::idClicked, this, [this](int id) { Options(id); });
  }

  void set(const ProjectionFields& f) {
    if (f.kind >= 0) {
      kind_->button(f.kind)->setChecked(true);
      Options(f.kind);
    }
    tmMeridian_.set(f.centralMeridian);
    tmScale_->setText(FromCp1252(f.scaleFactor));
    tmLatitude_.set(f.tmOriginLatitude);
    tmEasting_->setText(FromCp1252(f.tmFalseEasting));
    tmNorthing_->setText(FromCp1252(f.tmFalseNorthing));
    lcSouth_.set(f.southernParallel);
    lcNorth_.set(f.northernParallel);
    lcLongitude_.set(f.lcOriginLongitude);
    lcLatitude_.set(f.lcOriginLatitude);
    lcEasting_->setText(FromCp1252(f.lcFalseEasting));
    lcNorthing_->setText(FromCp1252(f.lcFalseNorthing));
  }

  ProjectionFields get() const {
    ProjectionFields f;
    f.kind = kind_->checkedId();
    f.centralMeridian = tmMeridian_.text();
    f.scaleFactor = ToCp1252(tmScale_->text());
    f.tmOriginLatitude = tmLatitude_.text();
    f.tmFalseEasting = ToCp1252(tmEasting_->text());
    f.tmFalseNorthing = ToCp1252(tmNorthing_->text());
    f.southernParallel = lcSouth_.text();
    f.northernParallel = lcNorth_.text();
    f.lcOriginLongitude = lcLongitude_.text();
    f.lcOriginLatitude = lcLatitude_.text();
    f.lcFalseEasting = ToCp1252(lcEasting_->text());
    f.lcFalseNorthing = ToCp1252(lcNorthing_->text());
    return f;
  }

 private:
  // The panel of the chosen kind shows; the other hides.
  void Options(int id) {
    tm_->setVisible(id == ProjectionFields::TransverseMercator);
    lc_->setVisible(id == ProjectionFields::Lambert);
    adjustSize();
  }

  QButtonGroup* kind_;
  QGroupBox* tm_;
  QGroupBox* lc_;
  DmsEdits tmMeridian_, tmLatitude_, lcSouth_, lcNorth_, lcLongitude_, lcLatitude_;
  QLineEdit *tmScale_, *tmEasting_, *tmNorthing_, *lcEasting_, *lcNorthing_;
};

}  // namespace

EllipseDialog MakeEllipseDialog(QWidget* parent, Host& host) {
  return [parent, &host](const EllipseFields& current) -> std::optional<EllipseFields> {
    const FormDescription d{
        "Ellipsoid Parameters",
        65,
        {FormField::Heading("Enter the following ellipsoid parameters"),
         FormField::Text("Ntext", "Name:"),
         FormField::Text("atext", "Semi-major axis (a): m")
             .withHint("Enter the semi-major axis of the ellipse."),
         FormField::Text("ftext", "Flattening: 1/")
             .withHint("Enter the denominator of the flattening.")}};
    FieldForm form(d, host, parent);
    form.setText("Ntext", current.name);
    form.setText("atext", current.semiMajorAxis);
    form.setText("ftext", current.inverseFlattening);
    const auto values = form.execute();
    if (!values) return std::nullopt;
    return EllipseFields{values->text("Ntext"), values->text("atext"), values->text("ftext")};
  };
}

ZoneSelector MakeZoneSelector(QWidget* parent, Host& host) {
  return [parent, &host](int entry, int zone) -> std::optional<std::pair<int, int>> {
    ZoneSelectionDialog dialog(parent, host, entry, zone);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
  };
}

ProjectionDialog MakeProjectionDialog(QWidget* parent, Host& host) {
  return [parent, &host](const ProjectionFields& current) -> std::optional<ProjectionFields> {
    MapUnitDialog dialog(parent, host);
    dialog.set(current);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.get();
  };
}

PlaneCoordinatesDialog::PlaneCoordinatesDialog(PlaneDirection direction, Host& host,
                                               AppState& state, EllipseDialog ellipse,
                                               QWidget* parent)
    : QDialog(parent), direction_(direction), host_(host), state_(state),
      ellipse_(std::move(ellipse)) {
  const bool forward = direction == PlaneDirection::Forward;
  setWindowTitle(forward ? "Forward Coordinate Computations" : "Inverse Coordinate Computations");

  auto* datumRow = new QHBoxLayout;
  datumRow->addWidget(new QLabel("Reference ellipsoid:", this));
  datumBox_ = new QComboBox(this);
  datumBox_->setObjectName("DatumBox");
  for (const auto& text : DatumListTexts()) datumBox_->addItem(FromCp1252(text));
  datumBox_->setPlaceholderText(forward ? "<Select a reference datum>" : "GRS 80");
  datumBox_->setToolTip("Select the reference ellipsoid.");
  datumRow->addWidget(datumBox_, 1);
  connect(datumBox_, &QComboBox::activated, this, [this](int i) { chooseDatum(i); });

  readFileBox_ = new QCheckBox("Read data from file", this);
  readFileBox_->setObjectName("ReadFileBox");
  readFileBox_->setChecked(true);
  readFileBox_->setToolTip(forward ? "Select this box if your stations are in a file."
                                   : "Select this to read from a file.");
  connect(readFileBox_, &QCheckBox::toggled, this, [this] { showEntryBox(); });

  auto* unitsBox = new QGroupBox(forward ? " Conversion Units " : "  Computation Units  ", this);
  unitsBox->setToolTip("Pick the units of the coordinates.");
  auto* unitsRow = new QHBoxLayout(unitsBox);
  units_ = RadioRow(unitsBox, unitsRow, {"meters", "survey feet    ", "SI feet"}, 0);

  pointGroup_ = new QGroupBox("Coordinates of point", this);
  auto* grid = new QGridLayout(pointGroup_);
  if (forward) {
    const char* lat[3] = {"PdText", "PmText", "PsText"};
    const char* lon[3] = {"ldtext", "lmtext", "lstext"};
    AddDms(pointGroup_, grid, 0, "Latitude", lat,
           "Enter the geodetic latitude of the station to be converted.");
    auto* ns = new QHBoxLayout;
    northSouth_ = RadioRow(pointGroup_, ns, {"N", "S"}, 0);
    grid->addLayout(ns, 0, 4);
    AddDms(pointGroup_, grid, 1, "Longitude", lon,
           "Enter the geodetic longitude of the station to be converted.");
    auto* ew = new QHBoxLayout;
    eastWest_ = RadioRow(pointGroup_, ew, {"E", "W"}, 1);
    grid->addLayout(ew, 1, 4);
  } else {
    const char* hint = "Enter the coordinates of the station to be converted.";
    AddText(pointGroup_, grid, 0, "X:", "XText", hint);
    AddText(pointGroup_, grid, 1, "Y:", "YText", hint);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(datumRow);
  layout->addWidget(readFileBox_);
  layout->addWidget(unitsBox);
  layout->addWidget(pointGroup_);
  layout->addWidget(Buttons(this, host, PlaneHelpTopic(direction)));
  showEntryBox();
}

QLineEdit* PlaneCoordinatesDialog::edit(const char* name) const {
  return findChild<QLineEdit*>(name);
}

void PlaneCoordinatesDialog::chooseDatum(int index) { GetEllipse(host_, state_, index, ellipse_); }

void PlaneCoordinatesDialog::showEntryBox() { pointGroup_->setVisible(!readFileBox_->isChecked()); }

PlaneDialogFields PlaneCoordinatesDialog::fields() const {
  PlaneDialogFields f;
  f.readFromFile = readFileBox_->isChecked();
  f.units = static_cast<PlaneUnits>(std::max(0, units_->checkedId()));
  auto text = [this](const char* name) { return ToCp1252(edit(name)->text()); };
  if (direction_ == PlaneDirection::Forward) {
    f.geodetic.latitude = {text("PdText"), text("PmText"), text("PsText")};
    f.geodetic.south = northSouth_->checkedId() == 1;
    f.geodetic.longitude = {text("ldtext"), text("lmtext"), text("lstext")};
    f.geodetic.west = eastWest_->checkedId() == 1;
  } else {
    f.grid = {text("XText"), text("YText")};
  }
  return f;
}

std::optional<PlaneDialogFields> PlaneCoordinatesDialog::run() {
  {
    const QSignalBlocker quiet(datumBox_);
    datumBox_->setCurrentIndex(state_.datumIndex >= 0 && state_.datumIndex <= kUserDatum
                                   ? state_.datumIndex
                                   : -1);
  }
  if (exec() != QDialog::Accepted) return std::nullopt;
  return fields();
}

}  // namespace trv::app
