#include "app/dialogs/geodesy/geodetic_dialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <algorithm>
#include <optional>

#include "app/dialogs/form/field_form.h"
#include "app/dialogs/geodesy/geodesy_dialogs.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "core/io/run_outputs.h"
#include "geodesy/geodetic/distance_reduction.h"
#include "geodesy/geodetic/geocentric.h"
#include "geodesy/geodetic/geodetic_azimuth_reduction.h"
#include "geodesy/geodetic/geodetic_forward.h"
#include "geodesy/geodetic/geodetic_inverse.h"
#include "geodesy/geodetic/height_to_leveling.h"
#include "geodesy/geodetic/radii.h"

namespace trv::app {

namespace {

using F = FormField;

F Datum() {
  return F::DatumList("DatumBox", "Reference ellipsoid:", -1, "<select a reference datum>")
      .withHint("Select the reference ellipsoid.");
}

F Units() {
  return F::Radio("Units", " Linear Units ", {"meters", "survey feet", "SI feet"}, 0).inRow();
}

F StationKind() {
  return F::Radio("StaGroup", " &Select Station Position Entry ",
                  {"Geodetic - latitude, longitude, ellipsoid height",
                   "Rectangular coordinates - (X,Y,Z)"},
                  0);
}

// One station's two forms of entry, each shown while its kind is chosen.
std::vector<F> Station(const std::string& n, const std::string& title) {
  return {F::Group("Geodetic" + n, title,
                   {F::Dms("Lat" + n + "D", "Lat" + n + "M", "Lat" + n + "S", "Latitude",
                           {"N", "S"}, "NS" + n, 0),
                    F::Dms("Lon" + n + "D", "Lon" + n + "M", "Lon" + n + "S", "Longitude",
                           {"E", "W"}, "EW" + n, 1),
                    F::Text("H" + n, "Ellipsoid height")})
              .shownWhen("StaGroup", 0),
          F::Group("Rectangular" + n, title,
                   {F::Text("X" + n, "X ="), F::Text("Y" + n, "Y ="), F::Text("Z" + n, "Z =")})
              .shownWhen("StaGroup", 1)};
}

F FileBox() { return F::Check("FileBox", "&Write results to a file."); }

const char* kGeocentricFilter = "data files|*.dat|output files|*.out|all files|*.*";

// The datum of the list made current (SetDatum when it changed); false, after
// "Please select an ellipse.", when none is chosen.
bool SettleDatum(Host& host, AppState& state, const std::string& listText,
                 const EllipseDialog& ellipse) {
  const auto& list = DatumListTexts();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == listText && static_cast<int>(i) != state.datumIndex)
      GetEllipse(host, state, static_cast<int>(i), ellipse);
  return EllipsoidReady(host, state);
}

// The geocentric dialogs' file mode: while "ReadFileBox" is ticked an OK asks
// for the data file and converts it, and the road ends (as on Cancel).
class FileModeForm : public EntryForm {
 public:
  FileModeForm(EntryForm& form, Host& host, AppState& state, const ComputationDialog& dialog,
               const EllipseDialog& ellipse, std::string& report)
      : form_(form), host_(host), state_(state), dialog_(dialog), ellipse_(ellipse),
        report_(report) {}

  std::optional<FormValues> execute() override {
    for (;;) {
      auto values = form_.execute();
      if (!values || !values->checked("ReadFileBox")) return values;
      if (!SettleDatum(host_, state_, values->text("DatumBox"), ellipse_)) continue;
      const bool forward = &dialog_.computation == &GeocentricForward();
      const auto data = host_.openFileName(
          {forward ? "Geocentric Forward Coordinate Computations"
                   : "Inverse Geocentric Coordinate Computations",
           kGeocentricFilter, 1, "*.dat", "", true, 63});
      if (!data) return std::nullopt;
      std::string path;
      if (RunCommitted(host_, [&] {
            return RunGeocentricFile(host_, state_.currentEllipse,
                                     forward ? GeocentricDirection::Forward
                                             : GeocentricDirection::Inverse,
                                     *data, path);
          }))
        report_ = path;
      return std::nullopt;
    }
  }
  void focusField(const std::string& name) override { form_.focusField(name); }
  void clearFields(const std::vector<std::string>& names) override { form_.clearFields(names); }

 private:
  EntryForm& form_;
  Host& host_;
  AppState& state_;
  const ComputationDialog& dialog_;
  const EllipseDialog& ellipse_;
  std::string& report_;
};

QLabel* CaptionOf(FieldForm& form, const char* name) {
  QWidget* box = form.field(name);
  for (QLabel* label : form.findChildren<QLabel*>())
    if (box && label->buddy() == box) return label;
  return nullptr;
}

DialogCommand DatumCommand(ComputationDialog dialog) {
  return [dialog](ShellServices& shell) {
    Host& host = shell.host();
    AppState& state = shell.state();
    const EllipseDialog ellipse = MakeEllipseDialog(shell.mainWindow(), host);
    FieldForm form(FormOf(dialog), host, shell.mainWindow());
    form.setChoice("DatumBox", state.datumIndex >= 0 && state.datumIndex <= kUserDatum
                                   ? state.datumIndex
                                   : -1);
    form.onChosen("DatumBox", [&](int index) { GetEllipse(host, state, index, ellipse); });
    if (&dialog.computation == &GeodeticForward()) FollowObservationKind(form);
    std::string report;
    const std::string filed = RunDatumComputation(form, host, state, dialog, ellipse, report);
    shell.showReport(report.empty() ? filed : report);
  };
}

}  // namespace

void FollowObservationKind(FieldForm& form) {
  auto* first = qobject_cast<QAbstractButton*>(form.field("ObsGroup"));
  QButtonGroup* group = first ? first->group() : nullptr;
  QLabel* captions[] = {CaptionOf(form, "Obs1"), CaptionOf(form, "Obs2"), CaptionOf(form, "Obs3")};
  QLabel* azimuthCaption = CaptionOf(form, "AzD");
  QWidget* second = form.field("Obs2");
  QWidget* azimuth = form.field("AzD") ? form.field("AzD")->parentWidget() : nullptr;
  if (!group || !captions[0] || !captions[1] || !captions[2] || !azimuthCaption || !second ||
      !azimuth)
    return;
  const auto follow = [=](int kind) {
    static const char* const kLabels[3][3] = {
        {"dn =", "de =", "du ="}, {"dx =", "dy =", "dz ="}, {"&Distance = ", "", "d&h = "}};
    const int row = kind < 2 ? std::max(kind, 0) : 2;
    for (int i = 0; i < 3; ++i) captions[i]->setText(QString::fromLatin1(kLabels[row][i]));
    captions[1]->setVisible(row < 2);
    second->setVisible(row < 2);
    azimuthCaption->setVisible(row == 2);
    azimuth->setVisible(row == 2);
  };
  QObject::connect(group, &QButtonGroup::idClicked, &form, follow);
  follow(group->checkedId());
}

std::string RunDatumComputation(EntryForm& form, Host& host, AppState& state,
                                const ComputationDialog& dialog, const EllipseDialog& ellipse,
                                std::string& report) {
  const DialogComputation& computation = dialog.computation;
  DialogSession session([&](const FieldTexts& texts, Host& h) {
    if (!SettleDatum(h, state, texts.text("DatumBox"), ellipse)) return Outcome::BadField("DatumBox");
    return computation.startOn(state.currentEllipse).run(texts, h);
  });
  FileModeForm files(form, host, state, dialog, ellipse, report);
  return RunComputationDialog(files, host, state, dialog, session);
}

ComputationDialog GeodeticForwardDialog() {
  std::vector<F> fields = {Datum(), Units(), StationKind()};
  for (F& f : Station("1", "First station")) fields.push_back(std::move(f));
  fields.push_back(F::Radio("ObsGroup", " O&bservation Entry ",
                            {"Input dn,de,du", "Input dx,dy,dz",
                             "Ellipsoidal distance, azimuth, delta height",
                             "Mark to mark distance, azimuth, delta height"},
                            3));
  fields.push_back(F::Text("Obs1", "dn, dx or &Distance ="));
  fields.push_back(F::Text("Obs2", "de or dy ="));
  fields.push_back(F::Text("Obs3", "du, dz or d&h ="));
  fields.push_back(F::Dms("AzD", "AzM", "AzS", "A&zimuth = ")
                       .withHint("The azimuth of a distance, clockwise from north."));
  fields.push_back(FileBox());
  return {.computation = GeodeticForward(),
          .form = {.caption = "Forward Geodetic 3D Computation", .fields = std::move(fields)},
          .fileTitle = "Desired Output File",
          .fileFilter = "Output files (*.out)|*.out"};
}

ComputationDialog GeodeticInverseDialog() {
  std::vector<F> fields = {Datum(), Units(), StationKind()};
  for (F& f : Station("1", "First station")) fields.push_back(std::move(f));
  for (F& f : Station("2", "Second station")) fields.push_back(std::move(f));
  fields.push_back(FileBox());
  return {.computation = GeodeticInverseComputation(),
          .form = {.caption = "Inverse 3D Geodetic Computations", .fields = std::move(fields)},
          .fileTitle = "Inverse 3D output file",
          .fileFilter = "Output files (*.out)|*.out"};
}

ComputationDialog RadiiDialog() {
  return {.computation = Radii(),
          .form = {.caption = "Compute Radii",
                   .fields = {F::Dms("LatD", "LatM", "LatS", "Latitude")
                                  .withHint("A \"-\" before the degrees for the south."),
                              F::Dms("AzD", "AzM", "AzS", "Azimuth (opt)"), Datum()}},
          .fileTitle = ""};
}

ComputationDialog DistanceReductionDialog() {
  return {.computation = DistanceReduction(),
          .form = {.caption = "Geodetic Reduction of Slope Distances",
                   .fields = {Datum(),
                              F::Radio("Method", " Reduction Method ",
                                       {"by &Elevations", "by &Zenith angles"}, 0),
                              F::Text("S", "Slope distance (m):"),
                              F::Dms("LatD", "LatM", "LatS", "Latitude of observing station:"),
                              F::Dms("AzD", "AzM", "AzS", "Azimuth of distance:"),
                              F::Text("H1", "Geodetic height of observing station:"),
                              F::Text("HI", "Height of instrument, hi:"),
                              F::Text("H2", "Geodetic height of target station:").shownWhen("Method", 0),
                              F::Text("HR", "Height of target, hr: ").shownWhen("Method", 0),
                              F::Dms("Z1D", "Z1M", "Z1S", "Zenith angle at observing station: ")
                                  .shownWhen("Method", 1),
                              F::Dms("Z2D", "Z2M", "Z2S", "Zenith angle target station: ")
                                  .withHint("0 when no reciprocal angle was observed.")
                                  .shownWhen("Method", 1)}},
          .fileTitle = ""};
}

ComputationDialog AzimuthReductionDialog() {
  return {.computation = GeodeticAzimuthReduction(),
          .form = {.caption = "Geodetic Azimuth Reductions",
                   .fields = {F::Heading("Deflection of the vertical: astronomic minus geodetic."),
                              F::Text("Eta", "Eta, east (\"):"), F::Text("Xi", "Xi, north (\"):"),
                              F::Text("H2", "Geodetic height of target (m):"),
                              F::Text("S", "Geodetic distance to target (m):"),
                              F::Dms("LatD", "LatM", "LatS", "Latitude of observing station:"),
                              F::Dms("AzD", "AzM", "AzS", "Observed azimuth:"),
                              F::Dms("ZD", "ZM", "ZS", "Observed zenith angle:")}},
          .fileTitle = ""};
}

ComputationDialog HeightToLevelingDialog() {
  return {.computation = HeightToLeveling(),
          .form = {.caption = "Conversion from Orthometric Heights to Leveling Differences",
                   .fields = {F::Text("H1", "Orthometric height, station 1 (m):"),
                              F::Text("G1", "Gravity, station 1 (mGal):"),
                              F::Text("H2", "Orthometric height, station 2 (m):"),
                              F::Text("G2", "Gravity, station 2 (mGal):")}},
          .fileTitle = ""};
}

ComputationDialog GeocentricForwardDialog() {
  return {.computation = GeocentricForward(),
          .form = {.caption = "Geocentric Coordinates Forward Computations",
                   .fields = {Datum(), F::Check("ReadFileBox", "Read a data from file", true),
                              F::Group("PointGroup", "Point",
                                       {F::Text("H", "Ellipsoid height (m):"),
                                        F::Dms("LatD", "LatM", "LatS", "Latitude", {"N", "S"}, "NS", 0),
                                        F::Dms("LonD", "LonM", "LonS", "Longitude", {"E", "W"}, "EW", 1)})
                                  .shownWhen("ReadFileBox", 0)}},
          .fileTitle = ""};
}

ComputationDialog GeocentricInverseDialog() {
  return {.computation = GeocentricInverse(),
          .form = {.caption = "Geocentric Coordinate Inverse Computations",
                   .fields = {Datum(), F::Check("ReadFileBox", "Read a data from file", true),
                              F::Group("PointGroup", "Point",
                                       {F::Text("X", "X (m):"), F::Text("Y", "Y (m):"),
                                        F::Text("Z", "Z (m):")})
                                  .shownWhen("ReadFileBox", 0)}},
          .fileTitle = ""};
}

namespace {

const CommandRegistrar forward{"ForwardComputations1Click", DatumCommand(GeodeticForwardDialog())};
const CommandRegistrar inverse{"InverseComputations1Click", DatumCommand(GeodeticInverseDialog())};
const CommandRegistrar radii{"ComputeRadii1Click", DatumCommand(RadiiDialog())};
const CommandRegistrar distance{"Distancereductions1Click", DatumCommand(DistanceReductionDialog())};
const CommandRegistrar azimuth{"Anglereductions1Click", ComputationCommand(AzimuthReductionDialog())};
const CommandRegistrar leveling{"Orhtometricheighttolevelingdifferences1Click",
                                ComputationCommand(HeightToLevelingDialog())};
const CommandRegistrar geocentricForward{"Forward2Click", DatumCommand(GeocentricForwardDialog())};
const CommandRegistrar geocentricInverse{"Inverse2Click", DatumCommand(GeocentricInverseDialog())};

}  // namespace

}  // namespace trv::app
