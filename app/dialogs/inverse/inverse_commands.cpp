// "&Course Inverse" and "&Angle Inverse": each runs its dialog (kept with its
// entries for the whole run) and shows the output file, when results were
// filed, in the viewer.

#include "app/dialogs/inverse/inverse_dialogs.h"
#include "app/dialogs/form/kept_form.h"
#include "app/shell/command_registry.h"

namespace trv::app {
namespace {

const CommandRegistrar course{
    "CourseInverse1Click", DialogCommand{[form = KeptForm(CourseInverseForm())](
                                             ShellServices& shell) mutable {
      shell.showReport(CourseInverseDialog(form.get(shell), shell.host(), shell.state()));
    }}};

const CommandRegistrar angle{
    "AngleInverse1Click", DialogCommand{[form = KeptForm(AngleInverseForm())](
                                            ShellServices& shell) mutable {
      shell.showReport(AngleInverseDialog(form.get(shell), shell.host(), shell.state()));
    }}};

}  // namespace
}  // namespace trv::app
