/*
 * Builds the Qt dialogs of the state plane and UTM commands and wraps each in a callable that
 * takes the current entries and returns the new ones, or nothing on Cancel. The ellipse and plane
 * coordinate dialogs are FieldForms built from FormDescriptions. The zone and map projection
 * dialogs are hand-built QDialogs put together from the local helpers for named line edits, radio
 * rows and degree-minute-second rows. Text passes between the Qt widgets and the computation
 * structs through ToCp1252 and FromCp1252. PlaneCoordinatesDialog calls GetEllipse with the chosen
 * index whenever the user picks a datum.
 */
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
#include <QVBoxLayout>

#include "app/dialogs/form/field_form.h"
#include "app/host/text_codec.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/projection/zone_catalog.h"

namespace trv::app {

namespace {

// The edit is parented to parent, so Qt deletes it with that widget; the caller still has to place
// it in a layout. A null hint leaves no tool tip.
QLineEdit* NamedEdit(QWidget* parent, const char* name, const char* hint = nullptr) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  if (hint) edit->setToolTip(hint);
  return edit;
}

// OK, Cancel and Help; Help opens the topic without closing the dialog.
QDialogButtonBox* Buttons(QDialog* dialog, Host& host, int topic) {
  // Help is always offered here, whatever the topic. The lambda keeps host by reference, so host
  // must outlive the dialog.
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::Help,
                                   dialog);
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(box, &QDialogButtonBox::helpRequested, dialog,
                   [&host, topic] { host.showHelp(topic); });
  return box;
}

// Each button's id is its index in items, so checkedId() returns that index, or -1 while none is
// checked. An initial outside 0..size-1, such as -1, leaves every button unchecked.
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
  // The brace order degrees, minutes, seconds matches DmsText's members; set writes them back the
  // same way.
  DmsText text() const {
    return {ToCp1252(d->text()), ToCp1252(m->text()), ToCp1252(s->text())};
  }
  void set(const DmsText& t) const {
    d->setText(FromCp1252(t.degrees));
    m->setText(FromCp1252(t.minutes));
    s->setText(FromCp1252(t.seconds));
  }
};

// The label goes in column 0 and the three boxes in columns 1 to 3. names must point to three
// strings, one object name per box.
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
  // The text box spans columns 1 to 3, so it lines up with the three DMS boxes of the rows above
  // and below it in the same grid.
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
    // Any negative entry becomes -1, which shows the placeholder.
    states_->setCurrentIndex(entry >= 0 ? entry : -1);
    FillZones(entry);
    // The zone is set only after FillZones, because FillZones clears the list and deselects it.
    if (entry >= 0 && zone >= 0) zones_->setCurrentIndex(zone);
    // The connection is made last, so the preset state and zone are applied once. After that, each
    // change of state refills the zones and clears the zone choice.
    connect(states_, &QComboBox::currentIndexChanged, this, [this](int i) { FillZones(i); });
  }

  // A pair of (state index, zone index); either is -1 while nothing is picked in that list.
  std::pair<int, int> choice() const { return {states_->currentIndex(), zones_->currentIndex()}; }

 private:
  // The zone list of the entry, nothing chosen yet.
  void FillZones(int entry) {
    zones_->clear();
    zones_->setPlaceholderText("<select a zone>");
    for (const auto& name : ZoneNames(entry)) zones_->addItem(FromCp1252(name));
    // The explicit -1 is needed because a QComboBox selects its first item when items are added to
    // an empty list.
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
    // With initial -1 no kind is checked, and both panels stay hidden until a kind is clicked or
    // set() supplies one.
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
    // idClicked fires only on user clicks, not on setChecked, so set() calls Options itself.
    connect(kind_, &QButtonGroup::idClicked, this, [this](int id) { Options(id); });
  }

  // f.kind must be -1 or one of the two button ids 0 and 1. Both panels are filled whatever the
  // kind, so switching kinds shows the entries already given.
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

  // kind is -1 when no button is checked; both panels are read whether shown or hidden.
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

// Ntext, atext and ftext are the names that MakeEllipseDialog writes and reads back; 65 is the
// Help topic.
FormDescription EllipseFormDescription() {
  return {"Ellipsoid Parameters",
          65,
          {FormField::Heading("Enter the following ellipsoid parameters"),
           FormField::Text("Ntext", "Name:"),
           FormField::Text("atext", "Semi-major axis (a): m")
               .withHint("Enter the semi-major axis of the ellipse."),
           FormField::Text("ftext", "Flattening: 1/")
               .withHint("Enter the denominator of the flattening.")}};
}

EllipseDialog MakeEllipseDialog(QWidget* parent, Host& host) {
  // Each call builds a fresh form prefilled from current. The callable keeps host by reference, so
  // host must outlive it.
  return [parent, &host](const EllipseFields& current) -> std::optional<EllipseFields> {
    FieldForm form(EllipseFormDescription(), host, parent);
    form.setText("Ntext", current.name);
    form.setText("atext", current.semiMajorAxis);
    form.setText("ftext", current.inverseFlattening);
    const auto values = form.execute();
    if (!values) return std::nullopt;
    return EllipseFields{values->text("Ntext"), values->text("atext"), values->text("ftext")};
  };
}

ZoneSelector MakeZoneSelector(QWidget* parent, Host& host) {
  // Each call builds a new dialog preset to entry and zone; Cancel or closing gives nullopt.
  return [parent, &host](int entry, int zone) -> std::optional<std::pair<int, int>> {
    ZoneSelectionDialog dialog(parent, host, entry, zone);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
  };
}

ProjectionDialog MakeProjectionDialog(QWidget* parent, Host& host) {
  // Each call builds a new dialog and fills it from current before showing it.
  return [parent, &host](const ProjectionFields& current) -> std::optional<ProjectionFields> {
    MapUnitDialog dialog(parent, host);
    dialog.set(current);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.get();
  };
}

// Forward asks for latitude and longitude with hemispheres, defaulting to N (NSGroup 0) and W
// (EWGroup 1); inverse asks for X and Y. ReadFileBox starts checked, so the point group, shown
// only while that box reads 0, is hidden at first.
FormDescription PlaneCoordinatesDescription(PlaneDirection direction) {
  const bool forward = direction == PlaneDirection::Forward;
  std::vector<FormField> point;
  if (forward) {
    point = {FormField::Dms("PdText", "PmText", "PsText", "Latitude", {"N", "S"}, "NSGroup", 0)
                 .withHint("Enter the geodetic latitude of the station to be converted."),
             FormField::Dms("ldtext", "lmtext", "lstext", "Longitude", {"E", "W"}, "EWGroup", 1)
                 .withHint("Enter the geodetic longitude of the station to be converted.")};
  } else {
    const char* hint = "Enter the coordinates of the station to be converted.";
    point = {FormField::Text("XText", "X:").withHint(hint),
             FormField::Text("YText", "Y:").withHint(hint)};
  }
  return {forward ? "Forward Coordinate Computations" : "Inverse Coordinate Computations",
          PlaneHelpTopic(direction),
          {FormField::DatumList("DatumBox", "Reference ellipsoid:", -1,
                                forward ? "<Select a reference datum>" : "GRS 80")
               .withHint("Select the reference ellipsoid."),
           FormField::Check("ReadFileBox", "Read data from file", true)
               .withHint(forward ? "Select this box if your stations are in a file."
                                 : "Select this to read from a file."),
           FormField::Radio("UnitsGroup", forward ? " Conversion Units " : "  Computation Units  ",
                            {"meters", "survey feet    ", "SI feet"}, 0)
               .inRow()
               .withHint("Pick the units of the coordinates."),
           FormField::Group("PointGroup", "Coordinates of point", std::move(point))
               .shownWhen("ReadFileBox", 0)}};
}

// A UnitsGroup choice of -1 becomes 0, the first unit. south and west are set only when the choice
// is exactly 1, so -1 gives false; for example, EWGroup 1 sets west. Point texts are read even
// when readFromFile is set, and missing names give empty strings.
PlaneDialogFields PlaneFieldsFromForm(const FormValues& v, PlaneDirection direction) {
  PlaneDialogFields f;
  f.readFromFile = v.checked("ReadFileBox");
  f.units = static_cast<PlaneUnits>(std::max(0, v.choice("UnitsGroup")));
  if (direction == PlaneDirection::Forward) {
    f.geodetic.latitude = {v.text("PdText"), v.text("PmText"), v.text("PsText")};
    f.geodetic.south = v.choice("NSGroup") == 1;
    f.geodetic.longitude = {v.text("ldtext"), v.text("lmtext"), v.text("lstext")};
    f.geodetic.west = v.choice("EWGroup") == 1;
  } else {
    f.grid = {v.text("XText"), v.text("YText")};
  }
  return f;
}

PlaneCoordinatesDialog::PlaneCoordinatesDialog(PlaneDirection direction, Host& host,
                                               AppState& state, EllipseDialog ellipse,
                                               QWidget* parent)
    : FieldForm(PlaneCoordinatesDescription(direction), host, parent), direction_(direction),
      state_(state) {
  // The handler runs only when the user picks a datum, not on setChoice. It keeps host and state
  // by reference, so both must outlive the dialog.
  onChosen("DatumBox", [&host, &state, ellipse = std::move(ellipse)](int index) {
    GetEllipse(host, state, index, ellipse);
  });
}

QComboBox* PlaneCoordinatesDialog::datumBox() const {
  // qobject_cast gives nullptr when the name is unknown or the widget is of another type; the same
  // holds for the accessors below.
  return qobject_cast<QComboBox*>(field("DatumBox"));
}

QCheckBox* PlaneCoordinatesDialog::readFileBox() const {
  return qobject_cast<QCheckBox*>(field("ReadFileBox"));
}

QGroupBox* PlaneCoordinatesDialog::pointGroup() const {
  return qobject_cast<QGroupBox*>(field("PointGroup"));
}

QLineEdit* PlaneCoordinatesDialog::edit(const char* name) const {
  return qobject_cast<QLineEdit*>(field(name));
}

PlaneDialogFields PlaneCoordinatesDialog::fields() const {
  return PlaneFieldsFromForm(values(), direction_);
}

std::optional<PlaneDialogFields> PlaneCoordinatesDialog::run() {
  const int index = state_.datumIndex;
  // A negative datumIndex, or one above kUserDatum, becomes -1 so that the placeholder shows.
  // Because setChoice does not fire the onChosen handler, presetting the list does not open the
  // ellipse dialog.
  setChoice("DatumBox", index >= 0 && index <= kUserDatum ? index : -1);  // quietly
  const auto entered = execute();
  if (!entered) return std::nullopt;
  return PlaneFieldsFromForm(*entered, direction_);
}

}  // namespace trv::app
