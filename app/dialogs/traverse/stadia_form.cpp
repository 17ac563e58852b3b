#include "app/dialogs/traverse/stadia_form.h"

#include "app/dialogs/form/data_file_request.h"
#include "app/dialogs/form/field_form.h"
#include "app/dialogs/traverse/map_scale_field.h"
#include "app/shell/command_registry.h"
#include "core/io/run_outputs.h"
#include "traverse/field/option_number.h"
#include "traverse/field/stadia_run.h"

namespace trv::app {

namespace msg = stadia_messages;

FormDescription StadiaFormDescription() {
  return {"Stadia Reduction",
          kStadiaHelpTopic,
          {FormField::Text("ktext", "Instrument factor: ", "100"),
           FormField::Text("Ctext", "Stadia Constant: ", "0")
               .withHint("Generally this is 0 for theodolites, and 1 for transits."),
           FormField::Text("dtext", "Maximum allowable wire discrepancy:", "0.02"),
           FormField::Text("mstext", "Map Scale, 1: "),
           FormField::Radio("FormatGroup", " Data Format",
                            {"Rod-intercept/Interval format", "Three-wire format"}, 0),
           FormField::Check("ScriptBox", "Create Autocad Script file")}};
}

void RunStadiaCommand(EntryForm& form, Host& host,
                      const std::function<void(const std::string&)>& showReport) {
  StadiaOptions o;
  for (;;) {
    const auto values = form.execute();
    if (!values) return;
    o.threeWire = values->choice("FormatGroup") == 1;
    o.script = values->checked("ScriptBox");
    const auto read = [&](const char* field, const char* message, double& value) {
      const auto v = ReadOptionNumber(host, values->text(field), message);
      if (!v) form.focusField(field);
      else value = *v;
      return v.has_value();
    };
    if (!read("ktext", msg::kK, o.k) || !read("Ctext", msg::kC, o.c)) continue;
    if (o.threeWire && !read("dtext", msg::kDiscrepancy, o.maxDiscrepancy)) continue;
    if (!o.script || ReadMapScaleField(form, host, *values, o.scale)) break;
  }
  const auto name = host.openFileName(DataFileRequest(
      " Stadia Data Reduction ", "data files|*.dat|all files|*.*", kStadiaHelpTopic));
  if (!name) return;
  StadiaRun run;
  const bool ok = RunCommitted(host, [&] {
    run = RunStadia(host, *name, o);
    return run.ok;
  });
  if (ok && showReport) showReport(run.reportPath);
}

namespace {

const CommandRegistrar stadia{
    "StadiaReductions1Click", DialogCommand{[](ShellServices& shell) {
      FieldForm form(StadiaFormDescription(), shell.host(), shell.mainWindow());
      RunStadiaCommand(form, shell.host(),
                       [&shell](const std::string& report) { shell.showReport(report); });
    }}};

}  // namespace
}  // namespace trv::app
