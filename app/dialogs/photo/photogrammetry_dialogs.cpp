#include "app/dialogs/photo/photogrammetry_dialogs.h"

#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"
#include "core/io/run_outputs.h"
#include "core/text/number_grammar.h"
#include "exchange/save_points.h"
#include "photo/orientation/interior_orientation.h"
#include "photo/orientation/space_intersection.h"
#include "photo/orientation/space_resection.h"

namespace trv::app {

namespace {

constexpr const char* kPointsFilter = "Points files (*.dat)|*.dat|all files (*.*)|*.*";
constexpr const char* kFiducialFilter = "Camera files (*.fid)|*.fid|all files (*.*)|*.*";
// The photo file comes from the interior orientation (.res) or from the
// trilateration (.PTS); the control file is written .ctl or .crd.
constexpr const char* kResectionFilter =
    "Space resection files (*.res;*.pts)|*.res;*.pts|all files (*.*)|*.*";
constexpr const char* kControlFilter =
    "Control files (*.ctl;*.crd)|*.ctl;*.crd|all files (*.*)|*.*";
constexpr const char* kIntersectionFilter =
    "Space intersection files (*.INT)|*.INT|all files (*.*)|*.*";
constexpr const char* kOutputFilter = "Output files (*.out)|*.out|all files (*.*)|*.*";

FileRequest Open(const char* title, const char* filter, int helpTopic,
                 const std::string& defaultName = {}) {
  FileRequest request;
  request.title = title;
  request.filter = filter;
  request.defaultName = defaultName;
  request.helpTopic = helpTopic;
  return request;
}

FileRequest Save(const char* title, const char* extension, int helpTopic) {
  FileRequest request = Open(title, kOutputFilter, helpTopic);
  request.defaultExtension = extension;
  request.mustExist = false;
  return request;
}

}  // namespace

FormDescription InteriorOrientationDescription() {
  return {"Interior Orientation",
          kInteriorOrientationHelpTopic,
          {FormField::Text("Focal", "Camera focal length:", "153.742"),
           FormField::Text("Count", "Number of observed fiducials/control:", "8")
               .withHint("Enter the number of observed control points")}};
}

void RunInteriorOrientationCommand(EntryForm& form, Host& host, std::string& fileName,
                                   const std::function<void(const std::string&)>& showReport) {
  InteriorOrientationInput input;
  for (;;) {
    const auto values = form.execute();
    if (!values) return;
    const auto f = detail::ParseReal(values->text("Focal"));
    const auto n = detail::ParseReal(values->text("Count"));
    if (!f || !(*f > 0)) {
      host.message("Enter the camera focal length as a number above 0.");
      form.focusField("Focal");
    } else if (!n || *n != static_cast<int>(*n) || *n < 0 || *n > 1000) {
      host.message("Enter the number of fiducials as a whole number.");
      form.focusField("Count");
    } else {
      input.focalLength = *f;
      input.fiducials = static_cast<int>(*n);
      break;
    }
  }
  if (input.fiducials < 3) {  // before any file is chosen
    std::string unused;
    RunCommitted(host, [&] { return RunInteriorOrientation(host, input, unused); });
    return;
  }
  const auto measured = host.openFileName(
      Open("Interior Orientation: 2D Affine Coordinate Transformation", kPointsFilter,
           kInteriorOrientationHelpTopic, fileName));
  if (!measured) return;
  fileName = *measured;
  const auto fiducials = host.openFileName(
      Open("Control coordinate file", kFiducialFilter, kInteriorOrientationHelpTopic));
  if (!fiducials) return;
  input.measuredFile = *measured;
  input.fiducialFile = *fiducials;
  std::string report;
  if (!RunCommitted(host, [&] { return RunInteriorOrientation(host, input, report); })) return;
  fileName = report;
  if (showReport) showReport(report);
}

void RunSpaceResectionCommand(Host& host,
                              const std::function<void(const std::string&)>& showReport) {
  const auto photo = host.openFileName(
      Open(" Points file (*.res) for Space Resection ", kResectionFilter, kSpaceResectionHelpTopic));
  if (!photo) return;
  const auto control =
      host.openFileName(Open(" Control Point File ", kControlFilter, kSpaceResectionHelpTopic));
  if (!control) return;
  const auto report =
      host.saveFileName(Save(" Output File for Space Resection ", "OUT", kSpaceResectionHelpTopic));
  if (!report) return;
  const bool ok =
      RunCommitted(host, [&] { return RunSpaceResection(host, {*photo, *control, *report}); });
  if (ok && showReport) showReport(*report);
}

void RunSpaceIntersectionCommand(Host& host,
                                 const std::function<void(const std::string&)>& showReport) {
  const auto left = host.openFileName(Open(" Space Intersection - Left Photo File ",
                                           kIntersectionFilter, kSpaceIntersectionHelpTopic));
  if (!left) return;
  const auto right = host.openFileName(Open(" Space Intersection - Right Photo File ",
                                            kIntersectionFilter, kSpaceIntersectionHelpTopic));
  if (!right) return;
  const auto report = host.saveFileName(
      Save("File to enter results of computations", "OUT", kSpaceIntersectionHelpTopic));
  if (!report) return;
  const SpaceIntersectionInput input{*left, *right, *report};
  std::vector<ExchangePoint> ground;
  if (!RunCommitted(host, [&] { return RunSpaceIntersection(host, input, &ground); })) return;
  OfferPointsSave(host, SpaceIntersectionRunFiles(input), ground, kSpaceIntersectionHelpTopic);
  if (showReport) showReport(*report);
}

namespace {

const CommandRegistrar interior{
    "N2DAffineCoordinateTransformation1Click", DialogCommand{[](ShellServices& shell) {
      FieldForm form(InteriorOrientationDescription(), shell.host(), shell.mainWindow());
      RunInteriorOrientationCommand(
          form, shell.host(), shell.state().currentFileName,
          [&shell](const std::string& report) { shell.showReport(report); });
    }}};

const CommandRegistrar resection{"SpaceResection1Click", DialogCommand{[](ShellServices& shell) {
                                   RunSpaceResectionCommand(shell.host(),
                                                            [&shell](const std::string& report) {
                                                              shell.showReport(report);
                                                            });
                                 }}};

const CommandRegistrar intersection{
    "SpaceIntersection1Click", DialogCommand{[](ShellServices& shell) {
      RunSpaceIntersectionCommand(shell.host(), [&shell](const std::string& report) {
        shell.showReport(report);
      });
    }}};

}  // namespace
}  // namespace trv::app
