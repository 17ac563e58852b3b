// The design commands of the Curve Computations menu: horizontal and vertical.

#include "app/dialogs/curves/curve_design_dialogs.h"
#include "app/dialogs/form/field_form.h"
#include "app/shell/command_registry.h"

namespace trv::app {
namespace {

DialogCommand DesignCommand(DesignDialog (*dialog)()) {
  return [dialog](ShellServices& shell) {
    const DesignDialog d = dialog();
    FieldForm form(DesignFormOf(d), shell.host(), shell.mainWindow());
    shell.showReport(RunDesignDialog(form, shell.host(), d));
  };
}

const CommandRegistrar horizontal{"DesignParameters1Click",
                                  DesignCommand(HorizontalCurveDesignDialog)};
const CommandRegistrar vertical{"DesignParameters2Click", DesignCommand(VerticalCurveDesignDialog)};

}  // namespace
}  // namespace trv::app
