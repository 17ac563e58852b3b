#include "app/dialogs/traverse/forward_form.h"

#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"
#include "core/results/results.h"
#include "traverse/forward/forward_courses.h"

namespace trv::app {

namespace msg = forward_messages;

FormDescription ForwardSetupDescription() {
  return {kForwardSetupCaption,
          kForwardHelpTopic,
          {FormField::Heading("STATION COORDINATES"),
           FormField::Text("X1", "Occupied Station X").withHint("You must enter these coordinates"),
           FormField::Text("Y1", "Occupied Station Y").withHint("You must enter these coordinates"),
           FormField::Text("X2", "Backsight Station X").withHint("These coordinates are optional"),
           FormField::Text("Y2", "Backsight Station Y").withHint("These coordinates are optional"),
           FormField::Dms("Zd", "Zm", "Zs", "&Azimuth of backsight station"),
           FormField::Heading("Enter either coordinates of backsight station or azimuth of course."),
           FormField::Check("FWrite", "&Write results to file")}};
}

FormDescription ForwardCourseDescription() {
  const char* hint = "Enter 0 0 0 for first course angle";
  return {kForwardCourseCaption,
          kForwardHelpTopic,
          {FormField::Text("D", "Distance"),
           FormField::Dms("A1d", "A1m", "A1s", "Angle to the right").withHint(hint),
           FormField::Heading("OR"),
           FormField::Dms("Azd", "Azm", "Azs", "Azimuth of line").withHint(hint),
           FormField::Radio("Opt", " Select type of Survey ", {"&Traverse", "&Radial"}, 1)}};
}

namespace {

FieldTexts Texts(const FormValues& values, const std::vector<std::string>& names) {
  FieldTexts texts;
  for (const std::string& name : names) texts.set(name, values.text(name));
  return texts;
}

// The output file, asked for with a save dialog so an existing file is not
// replaced without the user's word; empty for none.
std::string AskOutputFile(Host& host) {
  FileRequest request;
  request.title = "Forward Computations";
  request.filter = "Data files|*.dat|Output files|*.out|all files|*.*";
  request.filterIndex = 2;
  request.defaultExtension = "out";
  request.mustExist = false;
  request.helpTopic = kForwardHelpTopic;
  const auto name = host.saveFileName(request);
  if (!name) return {};
  if (!FileResult(host, *name, "", false, "", true)) {
    host.message(msg::kOpen);
    return {};
  }
  return *name;
}

}  // namespace

void RunForwardCommand(EntryForm& setup, EntryForm& course, Host& host, AppState& state,
                       const std::function<void(const std::string&)>& showReport) {
  std::optional<ForwardStation> start;
  bool filing = false;
  while (!start) {
    const auto values = setup.execute();
    if (!values) return;
    std::string bad;
    start = ReadForwardSetup(Texts(*values, ForwardSetupFields()), host, &bad);
    if (!start) setup.focusField(bad);
    filing = values->checked("FWrite");
  }
  std::string output = filing ? AskOutputFile(host) : std::string{};
  const std::string outputFile = output;
  ForwardCourses courses(*start);
  for (;;) {
    const auto values = course.execute();
    if (!values) break;
    FieldTexts texts = Texts(*values, ForwardCourseFields());
    texts.set("Opt", kSurveyTypes[values->choice("Opt") == 0 ? 0 : 1]);
    const Outcome outcome = courses.enter(texts, host);
    if (outcome.kind != Outcome::Kind::Done) {
      course.focusField(outcome.field);
      continue;
    }
    state.resultText = outcome.text;
    if (!output.empty()) {
      if (!FileResult(host, output, outcome.text, false)) {
        host.message(msg::kWrite);
        output.clear();  // the courses go to the results window from here on
      }
    }
    if (output.empty() &&
        PresentResults(host, kForwardResultsCaption, outcome.text) == ResultRetry)
      continue;
    courses.accept();
    course.clearFields({"D", "A1d", "A1m", "A1s", "Azd", "Azm", "Azs"});
  }
  if (!outputFile.empty() && showReport) showReport(outputFile);
}

namespace {

const CommandRegistrar forward{
    "Forward1Click", DialogCommand{[](ShellServices& shell) {
      FieldForm setup(ForwardSetupDescription(), shell.host(), shell.mainWindow());
      FieldForm course(ForwardCourseDescription(), shell.host(), shell.mainWindow());
      RunForwardCommand(setup, course, shell.host(), shell.state(),
                        [&shell](const std::string& file) { shell.showReport(file); });
    }}};

}  // namespace
}  // namespace trv::app
