#include "app/dialogs/cogo/intersection_dialogs.h"

#include <QEvent>
#include <functional>
#include <vector>

#include "app/dialogs/form/dialog_road.h"
#include "app/dialogs/form/field_form.h"
#include "cogo/angle_angle.h"
#include "cogo/angle_distance.h"
#include "cogo/direction_direction.h"
#include "cogo/direction_distance.h"
#include "cogo/distance_distance.h"
#include "core/text/reader.h"

namespace trv::app {

namespace {

const char* const kFilter = "Data files|*.dat|Output files|*.out|all files|*.*";

// How one problem's dialog files and clears.
struct Filing {
  std::string resultsCaption;
  std::string fileTitle;
  std::string fileFilter = kFilter;
  int helpTopic = 0;
  std::string_view recordEnd;        // what follows the text in the results file
  std::vector<std::string> cleared;  // after a failed computation or a filed result
  bool endOnFailure = false;
};

template <class Fields, size_t N>
std::string RunIntersection(EntryForm& form, Host& host, AppState& state, const Filing& filing,
                            const NamedField<Fields> (&table)[N],
                            IntersectionRun (*run)(const Fields&, IntersectionDecimals&, Reader&,
                                                   Host&),
                            IntersectionDecimals& decimals) {
  DialogRoad road;
  road.resultsCaption = filing.resultsCaption;
  road.fileCheckBox = "FileBox";
  road.fileRequest = ResultsFileRequest(filing.fileTitle, filing.helpTopic, filing.fileFilter);
  road.fileHeading = true;
  road.fileRecordEnd = std::string(filing.recordEnd);
  road.clearAfterFiling = filing.cleared;
  return RunDialogRoad(form, host, state, road, [&](const FormValues& v) {
    Reader reader(host);
    const IntersectionRun result = run(FieldsFromForm(v, table), decimals, reader, host);
    switch (result.stage) {
      case IntersectionRun::Stage::Done:
        return FormOutcome::Result(result.text);
      case IntersectionRun::Stage::BadField:
        return FormOutcome::Reenter(result.failedField);
      case IntersectionRun::Stage::NoSolution:
        break;
    }
    if (filing.endOnFailure) return FormOutcome::Stop();
    form.clearFields(filing.cleared);
    return FormOutcome::Reenter(filing.cleared.front());
  });
}

FormField Coordinate(const char* name, const char* label) { return FormField::Text(name, label); }

// Fills the defaults when the degree box of the first angle takes the focus.
class DefaultsOnEntry : public QObject {
 public:
  DefaultsOnEntry(FieldForm& form, std::function<void(FieldForm&)> fill)
      : QObject(&form), form_(form), fill_(std::move(fill)) {
    if (QWidget* box = form.field("A1D")) box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) fill_(form_);
    return QObject::eventFilter(watched, event);
  }

 private:
  FieldForm& form_;
  std::function<void(FieldForm&)> fill_;
};

template <class Fields, size_t N>
QObject* InstallDefaults(FieldForm& form, const NamedField<Fields> (&table)[N],
                         void (*defaults)(Fields&)) {
  return new DefaultsOnEntry(form, [&table, defaults](FieldForm& f) {
    const FormValues before = f.values();
    Fields fields = FieldsFromForm(before, table);
    defaults(fields);
    for (const auto& field : table) {
      if (fields.*field.text != before.text(field.name)) f.setText(field.name, fields.*field.text);
    }
  });
}

}  // namespace

FormDescription DistanceDistanceForm() {
  return {"Distance - Distance Intersection", 39,
          {FormField::Heading("Station 1"), Coordinate("X1", "&X:"), Coordinate("Y1", "&Y:"),
           Coordinate("D1", "&Distance from station 1:"), FormField::Heading("Station 2"),
           Coordinate("X2", "X:"), Coordinate("Y2", "Y:"),
           Coordinate("D2", "Distance from station 2:"),
           FormField::Check("FileBox", "&Write the results to a file.")}};
}

FormDescription DirectionDirectionForm() {
  return {"Direction - Direction Intersection", 40,
          {FormField::Heading("Station 1"), Coordinate("X1", "&X:"), Coordinate("Y1", "&Y:"),
           FormField::Dms("Z1D", "Z1M", "Z1S", "&Azimuth from station 1:"),
           FormField::Heading("Station 2"), Coordinate("X2", "X:"), Coordinate("Y2", "Y:"),
           FormField::Dms("Z2D", "Z2M", "Z2S", "Azimuth from station 2:"),
           FormField::Check("FileBox", "&Write the results to a file.")}};
}

FormDescription AngleAngleForm() {
  return {"Angle - Angle Intersection", 41,
          {FormField::Heading("Station 1"), Coordinate("X1", "&X:"), Coordinate("Y1", "&Y:"),
           Coordinate("XB1", "Backsight X:"), Coordinate("YB1", "Backsight Y:"),
           FormField::Dms("A1D", "A1M", "A1S", "&Angle at station 1:"),
           FormField::Heading("Station 2"), Coordinate("X2", "X:"), Coordinate("Y2", "Y:"),
           Coordinate("XB2", "Backsight X:"), Coordinate("YB2", "Backsight Y:"),
           FormField::Dms("A2D", "A2M", "A2S", "Angle at station 2:"),
           FormField::Check("FileBox", "&Write results to file.")}};
}

FormDescription DirectionDistanceForm() {
  return {"Direction - Distance Intersection", 42,
          {FormField::Heading("Station 1"), Coordinate("X1", "&X:"), Coordinate("Y1", "&Y:"),
           FormField::Dms("Z1D", "Z1M", "Z1S", "&Azimuth from station 1:"),
           FormField::Heading("Station 2"), Coordinate("X2", "X:"), Coordinate("Y2", "Y:"),
           Coordinate("D", "&Distance from station 2:"),
           FormField::Check("FileBox", "&Write results to a file.")}};
}

FormDescription AngleDistanceForm() {
  return {"Angle - Distance Intersection", 43,
          {FormField::Heading("Angle station"), Coordinate("X1", "&X:"), Coordinate("Y1", "&Y:"),
           FormField::Heading("Backsight station"), Coordinate("XB1", "X:"),
           Coordinate("YB1", "Y:"), FormField::Dms("A1D", "A1M", "A1S", "&Angle:"),
           FormField::Heading("Distance station"), Coordinate("X2", "X:"), Coordinate("Y2", "Y:"),
           Coordinate("D2", "&Distance:"), FormField::Check("FileBox", "&Write results to file.")}};
}

std::string DistanceDistanceDialog(EntryForm& form, Host& host, AppState& state,
                                   IntersectionDecimals& decimals) {
  const Filing filing{"Distance-Distance Intersection", " Distance - Distance Intersection",
                      kFilter, 39, kDistanceDistanceRecordEnd, {"D1", "D2"}};
  return RunIntersection(form, host, state, filing, kDistanceDistanceFields, RunDistanceDistance,
                         decimals);
}

std::string DirectionDirectionDialog(EntryForm& form, Host& host, AppState& state,
                                     IntersectionDecimals& decimals) {
  const Filing filing{"Direction-Direction Intersection",
                      " Direction - Direction Intersection ",
                      kFilter,
                      40,
                      kDirectionDirectionRecordEnd,
                      {"Z1D", "Z1M", "Z1S", "Z2D", "Z2M", "Z2S"},
                      true};
  return RunIntersection(form, host, state, filing, kDirectionDirectionFields,
                         RunDirectionDirection, decimals);
}

std::string AngleAngleDialog(EntryForm& form, Host& host, AppState& state,
                             IntersectionDecimals& decimals) {
  const Filing filing{"Angle-Angle Intersection", "Angle - Angle Intersection", kFilter, 41,
                      kAngleAngleRecordEnd, {"A1D", "A1M", "A1S", "A2D", "A2M", "A2S"}};
  return RunIntersection(form, host, state, filing, kAngleAngleFields, RunAngleAngle, decimals);
}

std::string DirectionDistanceDialog(EntryForm& form, Host& host, AppState& state,
                                    IntersectionDecimals& decimals) {
  const Filing filing{"Direction-Distance Intersection", " Direction-Distance Intersection ",
                      kFilter, 42, kDirectionDistanceRecordEnd, {"Z1D", "Z1M", "Z1S", "D"}};
  return RunIntersection(form, host, state, filing, kDirectionDistanceFields,
                         RunDirectionDistance, decimals);
}

std::string AngleDistanceDialog(EntryForm& form, Host& host, AppState& state,
                                IntersectionDecimals& decimals) {
  const Filing filing{"Angle-Distance Intersection", "Angle-Distance Intersection",
                      "Data|*.dat|Output|*.out|all files|*.*", 43, kAngleDistanceRecordEnd,
                      {"D2", "A1D", "A1M", "A1S"}};
  return RunIntersection(form, host, state, filing, kAngleDistanceFields, RunAngleDistance,
                         decimals);
}

QObject* InstallAngleAngleDefaults(FieldForm& form) {
  return InstallDefaults(form, kAngleAngleFields, AngleAngleDefaults);
}

QObject* InstallAngleDistanceDefaults(FieldForm& form) {
  return InstallDefaults(form, kAngleDistanceFields, AngleDistanceDefaults);
}

}  // namespace trv::app
