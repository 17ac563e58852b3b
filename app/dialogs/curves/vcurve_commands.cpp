// The vertical curve notes command ("&Curve Stakeout...").

#include "app/dialogs/curves/vcurve_dialog.h"
#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"

namespace trv::app {
namespace {

const CommandRegistrar notes{
    "CurveDesign1Click", FileComputation{[](ShellServices& shell, std::string& name) {
      FieldForm form(VerticalCurveForm(), shell.host(), shell.mainWindow());
      return RunVerticalCurveDialog(form, shell.host(), name);
    }}};

}  // namespace
}  // namespace trv::app
