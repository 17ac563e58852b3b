// The five intersection commands of the Coordinate Geometry menu and tool bar.
// Each dialog remembers the decimals typed into it for the whole run; the
// distance-distance and angle-distance dialogs also keep their entries (they
// are made once), the other three are made afresh by each use. The results
// file, when results were filed, opens in the viewer afterwards.

#include <memory>

#include "app/dialogs/cogo/intersection_dialogs.h"
#include "app/dialogs/form/field_form.h"
#include "app/dialogs/form/kept_form.h"
#include "app/shell/command_registry.h"

namespace trv::app {
namespace {

using Dialog = std::string (*)(EntryForm&, Host&, AppState&, IntersectionDecimals&);

// A dialog made for one use of its command.
DialogCommand FreshDialog(FormDescription (*describe)(), Dialog dialog,
                          QObject* (*extras)(FieldForm&) = nullptr) {
  auto decimals = std::make_shared<IntersectionDecimals>();
  return [=](ShellServices& shell) {
    FieldForm form(describe(), shell.host(), shell.mainWindow());
    if (extras) extras(form);
    shell.showReport(dialog(form, shell.host(), shell.state(), *decimals));
  };
}

// A dialog made once and kept, with its entries, for the whole run.
DialogCommand KeptDialog(FormDescription (*describe)(), Dialog dialog,
                         QObject* (*extras)(FieldForm&) = nullptr) {
  auto decimals = std::make_shared<IntersectionDecimals>();
  auto installed = std::make_shared<bool>(false);
  return [=, kept = KeptForm(describe())](ShellServices& shell) mutable {
    FieldForm& form = kept.get(shell);
    if (extras && !*installed) {
      extras(form);
      *installed = true;
    }
    shell.showReport(dialog(form, shell.host(), shell.state(), *decimals));
  };
}

const CommandRegistrar distance{"DistanceIntersection1Click",
                                KeptDialog(DistanceDistanceForm, DistanceDistanceDialog)};
const CommandRegistrar direction{"N2DirectionIntersection1Click",
                                 FreshDialog(DirectionDirectionForm, DirectionDirectionDialog)};
const CommandRegistrar angle{"N3AngleIntersection1Click",
                             FreshDialog(AngleAngleForm, AngleAngleDialog,
                                         InstallAngleAngleDefaults)};
const CommandRegistrar directionDistance{
    "N4DirectionDistanceIntersection1Click",
    FreshDialog(DirectionDistanceForm, DirectionDistanceDialog)};
const CommandRegistrar angleDistance{
    "N5AngleDistanceIntersection1Click",
    KeptDialog(AngleDistanceForm, AngleDistanceDialog, InstallAngleDistanceDefaults)};

}  // namespace
}  // namespace trv::app
