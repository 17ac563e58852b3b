#include "app/dialogs/inverse/inverse_dialogs.h"

#include "app/dialogs/form/dialog_road.h"
#include "core/text/reader.h"
#include "traverse/inverse_angle.h"
#include "traverse/inverse_course.h"

namespace trv::app {

namespace {

FormField Coordinate(const char* name, const char* label) { return FormField::Text(name, label); }

}  // namespace

FormDescription CourseInverseForm() {
  return {"Inverse between two points", 50,
          {FormField::Heading("First Station"), Coordinate("X1", "&X:"), Coordinate("Y1", "&Y:"),
           FormField::Heading("Second Station"), Coordinate("X2", "X:"), Coordinate("Y2", "Y:"),
           FormField::Check("FileBox", "&Write results to file.")
               .withHint("Send results to a file.")}};
}

FormDescription AngleInverseForm() {
  return {"Inverse between three stations", 51,
          {FormField::Heading("Backsight Station Coordinates"), Coordinate("X1", "&X:"),
           Coordinate("Y1", "&Y:"), FormField::Heading("Occupied Station Coordinates"),
           Coordinate("X2", "X:"), Coordinate("Y2", "Y:"),
           FormField::Heading("Sighted Station Coordinates"), Coordinate("X3", "X:"),
           Coordinate("Y3", "Y:"), FormField::Check("FileBox", "&Write the results to a file.")}};
}

std::string CourseInverseDialog(EntryForm& form, Host& host, AppState& state) {
  DialogRoad road;
  road.resultsCaption = "Course Inverse";
  road.fileCheckBox = "FileBox";
  road.fileRequest = ResultsFileRequest("File for Inverse Station Coordinates", 50);
  road.fileHeading = true;
  road.clearAfterFiling = {"X1", "Y1", "X2", "Y2"};
  return RunDialogRoad(form, host, state, road, [&host](const FormValues& v) {
    Reader reader(host);
    std::string failed;
    const auto text =
        RunCourseInverse(FieldsFromForm(v, kCourseInverseFields), reader, host, failed);
    return text ? FormOutcome::Result(*text) : FormOutcome::Reenter(failed);
  });
}

std::string AngleInverseDialog(EntryForm& form, Host& host, AppState& state) {
  DialogRoad road;
  road.resultsCaption = "Angle Inverse";
  road.fileCheckBox = "FileBox";
  road.fileRequest = ResultsFileRequest("Output File for Angle Inverse", 51);
  road.fileHeading = false;  // filed angle inverses carry no heading
  road.clearAfterFiling = {"X1", "Y1", "X2", "Y2", "X3", "Y3"};
  return RunDialogRoad(form, host, state, road, [&host](const FormValues& v) {
    Reader reader(host);
    std::string failed;
    const auto text =
        RunAngleInverse(FieldsFromForm(v, kAngleInverseFields), reader, host, failed);
    return text ? FormOutcome::Result(*text) : FormOutcome::Reenter(failed);
  });
}

}  // namespace trv::app
